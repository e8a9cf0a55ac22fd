// The disk run of the reports: the free-space check, then the calendar,
// moon and sunrise reports written to the current directory, one after the
// other, behind a status window whose Cancel stops the run before the next
// report.
#pragma once

#include <cstdint>
#include <string>

#include "reports/report_files.h"
#include "reports/report_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

// What the run tells its status window. Setting the directory or the file
// name is where the window lets the user press Cancel, so Continue can
// change after each of those calls.
class ReportStatus {
 public:
  virtual ~ReportStatus() = default;
  virtual void Start(const std::string& text) = 0;
  virtual void SetDirectory(const std::string& text) = 0;
  virtual void SetFileName(const std::string& text) = 0;
  virtual bool Continue() const = 0;
  virtual void Stop() = 0;
};

// A run without a window: nothing is shown and nobody can cancel.
class SilentReportStatus final : public ReportStatus {
 public:
  void Start(const std::string&) override {}
  void SetDirectory(const std::string&) override {}
  void SetFileName(const std::string&) override {}
  bool Continue() const override { return true; }
  void Stop() override {}
};

inline constexpr const char* kReportsStartText = "Generating Zodiax reports...";
// The run refuses below this much free space on the current file system.
inline constexpr int64_t kMinimumFreeKilobytes = 40;
inline constexpr const char* kDiskErrorCaption = "Disk error";
inline constexpr const char* kTooLittleSpaceText = "40 KB of free disk space needed for reports!";

enum class DiskRunResult {
  Completed,       // all three files written
  Cancelled,       // Cancel was pressed; the files before it are complete
  TooLittleSpace,  // nothing was written
  FileFailed,      // the run stopped at FileName; the files before it are complete
};

struct DiskRunOutcome {
  DiskRunResult Result = DiskRunResult::Completed;
  std::string FileName;  // FileFailed: the report file that could not be written
  std::string Reason;    // and why
};

// Runs the three reports of `inputs` into the current directory.
DiskRunOutcome RunReportsToDisk(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                                ReportFileSystem& files, ReportStatus& status);

// The message the user is shown for an outcome (under kDiskErrorCaption);
// empty when there is nothing to say.
std::string DiskRunMessage(const DiskRunOutcome& outcome);

}  // namespace reports
