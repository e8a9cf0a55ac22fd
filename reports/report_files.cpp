#include "reports/report_files.h"

#include <filesystem>

#include "platform/disk_space.h"
#include "platform/text_file.h"

namespace reports {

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
