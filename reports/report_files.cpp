#include "reports/report_files.h"

#include <sys/statvfs.h>

#include <filesystem>

#include "settings/text_file.h"

namespace reports {

int64_t CurrentDirectoryFiles::FreeBytes() const {
  struct statvfs info {};
  if (::statvfs(".", &info) != 0) return -1;
  return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

std::string CurrentDirectoryFiles::CurrentDirectory() const {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  return error ? std::string(".") : path.string();
}

std::string CurrentDirectoryFiles::WriteLines(const std::string& name,
                                              const std::vector<std::string>& lines) {
  std::string failure;
  return settings::WriteTextLines(name, lines, &failure) ? std::string() : failure;
}

}  // namespace reports
