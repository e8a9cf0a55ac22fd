// The main window: a small fixed-size window holding the month calendar
// (CalendarView), the toolbar and the two scroll bars that choose the
// month and year. It runs the program's commands (toolbar, extended system
// menu, function keys), keeps the calendar current with a one-second
// timer, and shows the date, time and moon in its icon while minimized.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/app_state.h"
#include "mainwindow/window_arrangement.h"
#include "mainwindow/calendar_view.h"
#include "mainwindow/minimized_display.h"
#include "platform/window.h"

class QImage;

namespace platform {
struct AccessibleView;
class Menu;
class TrayIcon;
struct Icon;
class ScrollBarControl;
}

namespace mainwindow {

class Toolbar;

// The window's fixed geometry.
inline constexpr int kMainWindowWidth = 287;
inline constexpr int kMainWindowHeight = 261;
inline constexpr int kYearScrollBarId = 100;
inline constexpr int kMonthScrollBarId = 101;
inline constexpr int kTimerId = 1;
inline constexpr int kTimerPeriodMs = 1000;
// The help topic of the main window itself: its caption, calendar and bands.
inline constexpr int kMainWindowHelpTopic = 1011;

class MainWindow : public platform::Window {
 public:
  explicit MainWindow(AppState& state);
  ~MainWindow() override;

  void SetupWindow() override;
  bool CanClose() override;
  void Paint(platform::DeviceContext& dc, bool erase, const platform::RECT& paintRect) override;

  // False when the engine library could not be loaded at set-up; the
  // program then tells the user and ends.
  bool EngineLoaded() const { return state_.Engine.IsLoaded(); }

  // Operations other parts of the program use.
  void SetToolbarButtonEnabled(int command, bool enabled);
  void UpdateIconTitle(int second);
  void ArrangeWindows();
  // Where Arrange windows puts the main window and its companions: the
  // screen's arrangement, or, where the window manager ignores moves of a
  // window on the screen, the same about the main window where it stands.
  Arrangement WindowArrangement();
  // Runs a command as if it came from the toolbar or the menu: its
  // function in the application's command table.
  void RunCommand(int command);
  // Tells the user that the settings file could not be rewritten.
  void ReportSettingsNotSaved();

  // Context help: while it is on, the next command, menu item or press on
  // the calendar shows its help topic instead of acting.
  bool HelpMode() const { return helpMode_; }
  void EnterHelpMode();
  void LeaveHelpMode();
  // Leaves help mode and shows help topic `topic`.
  void ShowHelpTopic(int topic);
  // The help window at its index.
  void ShowHelpIndex();

  // The commands and hooks come from the application's command table
  // (`AppState::Commands`).
  using CommandHandler = mainwindow::CommandHandler;
  using Hook = mainwindow::Hook;
  // After the home place changed: today's event and sun, the displayed
  // year's daylight-saving days, the companion windows (kPlaceChanged), and
  // the window or its icon title redrawn.
  void RefreshAfterPlaceChange();
  // After the preferences changed: today's sun and event, always on top
  // and its check mark, the icon, the window and the companion windows
  // (kPlaceChanged).
  void RefreshAfterSettingsChange();
  // Tells the user and ends the program (exit code 1).
  void EndWithFatalMessage(std::string_view text, std::string_view caption);

  // The window's and the tray's icon: the moon as it is now when the icon
  // shows the moon, else the program icon.
  void RefreshIcon();
  // Runs `work` in the message loop once the window is on the screen
  // (posted after it, as the tray icon is): what a start leaves until its
  // window shows.
  void AfterShown(std::function<void()> work);
  // The tray icon, once the window has been on the screen.
  const platform::TrayIcon* Tray() const { return tray_.get(); }
  const QImage& MoonIconImage() const;

  // The month calendar the window holds.
  CalendarView& Calendar() { return calendar_; }
  const CalendarView& Calendar() const { return calendar_; }

  // Runs what the command table gives for `hook`.
  void RunHook(Hook hook);
  // The displayed year's daylight-saving days, for the country set.
  void RecomputeDaylightSavingDays();

  AppState& State() { return state_; }
  platform::Menu* SystemMenu() const { return systemMenu_; }
  Toolbar* ToolbarWindow() const { return toolbar_.get(); }
  platform::ScrollBarControl* YearBar() const { return yearBar_.get(); }
  platform::ScrollBarControl* MonthBar() const { return monthBar_.get(); }

 private:
  // Set-up and the system menu.
  void BuildSystemMenu();
  // The keys, cursor and menu idle message of context help.
  void InstallHelpMode();
  void LoadEngine();
  void SetTopmost(bool topmost);
  // Tells the user, once in the run, when the home place's clock keeps its
  // listed zone and country's rule instead of its tz zone.
  void TellClockFallback();
  // Makes the tray icon (once the window is on the screen).
  void ShowTrayIcon();

  // Messages.
  void OnTimer();
  void OnSize(platform::Message& message);
  void OnSysCommand(platform::Message& message);
  void OnDestroy();
  void ToggleAlwaysOnTop();
  void OnDateChange();
  void SwitchToRecentPlace(int entry);
  // The screen reader's view of the calendar and the toolbar.
  void InstallAccessibleViews();

  // Today's figures at the home location.
  void RecomputeTodaySun();
  // Today's event text (AppState::DayEvent), which the event band shows.
  void RecomputeDayEvent();
  // The moon icon's picture for the clock's present minute.
  MoonIconPlan MoonIconPlanNow() const;
  platform::LocalDateTime Now() const;

  AppState& state_;
  // The children the main window owns; they go with it.
  std::unique_ptr<Toolbar> toolbar_;
  std::unique_ptr<platform::ScrollBarControl> yearBar_;
  std::unique_ptr<platform::ScrollBarControl> monthBar_;
  CalendarView calendar_;
  platform::Menu* systemMenu_ = nullptr;
  int homeX_ = 0, homeY_ = 0;
  int exitCode_ = 0;
  std::unique_ptr<platform::Icon> moonIcon_;
  MoonIconPlan moonIconPlan_{};  // of the last RefreshIcon
  std::unique_ptr<platform::TrayIcon> tray_;
  std::vector<std::function<void()>> afterShown_;
  bool helpMode_ = false;
};

}  // namespace mainwindow
