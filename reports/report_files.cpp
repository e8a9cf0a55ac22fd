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

void RemoveTemporaryFilesOfKilledRewrites() {
  for (const char* name : {settings::kSettingsFileName, location::kUserCityFileName,
                           kCalendarReportFile, kMoonReportFile, kSunriseReportFile}) {
    platform::RemoveStaleTemporaryFiles(name);
  }
}

int64_t CurrentDirectoryFiles::FreeBytes() const { return platform::DiskFree("."); }

std::string CurrentDirectoryFiles::CurrentDirectory() const {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::string(".") : path.string();
}

std::string CurrentDirectoryFiles::WriteLines(const std::string& name,
                                              const std::vector<std::string>& lines) {
  std::string failure;
  return platform::WriteTextLines(name, lines, &failure) ? std::string() : failure;
}

std::unique_ptr<platform::DirectoryLock> CurrentDirectoryFiles::LockForTheReports() {
  return std::make_unique<platform::DirectoryLock>(".");
}

}  // namespace reports
