/*
 * Keeps the chosen folder as the one line of a small file and checks on reading that it is still a
 * directory.
 */
#include "reports/reports_folder.h"

#include <filesystem>
#include <vector>

#include "platform/text_file.h"

namespace reports {

std::string RememberedReportsFolder() {
  const std::vector<std::string> lines = platform::ReadTextLines(kReportsFolderFileName, 1);
  if (lines.empty() || lines.front().empty()) return {};
  std::error_code error;
  // With the error_code argument a failed lookup gives false instead of an exception.
  if (!std::filesystem::is_directory(lines.front(), error)) return {};
  return lines.front();
}

bool RememberReportsFolder(const std::string& folder) {
  std::string failure;
  return platform::WriteTextLines(kReportsFolderFileName, {folder}, &failure);
}

}  // namespace reports
