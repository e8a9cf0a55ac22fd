/*
 * Runs the zx_reports command from its arguments to an exit code. Bad arguments, version and help
 * are answered first, before a directory is entered or a settings file read. The run then enters
 * its working directory, reads the settings and home location, loads the engine and gathers
 * everything in one ReportInputs, which goes to a single output: the iCalendar file, else the PDF,
 * else the text reports. The user's relative paths have to be resolved before the directory
 * changes, and the program's own files opened after it.
 */
#include "reports/reports_command.h"

#include <array>
#include <filesystem>
#include <optional>

#include "location/home_city.h"
#include "location/user_city_file.h"
#include "platform/data_directory.h"
#include "platform/dynamic_library.h"
#include "platform/engine_library.h"
#include "platform/printable_text.h"
#include "reports/disk_run.h"
#include "reports/ical_export.h"
#include "reports/report_inputs.h"
#include "reports/reports_command_line.h"
#include "reports/reports_pdf_module.h"
#include "resources/string_table.h"
#include "resources/version.h"
#include "settings/settings_file.h"
#include "platform/text_file.h"

namespace reports {

namespace {

constexpr const char* kProgram = "zx_reports: ";

// The settings as the program reads them at start-up, but without creating
// the file when it is missing: then the defaults. Nothing when the file
// exists but cannot be read; `why` then says why.
std::optional<settings::Settings> ReadSettingsIfPresent(std::string& why) {
  const platform::TextFileContents file =
      platform::ReadTextFile(settings::kSettingsFileName, settings::kSettingsLineCount);
  if (file.status == platform::TextFileStatus::kMissing) return settings::Settings{};
  if (file.status == platform::TextFileStatus::kUnreadable) {
    why = file.reason;
    return std::nullopt;
  }
  return settings::SettingsFromLines(file.lines);
}

// The printed pages into `file`, through the PDF module beside the program.
int WritePdf(const platform::EngineLibrary& engine, const ReportInputs& inputs,
             const std::string& file, std::ostream& errors) {
  const std::string path = platform::ProgramModulePath(kReportsPdfModuleFile);
  std::string error;
  const platform::LibraryHandle module = platform::LoadLibrary(path, &error);
  // When the module did not load, GetProcAddress is skipped and the pointer stays null, so the one
  // test below covers both failures. The message tells them apart by the error text: if it is
  // empty, the library loaded but lacks the export.
  const auto write = reinterpret_cast<WriteReportsPdfProc>(
      module != nullptr ? platform::GetProcAddress(module, kWriteReportsPdfExport) : nullptr);
  if (write == nullptr) {
    errors << kProgram << "cannot load the PDF writer " << platform::PrintableText(path) << ": "
           << (error.empty() ? "it has no " + std::string(kWriteReportsPdfExport) : error) << "\n";
    return kCommandFailed;
  }
  std::string reason;
  // The engine, the inputs and a std::string cross the library boundary by address, so the module
  // has to be built with the same definitions of these types as the program.
  if (!write(&engine, &inputs, file.c_str(), &reason)) {
    errors << kProgram << "the PDF file " << platform::PrintableText(file) << " could not be written: " << reason << "\n";
    return kCommandFailed;
  }
  return kCommandSucceeded;
}

}  // namespace

// Only describes the directory for the help text and enters nothing. The order is the explicit
// directory, then the data directory of an installed program, then the current one; where a lookup
// gives no path, a phrase takes its place so that the help sentence still reads.
std::string ReportsDirectoryText(const std::string& explicitDirectory, bool installed) {
  if (!explicitDirectory.empty()) return explicitDirectory;
  if (installed) {
    const std::string data = platform::XdgDataDirectory();
    return data.empty() ? "(no directory: neither XDG_DATA_HOME nor HOME is set)" : data;
  }
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return error ? std::string("the current directory") : current.string();
}

// Every failure writes its message to `errors`. kCommandBadArguments is returned only for a
// command line that does not parse; whatever goes wrong later gives kCommandFailed.
int RunReportsCommand(const std::vector<std::string>& args, int currentYear, int currentMonth,
                      ReportFileSystem& files, std::ostream& out, std::ostream& errors) {
  const ReportsCommandLine line = ParseReportsCommandLine(args, currentYear, currentMonth);
  if (line.action == ReportsCommandLine::Error) {
    errors << kProgram << line.ErrorText << "\n\n" << kReportsUsage;
    return kCommandBadArguments;
  }
  if (line.action == ReportsCommandLine::ShowVersion) {
    // The flush comes before the stream is tested, because a full disk or closed output may show
    // only when the buffered text is really written.
    out << "zx_reports (Zodiax) " << resources::kZodiaxVersion << "\n" << std::flush;
    return out ? kCommandSucceeded : kCommandFailed;
  }
  // Worked out before the help is answered, since the help text names the directory this decides.
  const bool installed = platform::IsInstalledLayout(platform::ExecutableDirectory());
  if (line.action == ReportsCommandLine::ShowHelp) {
    out << kReportsUsage << "\nThis command reads and writes its files in "
        << ReportsDirectoryText(line.Directory, installed) << "\n"
        << std::flush;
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
  // A relative calendar file name is the user's, from where the command
  // was started, not from the program's directory.
  std::error_code ignored;
  const std::string icsFile =
      line.IcsFile.empty() ? std::string() : std::filesystem::absolute(line.IcsFile, ignored).string();
  // A relative PDF name means the directory the command was started in,
  // also when the program's own directory is entered below.
  const bool entersDirectory = !line.Directory.empty() || installed;
  // Stays as typed when no directory is entered, since it then still means the same file. Started
  // in /tmp, moon.pdf becomes /tmp/moon.pdf if a directory is entered and remains moon.pdf if not.
  const std::string pdfFile = line.PdfFile.empty() || !entersDirectory
                                  ? line.PdfFile
                                  : std::filesystem::absolute(line.PdfFile, ignored).string();
  // Changes the directory of the whole process: from here on a relative name no longer refers to
  // where the user started the command.
  const platform::ProgramDirectory place =
      platform::EnterProgramDirectory(line.Directory, installed);
  if (!place.error.empty()) {
    errors << kProgram << place.error << "\n";
    return kCommandFailed;
  }
  RemoveTemporaryFilesOfKilledRewrites();

  std::string unreadable;
  // An unreadable file ends the run, because falling back to the defaults would compute reports
  // for a place and zone the user did not choose.
  const std::optional<settings::Settings> read = ReadSettingsIfPresent(unreadable);
  if (!read) {
    errors << kProgram << "the settings file " << settings::kSettingsFileName
           << " cannot be read (" << unreadable << "); no reports written\n";
    return kCommandFailed;
  }
  settings::Settings settings = *read;
  // Either the continent or the city index is enough to mark the home city as user-defined.
  const bool userCity = settings.HomeContinent == settings::kUserCityContinent ||
                        settings.HomeCityIndex == settings::kUserCityIndex;
  if (userCity) {
    // Checked only for a user-defined home city, so trouble with that file does not stop reports
    // for a listed one.
    const std::string failure = location::UserCityFileFailure();
    if (!failure.empty()) {
      errors << kProgram << failure << "\n";
      return kCommandFailed;
    }
  }
  const platform::StringTable& strings = resources::CompiledStringTable();
  location::HomeLocation home;
  location::LoadHomeLocation(strings, settings, home);
  const std::string cityName = location::HomeCityName(strings, settings);

  // A local that the writers below borrow by reference or address, so it has to live until they
  // have returned.
  platform::EngineLibrary engine;
  if (!engine.Load()) {
    errors << kProgram << "cannot load the astronomy engine " << platform::PrintableText(engine.FilePath()) << ": "
           << engine.LoadError() << "\n";
    return kCommandFailed;
  }

  const ReportInputs inputs =
      ReportInputsFrom(settings, home, cityName, line.Month, line.Year, line.ReportIndent);
  // Returns on success and on failure alike, so a calendar file takes precedence over a PDF and
  // neither is followed by the text reports.
  if (!icsFile.empty()) {
    const std::string failure =
        WriteAlmanacCalendar(engine, inputs, icsFile, std::chrono::system_clock::now());
    if (failure.empty()) return kCommandSucceeded;
    errors << kProgram << failure << "\n";
    return kCommandFailed;
  }
  if (!pdfFile.empty()) return WritePdf(engine, inputs, pdfFile, errors);
  SilentReportStatus status;
  // Of the three outputs only this one goes through `files`; a substitute file system passed by
  // the caller does not affect the other two.
  const DiskRunOutcome outcome = RunReportsToDisk(engine, inputs, files, status);
  if (outcome.Result != DiskRunResult::Completed) {
    errors << kProgram << DiskRunMessage(outcome) << "\n";
    return kCommandFailed;
  }
  return kCommandSucceeded;
}

}  // namespace reports
