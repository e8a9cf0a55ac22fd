#include "reports/reports_command.h"

#include <optional>

#include "location/home_city.h"
#include "location/user_city_file.h"
#include "platform/engine_library.h"
#include "reports/disk_run.h"
#include "reports/report_inputs.h"
#include "reports/reports_command_line.h"
#include "resources/string_table.h"
#include "settings/settings_file.h"
#include "settings/text_file.h"

namespace reports {

namespace {

constexpr const char* kProgram = "zx_reports: ";

// The settings as the program reads them at start-up, but without creating
// the file when it is missing: then the defaults. Nothing when the file
// exists but cannot be read; `why` then says why.
std::optional<settings::Settings> ReadSettingsIfPresent(std::string& why) {
  if (!settings::OrdinaryFileExists(settings::kSettingsFileName)) return settings::Settings{};
  const settings::TextFileContents file =
      settings::ReadTextFile(settings::kSettingsFileName, settings::kSettingsLineCount);
  if (file.status == settings::TextFileStatus::kUnreadable) {
    why = file.reason;
    return std::nullopt;
  }
  return settings::SettingsFromLines(file.lines);
}

}  // namespace

int RunReportsCommand(const std::vector<std::string>& args, int currentYear, int currentMonth,
                      ReportFileSystem& files, std::ostream& out, std::ostream& errors) {
  const ReportsCommandLine line = ParseReportsCommandLine(args, currentYear, currentMonth);
  if (line.action == ReportsCommandLine::Error) {
    errors << kProgram << line.ErrorText << "\n\n" << kReportsUsage;
    return kCommandBadArguments;
  }
  if (line.action == ReportsCommandLine::ShowHelp) {
    out << kReportsUsage << std::flush;
    if (!out) {
      errors << kProgram << "cannot write the help text to standard output\n";
      return kCommandFailed;
    }
    return kCommandSucceeded;
  }
  // A year given on the command line is checked there; this one is the
  // clock's.
  if (line.Year < kFirstReportYear || line.Year > kLastReportYear) {
    errors << kProgram << "the clock's year " << line.Year << " lies outside 1753 to 2153, the "
           << "years of the reports; name one with --year\n";
    return kCommandFailed;
  }

  std::string unreadable;
  const std::optional<settings::Settings> read = ReadSettingsIfPresent(unreadable);
  if (!read) {
    errors << kProgram << "the settings file " << settings::kSettingsFileName
           << " cannot be read (" << unreadable << "); no reports written\n";
    return kCommandFailed;
  }
  settings::Settings settings = *read;
  const bool userCity = settings.HomeContinent == settings::kUserCityContinent ||
                        settings.HomeCityIndex == settings::kUserCityIndex;
  if (userCity) {
    const std::string failure = location::UserCityFileFailure();
    if (!failure.empty()) {
      errors << kProgram << failure << "\n";
      return kCommandFailed;
    }
  }
  const resources::StringTable& strings = resources::CompiledStringTable();
  location::HomeLocation home;
  location::LoadHomeLocation(strings, settings, home);
  const std::string cityName = location::HomeCityName(strings, settings);

  platform::EngineLibrary engine;
  if (!engine.Load()) {
    errors << kProgram << "cannot load the astronomy engine " << engine.FilePath() << ": "
           << engine.LoadError() << "\n";
    return kCommandFailed;
  }

  const ReportInputs inputs =
      ReportInputsFrom(settings, home, cityName, line.Month, line.Year, line.ReportIndent);
  SilentReportStatus status;
  const DiskRunOutcome outcome = RunReportsToDisk(engine, inputs, files, status);
  if (outcome.Result != DiskRunResult::Completed) {
    errors << kProgram << DiskRunMessage(outcome) << "\n";
    return kCommandFailed;
  }
  return kCommandSucceeded;
}

}  // namespace reports
