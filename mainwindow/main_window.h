// The main window: a small fixed-size window holding the month calendar,
// the toolbar and the two scroll bars that choose the month and year. It
// owns the program's commands (toolbar, extended system menu, function
// keys), keeps the calendar current with a one-second timer, and shows
// the date, time and moon in its icon while minimized.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "calendar/month_layout.h"
#include "calendar/month_phases.h"
#include "mainwindow/app_state.h"
#include "platform/window.h"

class QImage;

namespace platform {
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
  // Runs a command as if it came from the toolbar or the menu.
  void RunCommand(int command);

  // Commands whose windows and dialogs live elsewhere in the program
  // register here; an unregistered command does nothing.
  using CommandHandler = std::function<void(MainWindow&)>;
  static void RegisterCommand(int command, CommandHandler handler);

  // Other moments the rest of the program takes part in.
  enum class Hook {
    kAbout,            // the About box (system menu)
    kWelcome,          // the first start's greeting
    kRestartWindows,   // system menu: end and restart the desktop session
    kExitWindows,      // system menu: end the desktop session
    kHourlyChime,      // a new hour began with the chime on
    kDateChanged,      // the companion windows follow a new date
    kWindowsArranged,  // the companion windows take their arranged places
    kMonthChanged,     // the displayed month changed (companion windows redraw)
    kPlaceChanged,     // the home place changed (companion windows recompute)
    kMoonData,         // a press on the event band: the moon now
    kStatistics,       // an Alt press on a day: the counts between two dates
  };
  static void RegisterHook(Hook hook, CommandHandler handler);

  // The calendar view.
  void DrawMonthGrid(platform::DeviceContext& dc);
  void DrawStatusLines(platform::DeviceContext& dc, bool top, bool event, bool sun);
  void DrawSelectedDay(platform::DeviceContext& dc, bool event, bool sun);
  void DrawNextPhasesLine(platform::DeviceContext& dc);
  void DrawMoonIcon(platform::DeviceContext& dc);
  // The window's and the tray's icon: the moon as it is now when the icon
  // shows the moon, else the program icon.
  void RefreshIcon();
  const QImage& MoonIconImage() const;

  // The texts of the three bands as they were drawn last.
  struct BandTexts {
    std::string Top, Sun, Event;
  };
  const BandTexts& LastBandTexts() const { return bands_; }

  AppState& State() { return state_; }
  platform::Menu* SystemMenu() const { return systemMenu_; }
  Toolbar* ToolbarWindow() const { return toolbar_.get(); }
  platform::ScrollBarControl* YearBar() const { return yearBar_.get(); }
  platform::ScrollBarControl* MonthBar() const { return monthBar_.get(); }

 private:
  // Set-up and the system menu.
  void BuildSystemMenu();
  void LoadEngine();
  void SetTopmost(bool topmost);

  // Messages.
  void OnTimer();
  void OnSize(platform::Message& message);
  void OnSysCommand(platform::Message& message);
  void OnDestroy();
  void ToggleAlwaysOnTop();
  void OnDateChange();

  // The calendar's mouse and scroll bars.
  void OnLeftButtonDown(int x, int y);
  void OnLeftButtonUp();
  void OnMouseMove(int x, int y);
  void OnRightButtonDown();
  void OnYearScroll(int code);
  void OnMonthScroll(int code);
  void PressDay();
  void StartTwoDateSelection();
  void ShowRecentPlacesMenu(int x, int y);
  void SwitchToRecentPlace(int entry);
  void DrawBracket(bool erase);
  // The two-date dialog; false when the user cancelled it.
  bool RunTwoDateDialog();
  // Tells the user and ends the program (exit code 1).
  void EndWithFatalMessage(std::string_view text, std::string_view caption);
  // Tells the user that the settings file could not be rewritten.
  void ReportSettingsNotSaved();
  void ShowDisplayedMonth();

  // Today's figures at the home location.
  void RecomputeTodaySun();
  void RecomputeDayEvent(int day, int month, int year);
  void RecomputeDaylightSavingDays();
  platform::LocalDateTime Now() const;

  AppState& state_;
  BandTexts bands_;
  // The children the main window owns; they go with it.
  std::unique_ptr<Toolbar> toolbar_;
  std::unique_ptr<platform::ScrollBarControl> yearBar_;
  std::unique_ptr<platform::ScrollBarControl> monthBar_;
  platform::Menu* systemMenu_ = nullptr;
  int homeX_ = 0, homeY_ = 0;
  int exitCode_ = 0;
  std::unique_ptr<platform::Icon> moonIcon_;
  std::unique_ptr<platform::TrayIcon> tray_;
  calendar::MonthGridLayout layout_{};
  calendar::MonthPhases phases_{};  // of the displayed month, when phasesValid_
  bool phasesValid_ = false;
  void RunHook(Hook hook);
  static std::map<int, CommandHandler>& LaterCommands();
  static std::map<Hook, CommandHandler>& Hooks();
};

}  // namespace mainwindow
