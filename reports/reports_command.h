// zx_reports: the three yearly reports without the window. Reads the
// settings file and, for the user's own city, the home-location file from
// the program's directory as the program does (never creating or changing
// them), loads the engine from the executable's directory and writes the
// reports into that directory: the one given with --dir, the data
// directory when installed, else the current directory.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "reports/report_files.h"

namespace reports {

inline constexpr int kCommandSucceeded = 0;
inline constexpr int kCommandFailed = 1;      // nothing or not everything was written
inline constexpr int kCommandBadArguments = 2;

// The directory a run reads and writes, as --help names it: the explicit
// one, the data directory when `installed`, else the current directory.
std::string ReportsDirectoryText(const std::string& explicitDirectory, bool installed);

// Runs the command for `args` (without the program name); `currentYear`
// and `currentMonth` are today's. Errors go to `errors`, help to `out`.
// Returns the exit status.
int RunReportsCommand(const std::vector<std::string>& args, int currentYear, int currentMonth,
                      ReportFileSystem& files, std::ostream& out, std::ostream& errors);

}  // namespace reports
