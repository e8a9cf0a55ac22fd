// zx_reports: writes CALENDAR.TXT, MOON.TXT and SUNRISE.TXT into the
// current directory. See reports_command_line.cpp for the usage.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "reports/report_files.h"
#include "reports/reports_command.h"

int main(int argc, char** argv) {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  reports::CurrentDirectoryFiles files;
  return reports::RunReportsCommand(std::vector<std::string>(argv + 1, argv + argc),
                                    today.tm_year + 1900, today.tm_mon + 1, files, std::cout,
                                    std::cerr);
}
