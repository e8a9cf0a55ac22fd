#include "mainwindow/application.h"

#include "infowindows/welcome_about.h"
#include "location/home_city.h"
#include "location/user_city_file.h"
#include "mainwindow/clock_year_text.h"
#include "mainwindow/command_table.h"
#include "mainwindow/commands.h"
#include "mainwindow/info_dialogs.h"
#include "mainwindow/companion_windows.h"
#include "mainwindow/day_dialogs.h"
#include "mainwindow/hourly_chime.h"
#include "mainwindow/session_end.h"
#include "resources/help_pages.h"
#include "resources/pictures.h"
#include "resources/sounds.h"
#include "resources/string_table.h"
#include "resources/toolbar_data.h"
#include "mainwindow/main_window.h"
#include "mainwindow/place_commands.h"
#include "mainwindow/scroll_rules.h"
#include "platform/accelerator_keys.h"
#include "platform/message_box.h"
#include "platform/single_instance.h"
#include "platform/virtual_keys.h"
#include "reports/calendar_file_window.h"
#include "reports/reports_window.h"
#include "settings/settings_file.h"

#include <iostream>

namespace mainwindow {

namespace {
// RegisterMainAccelerators stores the table under this name and RunZodiax finds it by the same
// name.
constexpr const char* kAcceleratorTableName = "accelerators_1";

// What the reports and the calendar file are made from: the program's
// records and the displayed month.
reports::ReportsContext ReportsContextOf(MainWindow& w) {
  // The context is built anew for each command, so it carries the month displayed at that moment.
  // The callback holds a reference to the window, so the context must not outlive it.
  AppState& s = w.State();
  return {s.Engine, s.Settings, s.Home, s.Calendar.DisplayedMonth, s.Calendar.DisplayedYear,
          s.Run, [&w](auto text, auto caption) { w.EndWithFatalMessage(text, caption); }};
}

void ShowReportsCommand(MainWindow& w) { reports::ShowReports(w, ReportsContextOf(w)); }
void SaveCalendarCommand(MainWindow& w) { reports::SaveCalendarFile(w, ReportsContextOf(w)); }

// The program's commands: one line per command id, with its help topic
// and the function that opens its window or dialog (nullptr while that
// window is not part of the program yet). Every id the toolbar, the system
// menu and the function keys give has a line here.
const CommandEntry kProgramCommands[] = {
    // command             name                  help  handler
    {kCmdHelpIndex,        "Help index",         kHelpIndexPage, [](MainWindow& w) { w.ShowHelpIndex(); }},
    {kCmdMoonPhases,       "Moon phases",        1002, OpenMoonPhasesWindow},
    {kCmdEvents,           "Events",             1003, OpenEventsWindow},
    {kCmdOnThisDay,        "On this day",        1004, ShowOnThisDay},
    {kCmdAstroData,        "Astronomical data",  1018, ShowAstronomicalData},
    {kCmdReports,          "Save reports",       1005, ShowReportsCommand},
    {kCmdSaveCalendar,     "Calendar file",      1005, SaveCalendarCommand},
    {kCmdWorldZones,       "World time zones",   1007, WorldZonesCommand},
    {kCmdPreferences,      "Preferences",        1008, PreferencesCommand},
    {kCmdPositionOnEarth,  "Position on Earth",  1009, PositionOnEarthCommand},
    {kCmdSystemInfo,       "System information", 1010, ShowSystemInformation},
    {kCmdDaysBetweenDates, "Days between dates", 1016, CountDaysBetweenDates},
    {kCmdContextHelp,      "Context help",       0,    [](MainWindow& w) { w.EnterHelpMode(); }},
};

// The moments other parts of the program take part in: one line per hook.
const HookEntry kProgramHooks[] = {
    {Hook::kWelcome, [](MainWindow& window) { infowindows::ShowWelcome(&window); }},
    {Hook::kAbout, [](MainWindow& window) { infowindows::ShowAbout(&window); }},
    {Hook::kMoonData, ShowMoonData},
    {Hook::kStatistics, ShowCalendarStatistics},
    {Hook::kDateChanged, CompanionsFollowDate},
    {Hook::kMonthChanged, CompanionsFollowMonth},
    {Hook::kPlaceChanged, CompanionsFollowPlace},
    {Hook::kWindowsArranged, PlaceCompanionWindows},
    {Hook::kHourlyChime, [](MainWindow&) { PlayHourlyChime(); }},
    {Hook::kRestartComputer, [](MainWindow& w) { RestartComputer(w); }},
    {Hook::kLogOut, [](MainWindow& w) { LogOut(w); }},
};

}  // namespace

CommandTable ProgramCommandTable() { return CommandTable(kProgramCommands, kProgramHooks); }

std::string EngineLoadFailureText(const platform::EngineLibrary& engine) {
  return "The astronomy engine could not be loaded:\n" + engine.FilePath() + "\n" +
         engine.LoadError() + "\n\nZodiax cannot run without it. Please re-install Zodiax.";
}

void RegisterMainAccelerators() {
  platform::AcceleratorTable table;
  // The key codes of F1 to F12 follow one another, so i = 0 is F1 and i = 11 is F12.
  // kAcceleratorItems must hold at least twelve commands, in the order of the keys.
  for (int i = 0; i < 12; ++i) {
    table.push_back({platform::VK_F1 + i, false, false, false, kAcceleratorItems[i]});
  }
  platform::RegisterAccelerators(kAcceleratorTableName, std::move(table));
}

void LoadSettingsAtStart(AppState& state) {
  const settings::SettingsLoad load = settings::ReadSettingsFile();
  state.Settings = load.settings;
  // The zone is loaded with the settings but kept in the home location; no other field of Home is
  // filled here.
  state.Home.Zone = load.homeZone;
  state.Run.FirstRun = load.firstRun;
  // At most one message appears. Unreadable settings are reported ahead of a file that could not
  // be created, and in either case the loaded values are already in the state and the start goes
  // on.
  if (!load.unreadable.empty()) {
    platform::MessageBox(nullptr, settings::UnreadableSettingsMessage(load.unreadable), "Zodiax",
                         platform::MB_ICONEXCLAMATION);
  } else if (load.createFailed) {
    platform::MessageBox(nullptr,
                         "The settings file zxalman3.ini could not be created in this "
                         "directory. Zodiax starts with its default settings, and changes "
                         "to them will not be kept.",
                         "Zodiax", platform::MB_ICONEXCLAMATION);
  }
}

bool LoadHomeLocationAtStart(AppState& state) {
  if (location::LoadHomeLocation(platform::ActiveStringTable(), state.Settings, state.Home) ==
      location::HomeLoad::Loaded) {
    return true;
  }
  platform::MessageBeep(platform::MB_ICONHAND);
  platform::MessageBox(nullptr, location::UserCityFileFailure(),
                       location::kUserCityFileMissing.caption, platform::MB_ICONSTOP);
  return false;
}

void RegisterProgramParts() {
  resources::RegisterStringTable();
  resources::RegisterPictures();
  resources::RegisterToolbarData();
  resources::RegisterHelpPages();
  resources::RegisterSounds();
  RegisterMainAccelerators();
}

std::string RunningElsewhereText(const std::string& running, const std::string& wanted) {
  return "Zodiax is already running with its files in " + running +
         ".\n\nOnly one copy of Zodiax runs at a time. To use the files in " + wanted +
         ", close the running copy first.";
}

std::string CannotAskRunningCopyText(const std::string& problem) {
  return "Zodiax is already running, but this start cannot ask it to show its window: the "
         "hand-over module could not be loaded:\n" +
         problem + "\n\nSwitch to the running copy yourself, or re-install Zodiax.";
}

int BecomeTheRunningCopy(platform::SingleInstance& instance, const std::string& filesDirectory) {
  instance.SetFilesDirectory(filesDirectory);
  switch (instance.Start()) {
    case platform::SingleInstance::StartOutcome::kFirst: return kGoOn;
    case platform::SingleInstance::StartOutcome::kHandedOver:
    case platform::SingleInstance::StartOutcome::kNoAnswer: return 0;
    case platform::SingleInstance::StartOutcome::kElsewhere: {
      const std::string text =
          RunningElsewhereText(instance.RunningCopyFilesDirectory(), filesDirectory);
      std::cerr << "zodiax: " << text << "\n" << std::flush;
      platform::MessageBox(nullptr, text, "Zodiax", platform::MB_ICONSTOP);
      return 1;
    }
    case platform::SingleInstance::StartOutcome::kCannotAsk: {
      const std::string text = CannotAskRunningCopyText(instance.HandOverProblem());
      std::cerr << "zodiax: " << text << "\n" << std::flush;
      platform::MessageBox(nullptr, text, "Zodiax", platform::MB_ICONSTOP);
      return 1;
    }
    case platform::SingleInstance::StartOutcome::kUnprotected: break;
  }
  std::cerr << "zx_305: no private directory of this user for " << instance.Directory()
            << "; a second start of Zodiax will not find this one\n";
  return kGoOn;
}

int RunZodiax(AppState& state) {
  // A copy already running shows its window instead, and this one ends.
  platform::SingleInstance instance(state.InstanceDirectory);
  if (const int code = BecomeTheRunningCopy(instance, {}); code != kGoOn) return code;
  return RunZodiax(state, instance);
}

int RunZodiax(AppState& state, platform::SingleInstance& instance) {
  // Every figure of the day hangs on today's date, and the engine is
  // defined for those years alone.
  const platform::SystemClock systemClock;
  const int year = (state.Clock != nullptr ? *state.Clock : systemClock).Now().date.year;
  if (year < kFirstCalendarYear || year > kLastCalendarYear) {
    platform::MessageBox(nullptr, ClockYearText(year), "Zodiax", platform::MB_ICONSTOP);
    return 1;
  }
  RegisterProgramParts();
  // The calendar and its bands are made for the home place: a home city
  // that cannot be read ends the program before any window shows.
  if (!LoadHomeLocationAtStart(state)) return 1;
  MainWindow window(state);
  window.Create();
  if (!window.EngineLoaded()) {
    // Without its engine the program can show nothing: it says why and
    // ends with a failure code instead of vanishing.
    platform::MessageBox(nullptr, EngineLoadFailureText(state.Engine), "Zodiax",
                         platform::MB_ICONSTOP);
    window.Destroy();
    return 1;
  }
  platform::InstallAccelerators(platform::FindAccelerators(kAcceleratorTableName), &window);
  // Later starts are answered once the window is on the screen: the
  // hand-over module and Qt Network stay out of the way of its first
  // appearance, and a start in between waits for the answer.
  window.AfterShown([&window, &instance] {
    if (instance.Listen([&window] { platform::RestoreOrRaise(&window); })) return;
    std::cerr << "zx_305: cannot listen for later starts at " << instance.SocketPath();
    if (!instance.HandOverProblem().empty()) std::cerr << ": " << instance.HandOverProblem();
    std::cerr << "\n";
  });
  const int code = platform::RunMessageLoop();
  platform::InstallAccelerators(nullptr, nullptr);
  return code;
}

}  // namespace mainwindow
