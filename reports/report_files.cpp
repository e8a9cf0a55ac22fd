/*
 * Carries out the report file operations on a real directory by handing each to the platform
 * layer. DirectoryFiles keeps only the directory's text, and "." stands for whatever directory is
 * current at the time of the call.
 */
#include "reports/report_files.h"

#include <filesystem>

#include "location/user_city_file.h"
#include "platform/disk_space.h"
#include "platform/file_writer.h"
#include "platform/text_file.h"
#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/sunrise_report.h"
#include "settings/settings_file.h"

namespace reports {

// The names carry no directory, so the process must already be in the right one; RunReportsCommand
// calls this after entering it.
void RemoveTemporaryFilesOfKilledRewrites() {
  for (const char* name : {settings::kSettingsFileName, location::kUserCityFileName,
                           kCalendarReportFile, kMoonReportFile, kSunriseReportFile}) {
    platform::RemoveStaleTemporaryFiles(name);
  }
}

int64_t DirectoryFiles::FreeBytes() const { return platform::DiskFree(directory_); }

std::string DirectoryFiles::CurrentDirectory() const {
  // With an error_code these calls report failure instead of throwing, and the stored text is
  // returned in place of the path.
  std::error_code error;
  const std::filesystem::path path = directory_ == "." ? std::filesystem::current_path(error)
                                                       : std::filesystem::absolute(directory_, error);
  return error ? directory_ : path.string();
}

std::string DirectoryFiles::WriteLines(const std::string& name,
                                       const std::vector<std::string>& lines) {
  std::string failure;
  const std::string path = directory_ == "." ? name : (std::filesystem::path(directory_) / name).string();
  return platform::WriteTextLines(path, lines, &failure) ? std::string() : failure;
}

std::unique_ptr<platform::DirectoryLock> DirectoryFiles::LockForTheReports() {
  return std::make_unique<platform::DirectoryLock>(directory_);
}

}  // namespace reports
