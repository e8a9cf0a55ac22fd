// The folder the window's disk run writes the reports into: chosen by the
// user, remembered in a file of one line in the program's own directory
// (beside the settings file) and offered again the next time.
#pragma once

#include <string>

namespace reports {

inline constexpr const char* kReportsFolderFileName = "zxreports.dir";

// The remembered folder (UTF-8, as the file system spells it); "" when
// none is remembered or it is no directory any more.
std::string RememberedReportsFolder();

// Remembers `folder`; false (and nothing changed) when the file cannot be
// written.
bool RememberReportsFolder(const std::string& folder);

}  // namespace reports
