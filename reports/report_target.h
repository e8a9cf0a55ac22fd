// Where the report writers put what they built: the disk (each report's
// text file in the current directory) or the printer (each report's page,
// which the print job draws as it is given).
#pragma once

#include <string>
#include <vector>

#include "reports/report_files.h"
#include "reports/report_inputs.h"
#include "reports/report_text.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

// The report stage a print job reads to know whether more pages follow:
// set to 1 when the job starts and by each report as it ends.
enum ReportStage : int {
  kPrintJobStarted = 1,
  kCalendarReportDone = 2,
  kMoonReportDone = 3,
  kSunriseReportDone = 4,
};

// What became of a report: on failure, the file and why.
struct ReportOutcome {
  bool Ok = true;
  std::string FileName;
  std::string Reason;
};

class ReportTarget {
 public:
  virtual ~ReportTarget() = default;
  virtual ReportOutcome Take(const ReportText& report) = 0;

  int Stage = kPrintJobStarted;
};

// Writes each report's file, whole, through `files`.
class DiskTarget final : public ReportTarget {
 public:
  explicit DiskTarget(ReportFileSystem& files) : files_(files) {}
  ReportOutcome Take(const ReportText& report) override;

 private:
  ReportFileSystem& files_;
};

// Keeps each report's page, one page per report, in the order written.
class PrinterTarget final : public ReportTarget {
 public:
  ReportOutcome Take(const ReportText& report) override;
  std::vector<PrintedPage> Pages;
};

// The three writers: each builds its report once, hands it to `target` and
// sets the report stage.
ReportOutcome WriteCalendarReport(const platform::EngineLibrary& engine,
                                  const ReportInputs& inputs, ReportTarget& target);
ReportOutcome WriteMoonReport(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                              ReportTarget& target);
ReportOutcome WriteSunriseReport(const platform::EngineLibrary& engine,
                                 const ReportInputs& inputs, ReportTarget& target);

}  // namespace reports
