/*
 * Turns the program's arguments into a ReportsCommandLine value, without printing or opening
 * anything. One pass goes from left to right and options write their fields as they are met, so a
 * repeated option keeps its last value. The first bad argument ends the pass with an Error value
 * that carries the text to show. Words quoted from the user go through PrintableText before they
 * enter a message.
 */
#include "reports/reports_command_line.h"

#include <charconv>
#include <optional>

#include "platform/printable_text.h"

namespace reports {

// The year range is spelled out here and again in the error message for --year, while the check
// uses kFirstReportYear and kLastReportYear; a change of the range has to touch all of them.
const char* const kReportsUsage =
    "Usage: zx_reports [--year YYYY] [--month M] [--no-indent] [--dir DIR]\n"
    "                  [--ics FILE | --pdf FILE] [-h|--help] [-V|--version]\n"
    "\n"
    "Writes the Zodiax reports CALENDAR.TXT (the year planner with the year's\n"
    "events), MOON.TXT (the year's moon phases) and SUNRISE.TXT (dawn, sunrise,\n"
    "sunset, dusk, moonrise and moonset for two months) into Zodiax's directory,\n"
    "for the home city and with the settings of zxalman3.ini there (the\n"
    "defaults, London, when it is missing; the file is never changed). That\n"
    "directory is Zodiax's data directory $XDG_DATA_HOME/zodiax\n"
    "(~/.local/share/zodiax) for the installed command, else the current one.\n"
    "\n"
    "  --year YYYY   the year of the reports, 1753 to 2153 (default: this year)\n"
    "  --month M     the first month of the sunrise report, 1 to 12\n"
    "                (default: this month)\n"
    "  --no-indent   report lines without their leading indent\n"
    "  --dir DIR     read and write the files in DIR instead (it must exist)\n"
    "  --ics FILE    write the year's holidays and events, clock changes,\n"
    "                seasons and moon phases as the iCalendar file FILE\n"
    "                (for a calendar program) instead of the three reports\n"
    "  --pdf FILE    write the three reports as the three printed pages of the\n"
    "                PDF file FILE instead of the text files (no display or\n"
    "                printer needed)\n"
    "  -h, --help    show this text\n"
    "  -V, --version show the version\n"
    "\n"
    "Exit status: 0 when the three files (or the calendar or PDF file) are\n"
    "written or the help or version is shown, 1 when they cannot be (too\n"
    "little disk space, a file that cannot be written, an engine that is\n"
    "missing or damaged, a settings file that cannot be read, a home-location\n"
    "file that is missing, unreadable or damaged, the clock's year outside\n"
    "1753 to 2153 without --year, the help text not written), 2 for bad\n"
    "arguments.\n";

namespace {

// The whole text must be a number: from_chars stops at the first character it cannot use, so
// "1996x" leaves stop before end and is refused. Empty text, a leading blank or "+", and a value
// too big for int are refused through the error code.
std::optional<int> NumberIn(const std::string& text, int first, int last) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < first || value > last) return std::nullopt;
  return value;
}

// Starts from a fresh value, so options read before the mistake are dropped and Year and Month are
// 0; a caller has to look at action first.
ReportsCommandLine Failed(std::string text) {
  ReportsCommandLine line;
  line.action = ReportsCommandLine::Error;
  line.ErrorText = std::move(text);
  return line;
}

}  // namespace

ReportsCommandLine ParseReportsCommandLine(const std::vector<std::string>& args,
                                           int currentYear, int currentMonth) {
  ReportsCommandLine line;
  // Today's values go in unchecked, since the ranges are tested just for values given as options.
  // A clock year outside the range therefore leaves here with action Run.
  line.Year = currentYear;
  line.Month = currentMonth;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::optional<std::string> value;
    const std::size_t equals = option.find('=');
    // Only long options are split, and at the first "=": "--dir=a=b" gives the value "a=b".
    // "--year=" gives an empty value, which differs from no value and does not take the next
    // argument.
    if (option.starts_with("--") && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option.resize(equals);
    }
    if ((option == "--help" || option == "-h") && !value) {
      line.action = ReportsCommandLine::ShowHelp;
    } else if ((option == "--version" || option == "-V") && !value) {
      // Help wins over version in either order, because --help overwrites the action while
      // --version replaces nothing but Run. Parsing goes on after both, so a later mistake still
      // gives Error.
      if (line.action == ReportsCommandLine::Run) line.action = ReportsCommandLine::ShowVersion;
    } else if (option == "--no-indent" && !value) {
      line.ReportIndent = false;
    } else if (option == "--pdf") {
      if (!value) {
        if (i + 1 == args.size()) return Failed("--pdf needs a file name");
        // The next argument is taken whatever it looks like, so "--pdf --ics" names a file
        // "--ics"; the increment keeps the loop from reading it again as an option.
        value = args[++i];
      }
      // An empty name must not get through: an empty PdfFile stands for "option not given".
      if (value->empty()) return Failed("--pdf needs a file name");
      line.PdfFile = *value;
    } else if (option == "--year" || option == "--month" || option == "--dir" ||
               option == "--ics") {
      if (!value) {
        if (i + 1 == args.size()) return Failed(platform::PrintableText(option) + " needs a value");
        value = args[++i];
      }
      if (option == "--dir") {
        if (value->empty()) return Failed("--dir needs a directory");
        line.Directory = *value;
      } else if (option == "--ics") {
        if (value->empty()) return Failed("--ics needs a file name");
        line.IcsFile = *value;
      } else if (option == "--year") {
        const auto year = NumberIn(*value, kFirstReportYear, kLastReportYear);
        if (!year) {
          return Failed("the year must be a number from 1753 to 2153, not \"" +
                        platform::PrintableText(*value) + "\"");
        }
        line.Year = *year;
      } else {
        const auto month = NumberIn(*value, 1, 12);
        if (!month) {
          return Failed("the month must be a number from 1 to 12, not \"" + platform::PrintableText(*value) +
                        "\"");
        }
        line.Month = *month;
      }
    } else if (args[i].starts_with("-")) {
      // Quotes args[i] rather than option, which has lost its value by now: "--help=x" lands here
      // and is shown whole.
      return Failed("unknown option \"" + platform::PrintableText(args[i]) + "\"");
    } else {
      return Failed("unexpected argument \"" + platform::PrintableText(args[i]) + "\"");
    }
  }
  // Tested after the loop so that the order of the two options does not matter.
  if (!line.IcsFile.empty() && !line.PdfFile.empty()) {
    return Failed("--ics and --pdf cannot be given together");
  }
  return line;
}

}  // namespace reports
