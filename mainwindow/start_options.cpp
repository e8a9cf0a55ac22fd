/*
 * Turns the argument list into one StartOptions in a single pass from left to right, and holds the
 * usage texts. The program's own options are tried first; other arguments that begin with a dash
 * are checked against the lists of Qt options and passed over, their values not kept. The first
 * bad argument ends the pass with an Error result, which therefore outranks a help or version
 * request before it.
 */
#include "mainwindow/start_options.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/printable_text.h"

namespace mainwindow {

const char* const kStartUsageLine = "Usage: zodiax [-h|--help] [-V|--version] [--dir DIR] [Qt options]\n";

const char* const kStartUsage =
    "Usage: zodiax [-h|--help] [-V|--version] [--dir DIR] [Qt options]\n"
    "\n"
    "Zodiax, the desktop calendar and astronomy almanac. It keeps its settings\n"
    "(zxalman3.ini), your own city (ZX_ALMAN.ZON) and the reports it saves in one\n"
    "directory: the installed program in its data directory\n"
    "$XDG_DATA_HOME/zodiax (~/.local/share/zodiax by default, created with mode\n"
    "0700 when missing); run from a build tree, the directory it is started from.\n"
    "\n"
    "  --dir DIR      keep the files in DIR instead (it must exist)\n"
    "  -h, --help     show this text\n"
    "  -V, --version  show the version\n"
    "\n"
    "Qt's own options (-platform, -style, -geometry, ...) are accepted too.\n";

namespace {

// The options Qt's application object reads and removes itself, those of
// every Qt program and those of the X11 platform, as Qt documents them.
// Qt takes them with one dash or two.
constexpr std::array<std::string_view, 12> kQtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet"};
// These stand alone: the argument after one is parsed in its own right.
constexpr std::array<std::string_view, 4> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb"};
// Those that also take their value after "=".
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet",
                                                                  "qmljsdebugger"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// `arg` without its one or two leading dashes.
std::string_view QtName(std::string_view arg) {
  // The caller must have checked that arg starts with a dash, as one character is removed even
  // when it is not one. The view points into arg's text and must not outlive it.
  arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
  return arg;
}

StartOptions Failed(std::string text) { return {StartOptions::Error, {}, std::move(text)}; }

}  // namespace

StartOptions ParseStartOptions(const std::vector<std::string>& args) {
  StartOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.action = StartOptions::ShowHelp;
    } else if (arg == "--version" || arg == "-V") {
      // Help outranks version in either order: --version does not replace a ShowHelp already set,
      // while --help above overwrites ShowVersion.
      if (options.action == StartOptions::Run) options.action = StartOptions::ShowVersion;
    } else if (arg == "--dir" || arg.starts_with("--dir=")) {
      std::string value;
      if (arg == "--dir") {
        if (i + 1 == args.size()) return Failed("--dir needs a directory");
        // The next argument is taken whatever it looks like, so "--dir -h" names a directory "-h".
        // When --dir is repeated, the last one counts.
        value = args[++i];
      } else {
        // 6 is the length of "--dir=".
        value = arg.substr(6);
      }
      if (value.empty()) return Failed("--dir needs a directory");
      options.Directory = value;
    } else if (!arg.starts_with("-") || arg == "-" || arg == "--") {
      return Failed("unexpected argument \"" + platform::PrintableText(arg) + "\"");
    } else {
      const std::string_view name = QtName(arg);
      const std::size_t equals = name.find('=');
      if (IsOneOf(name, kQtOptionsWithValue)) {
        if (i + 1 == args.size()) return Failed(platform::PrintableText(arg) + " needs a value");
        // Steps over the value unchecked, so that xcb in "-platform xcb" is not refused as an
        // unexpected argument.
        ++i;
      } else if (!IsOneOf(name, kQtFlags) &&
                 !(equals != std::string_view::npos &&
                   IsOneOf(name.substr(0, equals), kQtOptionsWithEquals))) {
        // "-style=fusion" is accepted by the text before its equals sign; "-platform=xcb" ends
        // here, because platform is not in that list.
        return Failed("unknown option \"" + platform::PrintableText(arg) + "\"");
      }
    }
  }
  return options;
}

}  // namespace mainwindow
