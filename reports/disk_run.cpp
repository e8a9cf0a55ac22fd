/*
 * Walks a fixed table of report writers against one shared target and turns the first obstacle
 * into a DiskRunOutcome. Before each report the status object is told what comes next and asked
 * whether to go on. DiskRunMessage then turns the outcome into text, or into nothing when the run
 * completed or was cancelled.
 */
#include "reports/disk_run.h"

#include <array>

#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/report_target.h"
#include "reports/sunrise_report.h"

namespace reports {

namespace {

constexpr int64_t kBytesPerKilobyte = 1024;

using Writer = ReportOutcome (*)(const platform::EngineLibrary&, const ReportInputs&,
                                 ReportTarget&);
struct ReportStep {
  const char* FileName;
  Writer Write;
};
// The table's order is the order of writing, and so decides which files exist after a stop.
constexpr std::array<ReportStep, 3> kSteps = {{
    {kCalendarReportFile, WriteCalendarReport},
    {kMoonReportFile, WriteMoonReport},
    {kSunriseReportFile, WriteSunriseReport},
}};

}  // namespace

DiskRunOutcome RunReportsToDisk(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                                ReportFileSystem& files, ReportStatus& status) {
  DiskRunOutcome outcome;
  const int64_t freeBytes = files.FreeBytes();
  // Division drops the remainder: 40960 bytes make 40 and pass, 40959 make 39 and are refused, as
  // is a negative count. This return comes before Start, so no Stop is owed.
  if (freeBytes < 0 || freeBytes / kBytesPerKilobyte < kMinimumFreeKilobytes) {
    outcome.Result = DiskRunResult::TooLittleSpace;
    return outcome;
  }
  const auto lock = files.LockForTheReports();
  status.Start(kReportsStartText);
  DiskTarget target(files);
  for (const ReportStep& step : kSteps) {
    // Showing a line is where a Cancel pressed meanwhile arrives, so the
    // run asks again after it, before the file is written.
    if (status.Continue() && &step == &kSteps.front()) status.SetDirectory(files.CurrentDirectory());
    if (status.Continue()) status.SetFileName(step.FileName);
    if (!status.Continue()) {
      outcome.Result = DiskRunResult::Cancelled;
      break;
    }
    const ReportOutcome written = step.Write(engine, inputs, target);
    if (!written.Ok) {
      // Leaving by break, not return, lets a failed run still reach Stop below.
      outcome = {DiskRunResult::FileFailed, written.FileName, written.Reason};
      break;
    }
  }
  status.Stop();
  return outcome;
}

std::string DiskRunMessage(const DiskRunOutcome& outcome) {
  switch (outcome.Result) {
    case DiskRunResult::TooLittleSpace:
      return kTooLittleSpaceText;
    case DiskRunResult::FileFailed:
      return "The report file " + outcome.FileName + " could not be written (" + outcome.Reason +
             "). The reports after it were not written.";
    case DiskRunResult::Completed:
    case DiskRunResult::Cancelled:
      break;
  }
  return "";
}

}  // namespace reports
