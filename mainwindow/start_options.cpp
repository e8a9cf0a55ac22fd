/*
 * Holds the help text and reads the arguments in one pass from left to right. Arguments it does
 * not know are skipped without an error, and a bad --dir ends the pass at once, whatever was read
 * before it.
 */
#include "mainwindow/start_options.h"

namespace mainwindow {

const char* const kStartUsage =
    "Usage: zodiax [--dir DIR] [--help] [--version]\n"
    "\n"
    "Zodiax, the desktop calendar and astronomy almanac. It keeps its settings\n"
    "(zxalman3.ini), your own city (ZX_ALMAN.ZON) and the reports it saves in one\n"
    "directory: the installed program in its data directory\n"
    "$XDG_DATA_HOME/zodiax (~/.local/share/zodiax by default, created with mode\n"
    "0700 when missing); run from a build tree, the directory it is started from.\n"
    "\n"
    "  --dir DIR   keep the files in DIR instead (it must exist)\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Qt's own options (-platform, -style, -geometry, ...) are accepted too.\n";

StartOptions ParseStartOptions(const std::vector<std::string>& args) {
  StartOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") {
      options.action = StartOptions::ShowHelp;
    } else if (arg == "--version") {
      // Help wins over the version in either order: this test keeps an earlier --help, and a later
      // --help overwrites the version.
      if (options.action == StartOptions::Run) options.action = StartOptions::ShowVersion;
    } else if (arg == "--dir" || arg.starts_with("--dir=")) {
      std::string value;
      if (arg == "--dir") {
        if (i + 1 == args.size()) {
          return {StartOptions::Error, {}, "--dir needs a directory"};
        }
        // Steps over the value so that the loop does not read it as an option; "--dir --help"
        // therefore names a directory called "--help".
        value = args[++i];
      } else {
        value = arg.substr(6);
      }
      // Catches both "--dir=" and an empty argument after --dir. When the option is repeated, the
      // last directory stands.
      if (value.empty()) return {StartOptions::Error, {}, "--dir needs a directory"};
      options.Directory = value;
    }
  }
  return options;
}

}  // namespace mainwindow
