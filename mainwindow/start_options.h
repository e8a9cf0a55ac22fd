// The command line of the program:
//   zodiax [--dir DIR] [--help] [--version] [Qt options]
// Anything else (-platform, -style, -geometry, ...) is left to Qt.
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

}  // namespace mainwindow
