// zx_reports: writes CALENDAR.TXT, MOON.TXT and SUNRISE.TXT into the
// program's directory. See reports_command_line.cpp for the usage.
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/termination_signals.h"
#include "reports/report_files.h"
#include "reports/reports_command.h"

int main(int argc, char** argv) {
  // A file that reaches the size limit is a failed write the command
  // reports, not a silent end of the process; a kill waits for the file
  // being written (the PDF writer's Qt has threads of its own).
  std::signal(SIGXFSZ, SIG_IGN);
  platform::RouteTerminationSignals();
  const platform::SystemDate today = platform::SystemClock().Now().date;
  reports::CurrentDirectoryFiles files;
  return reports::RunReportsCommand(std::vector<std::string>(argv + 1, argv + argc), today.year,
                                    today.month, files, std::cout, std::cerr);
}
