#include "reports/report_files.h"

#include <filesystem>

#include "platform/disk_space.h"
#include "platform/text_file.h"

namespace reports {

int64_t DirectoryFiles::FreeBytes() const { return platform::DiskFree(directory_); }

std::string DirectoryFiles::CurrentDirectory() const {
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

}  // namespace reports
