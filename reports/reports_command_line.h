// The command line of zx_reports:
//   zx_reports [--year YYYY] [--month M] [--no-indent] [--dir DIR] [--ics FILE | --pdf FILE]
//              [-h|--help] [-V|--version]
#pragma once

#include <string>
#include <vector>

#include "model/calendar_date.h"

namespace reports {

inline constexpr int kFirstReportYear = calendar::kFirstCalendarYear;
inline constexpr int kLastReportYear = calendar::kLastCalendarYear;

struct ReportsCommandLine {
  enum Action { Run, ShowHelp, ShowVersion, Error } action = Run;
  int Year = 0;   // the current year unless given
  int Month = 0;  // the current month unless given
  bool ReportIndent = true;
  std::string Directory;  // --dir: where the files are read and written
  std::string IcsFile;    // --ics: write this iCalendar file instead of the reports
  std::string PdfFile;    // --pdf: the printed pages into this file instead of the text files
  std::string ErrorText;  // for Error: what is wrong with the arguments
};

// Reads `args` (without the program name). Values follow their option as
// the next argument or after "=" ("--year 1996", "--year=1996").
ReportsCommandLine ParseReportsCommandLine(const std::vector<std::string>& args,
                                           int currentYear, int currentMonth);

// What --help prints, and what follows an argument error.
extern const char* const kReportsUsage;

}  // namespace reports
