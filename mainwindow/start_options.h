// The command line of the program:
//   zodiax [-h|--help] [-V|--version] [--dir DIR] [Qt options]
// Qt's own options (-platform, -style, -geometry, ...) are left to Qt;
// anything else is refused.
#pragma once

#include <string>
#include <vector>

namespace mainwindow {

struct StartOptions {
  enum Action { Run, ShowHelp, ShowVersion, Error } action = Run;
  std::string Directory;  // --dir: the directory for the program's files
  std::string ErrorText;  // for Error: what is wrong
};

// Reads `args` (without the program name). "--dir DIR" or "--dir=DIR".
StartOptions ParseStartOptions(const std::vector<std::string>& args);

// What --help prints.
extern const char* const kStartUsage;

// The one line of usage that follows an argument error.
extern const char* const kStartUsageLine;

}  // namespace mainwindow
