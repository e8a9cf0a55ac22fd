#include "reports/reports_command_line.h"

#include <charconv>
#include <optional>

namespace reports {

const char* const kReportsUsage =
    "Usage: zx_reports [--year YYYY] [--month M] [--no-indent] [--help]\n"
    "\n"
    "Writes the Zodiax reports CALENDAR.TXT (the year planner with the year's\n"
    "events), MOON.TXT (the year's moon phases) and SUNRISE.TXT (dawn, sunrise,\n"
    "sunset, dusk, moonrise and moonset for two months) into the current\n"
    "directory, for the home city and with the settings of zxalman3.ini there\n"
    "(the defaults, London, when it is missing; the file is never changed).\n"
    "\n"
    "  --year YYYY   the year of the reports, 1753 to 2153 (default: this year)\n"
    "  --month M     the first month of the sunrise report, 1 to 12\n"
    "                (default: this month)\n"
    "  --no-indent   report lines without their leading indent\n"
    "  --help        show this text\n"
    "\n"
    "Exit status: 0 when the three files are written, 1 when they cannot be\n"
    "(too little disk space, a file that cannot be written, an engine that is\n"
    "missing or damaged, a settings file that cannot be read, a home-location\n"
    "file that is missing, unreadable or damaged, the clock's year outside\n"
    "1753 to 2153 without --year, the help text not written), 2 for bad\n"
    "arguments.\n";

namespace {

std::optional<int> NumberIn(const std::string& text, int first, int last) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < first || value > last) return std::nullopt;
  return value;
}

// `text` as it may be shown on a terminal: control bytes, DEL and bytes
// from 128 on written as \xNN, so that an argument cannot steer the
// terminal.
std::string Printable(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      shown += "\\x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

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
  line.Year = currentYear;
  line.Month = currentMonth;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string option = args[i];
    std::optional<std::string> value;
    const std::size_t equals = option.find('=');
    if (option.starts_with("--") && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option.resize(equals);
    }
    if (option == "--help" && !value) {
      line.action = ReportsCommandLine::ShowHelp;
    } else if (option == "--no-indent" && !value) {
      line.ReportIndent = false;
    } else if (option == "--year" || option == "--month") {
      if (!value) {
        if (i + 1 == args.size()) return Failed(Printable(option) + " needs a value");
        value = args[++i];
      }
      if (option == "--year") {
        const auto year = NumberIn(*value, kFirstReportYear, kLastReportYear);
        if (!year) {
          return Failed("the year must be a number from 1753 to 2153, not \"" +
                        Printable(*value) + "\"");
        }
        line.Year = *year;
      } else {
        const auto month = NumberIn(*value, 1, 12);
        if (!month) {
          return Failed("the month must be a number from 1 to 12, not \"" + Printable(*value) +
                        "\"");
        }
        line.Month = *month;
      }
    } else if (args[i].starts_with("-")) {
      return Failed("unknown option \"" + Printable(args[i]) + "\"");
    } else {
      return Failed("unexpected argument \"" + Printable(args[i]) + "\"");
    }
  }
  return line;
}

}  // namespace reports
