// The main window: a small fixed-size window holding the month calendar,
// the toolbar and the two scroll bars that choose the month and year. It
// owns the program's commands (toolbar, extended system menu, function
// keys), keeps the calendar current with a one-second timer, and shows
// the date, time and moon in its icon while minimized.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calendar/month_layout.h"
#include "calendar/month_phases.h"
#include "mainwindow/calendar_mouse_rules.h"
#include "mainwindow/app_state.h"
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
struct ScrollOutcome;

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

  // The calendar view. What the engine gives is computed when what it
  // depends on changes, never while painting: the month's layout and
  // phases by ShowDisplayedMonth, today's event by RecomputeDayEvent, a
  // pressed or keyboard day's figures by ComputeSelectedDay, the next
  // phases by NextPhasesText, the moon icon's plan by RefreshIcon; the
  // Draw functions only draw them.
  struct SelectedDayFigures {
    int Difference = 0;  // days from today to the selected day
    DayRiseSet Body;     // the selected body's rise and set on that day
    std::string Event;   // that day's event text
  };
  SelectedDayFigures ComputeSelectedDay();
  std::string NextPhasesText() const;
  void DrawMonthGrid(platform::DeviceContext& dc);
  void DrawStatusLines(platform::DeviceContext& dc, bool top, bool event, bool sun);
  void DrawSelectedDay(platform::DeviceContext& dc, const SelectedDayFigures& figures, bool event,
                       bool sun);
  void DrawNextPhasesLine(platform::DeviceContext& dc, const std::string& text);
  void DrawMoonIcon(platform::DeviceContext& dc, const MoonIconPlan& plan);
  MoonIconPlan MoonIconPlanNow() const;
  // The window's and the tray's icon: the moon as it is now when the icon
  // shows the moon, else the program icon.
  void RefreshIcon();
  const QImage& MoonIconImage() const;

  // The texts of the three bands as they were drawn last.
  struct BandTexts {
    std::string Top, Sun, Event;
  };
  const BandTexts& LastBandTexts() const { return bands_; }

  // The calendar as a screen reader reads it: the four parts below, the
  // grid's days named "Sunday 3 March 1996, new moon, Mothering Sunday".
  platform::AccessibleView DescribeCalendar();
  static constexpr int kTopBandPart = 0, kGridPart = 1, kSunBandPart = 2, kEventBandPart = 3;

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
  void OnMouseWheel(int notches);  // positive: away from the user
  void OnYearScroll(int code);
  void OnMonthScroll(int code);
  void PressDay();
  // What a press on the selected day does, by the action its keys chose.
  void RunDayAction(DayPressAction action);
  // The calendar keys; false for a key they do not use.
  bool OnCalendarKey(int virtualKey);
  // The keyboard's day becomes `day`: its month on show, its outline and
  // its bands drawn.
  void SelectKeyboardDay(calendar::CalendarDate day);
  // Draws the keyboard's day (outline and bands) when it is in the grid,
  // its figures computed anew.
  void ShowKeyboardDay();
  // Draws the keyboard's day as ShowKeyboardDay last computed it.
  void DrawKeyboardDay(platform::DeviceContext& dc);
  void ClearKeyboardSelection();
  // The screen reader's view of the calendar and the toolbar.
  void InstallAccessibleViews();
  // The names of the grid's 42 days, made once for the month on show.
  const std::vector<std::string>& DayCellNames();
  // Tells the screen reader that the bands changed and, with `dayFocused`,
  // that the keyboard's day is where the user is.
  void TellBandsChanged(bool dayFocused);
  // The keyboard's day becomes the selected date and cell, as a press on it
  // would make it; false when it is not in the grid on show.
  bool SelectKeyboardCell();
  void EndPressAfterDialog();
  void StartTwoDateSelection();
  void ShowRecentPlacesMenu(int x, int y);
  void SwitchToRecentPlace(int entry);
  void DrawBracket(bool erase);
  void DrawBracket(platform::DeviceContext& dc, bool erase);
  // The two-date dialog; false when the user cancelled it.
  bool RunTwoDateDialog();
  // The month the scroll bars show: its layout and, when shown, its
  // phases; the keyboard's day's figures when it has one.
  void ShowDisplayedMonth();
  // The month the scroll bars show becomes the displayed one: its layout
  // and daylight-saving days, the grid redrawn, the companion windows told.
  void FollowScrollBars();
  // What a scroll-bar rule decided: the bars moved, then FollowScrollBars.
  void ApplyScroll(const ScrollOutcome& outcome);

  // Today's figures at the home location.
  void RecomputeTodaySun();
  // Today's event text (AppState::DayEvent), which the event band shows.
  void RecomputeDayEvent();
  std::string DayEventOf(int day, int month, int year) const;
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
  int wheelTurn_ = 0;  // the part of a wheel notch not acted on yet
  int exitCode_ = 0;
  std::unique_ptr<platform::Icon> moonIcon_;
  MoonIconPlan moonIconPlan_{};  // of the last RefreshIcon
  std::unique_ptr<platform::TrayIcon> tray_;
  calendar::MonthGridLayout layout_{};
  calendar::MonthPhases phases_{};  // of the displayed month, when phasesValid_
  bool phasesValid_ = false;
  SelectedDayFigures keyboardDayFigures_;  // of the keyboard's day, when it has one
  std::vector<std::string> cellNames_;  // of the month on show; empty: not made yet
  bool helpMode_ = false;
  void RunHook(Hook hook);
};

}  // namespace mainwindow
