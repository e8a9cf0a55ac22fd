/*
 * Carries out the Reports command. ShowReports settles the home city's name, runs the dialog,
 * stores the choices and gathers the inputs, then prints or calls RunToDisk. The disk path asks
 * for a folder, gets the status window and lets RunReportsToDisk do the work, turning its outcome
 * into messages. The printer and the status window outlast a single command, because they hang on
 * the main window's top widget in a ReportParts object.
 */
#include "reports/reports_window.h"

#include <QObject>
#include <QWidget>
#include <memory>

#include "location/home_city.h"
#include "location/user_city_file.h"
#include "platform/file_chooser.h"
#include "platform/message_box.h"
#include "reports/calendar_report.h"
#include "reports/disk_run.h"
#include "reports/moon_report.h"
#include "reports/sunrise_report.h"
#include "reports/report_files.h"
#include "reports/report_inputs.h"
#include "reports/reports_dialog.h"
#include "reports/reports_folder.h"
#include "reports/reports_printout.h"
#include "reports/status_window.h"
#include "resources/string_table.h"

namespace reports {

namespace {

constexpr const char* kPartsName = "zodiax.reportParts";

// What the main window keeps for the reports: the printer, and the status
// window, made on the first disk run. They live as long as the main
// window's widgets.
class ReportParts final : public QObject {
 public:
  // The object name is how PartsOf finds this object again, and the parent deletes it together
  // with the window.
  explicit ReportParts(QObject* parent) : QObject(parent) { setObjectName(kPartsName); }
  platform::Printer Printer;
  std::unique_ptr<StatusWindow> Status;
};

// Gives nullptr while the owner has no top widget. The static_cast relies on the name alone, so no
// other direct child of that widget may carry kPartsName.
ReportParts* PartsOf(platform::Window& owner) {
  QWidget* top = owner.TopWidget();
  if (top == nullptr) return nullptr;
  auto* parts = static_cast<ReportParts*>(
      top->findChild<QObject*>(kPartsName, Qt::FindDirectChildrenOnly));
  return parts != nullptr ? parts : new ReportParts(top);
}

// The status window of `owner`, made when there is none yet; nullptr when
// it cannot be made.
StatusWindow* StatusWindowOf(platform::Window& owner) {
  ReportParts* parts = PartsOf(owner);
  if (parts == nullptr) return nullptr;
  // A window object can be there without being created any more, so both are tested and a new one
  // replaces it.
  if (!parts->Status || !parts->Status->IsCreated()) {
    parts->Status = std::make_unique<StatusWindow>(&owner);
    if (!parts->Status->Create()) {
      // Drops the half-made window, so the next disk run tries again from the start.
      parts->Status.reset();
      return nullptr;
    }
  }
  return parts->Status.get();
}

// The folder for the reports: the chooser, at the folder chosen last time
// or at the documents folder; "" when the user cancels. The choice is
// remembered for the next run.
std::string ChooseReportsFolder(platform::Window& owner) {
  std::string start = RememberedReportsFolder();
  if (start.empty()) start = platform::DocumentsFolder();
  const std::string folder = platform::GetExistingDirectory(&owner, kReportsFolderCaption, start);
  // Cancelling returns before the folder is noted, so the one remembered earlier stays.
  if (folder.empty()) return {};
  // Failing to note the folder costs just the suggestion next time, so the user is told and the
  // run goes on.
  if (!RememberReportsFolder(folder)) {
    platform::MessageBox(&owner,
                         "Zodiax could not note the folder for the next time (" +
                             std::string(kReportsFolderFileName) +
                             " cannot be written); the reports are saved all the same.",
                         "Zodiax Reports", platform::MB_ICONEXCLAMATION);
  }
  return folder;
}

void RunToDisk(platform::Window& owner, const platform::EngineLibrary& engine,
               const ReportInputs& inputs) {
  // The folder comes first, so a cancelled chooser neither makes nor shows the status window.
  const std::string folder = ChooseReportsFolder(owner);
  if (folder.empty()) return;
  StatusWindow* status = StatusWindowOf(owner);
  if (status == nullptr) {
    platform::MessageBox(&owner, "The window showing the report's status could not be made.",
                         "Zodiax Reports", platform::MB_ICONSTOP);
    return;
  }
  DirectoryFiles files(folder);
  const DiskRunOutcome outcome = RunReportsToDisk(engine, inputs, files, *status);
  if (outcome.Result == DiskRunResult::Completed) {
    // Start is what clears this saved state again, so the message stays in the window until the
    // user closes it or another run begins.
    status->ShowSaved(files.CurrentDirectory(), std::string(kCalendarReportFile) + ", " +
                                                           kMoonReportFile + ", " +
                                                           kSunriseReportFile);
  }
  if (outcome.Result == DiskRunResult::TooLittleSpace) {
    platform::MessageBeep(platform::MB_ICONSTOP);
    platform::MessageBeep(platform::MB_ICONSTOP);
  }
  // DiskRunMessage decides which outcomes need a box; an empty text shows none.
  if (const std::string message = DiskRunMessage(outcome); !message.empty()) {
    platform::MessageBox(&owner, message, kDiskErrorCaption, platform::MB_ICONSTOP);
  }
}

}  // namespace

// The file is tested before the name is looked up, and just for the user's own city; a city from
// the table needs no file. Callers must stop on nullopt.
std::optional<std::string> HomeCityNameOf(const ReportsContext& context) {
  const settings::Settings& settings = context.Settings;
  if (settings.HomeCityIndex == settings::kUserCityIndex && !location::UserCityFileExists()) {
    // Calling an empty std::function throws, so a context without this handler simply gets
    // nullopt.
    if (context.EndWithFatalMessage) {
      context.EndWithFatalMessage(location::kUserCityFileMissing.text,
                                  location::kUserCityFileMissing.caption);
    }
    return std::nullopt;
  }
  return location::HomeCityName(resources::CompiledStringTable(), settings);
}

void ShowReports(platform::Window& owner, const ReportsContext& context) {
  const settings::Settings& settings = context.Settings;
  const std::optional<std::string> homeCity = HomeCityNameOf(context);
  if (!homeCity) return;
  const std::string& cityName = *homeCity;
  // The dialog works on a copy of the kept choices, which are written back after OK. They then
  // stay even if the user cancels the folder chooser or the print that follows.
  ReportChoices choices{context.Run.IndentReport, context.Run.SaveReportsToDisk};
  const ReportOptionTexts texts =
      ReportOptionTextsFrom(settings, cityName, context.Home.LatitudeText,
                            context.Home.LongitudeText, context.DisplayedYear);
  if (!RunReportsDialog(&owner, texts, choices)) return;
  context.Run.IndentReport = choices.Indent;
  context.Run.SaveReportsToDisk = choices.ToDisk;

  // The print job holds a reference to these inputs, so they have to live until PrintReports
  // returns.
  const ReportInputs inputs = ReportInputsFrom(settings, context.Home, cityName,
                                               context.DisplayedMonth, context.DisplayedYear,
                                               choices.Indent);
  if (!choices.ToDisk) {
    if (ReportParts* parts = PartsOf(owner)) {
      // A cancelled print says nothing; one the printer or the file could
      // not take says why.
      platform::Printer& printer = parts->Printer;
      // False covers both cancelling and failing; the printer's failure text, empty unless there
      // is a reason to give, tells them apart.
      if (!PrintReports(owner, printer, context.Engine, inputs) && !printer.Failure().empty()) {
        platform::MessageBox(&owner,
                             std::string(kReportsNotPrinted) + " (" + printer.Failure() +
                                 "). Please check the printer or the file chosen in the print "
                                 "dialog.",
                             "Zodiax", platform::MB_ICONSTOP);
      }
    }
    return;
  }
  RunToDisk(owner, context.Engine, inputs);
}

}  // namespace reports
