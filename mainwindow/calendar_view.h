// The month calendar inside the main window: the grid with today,
// weekends, week numbers and moon-phase marks, the three status bands, the
// mouse and the keys on them, and what a screen reader is told of them.
// The main window owns it, with the scroll bars it follows, and hands it
// its paints, presses and calendar keys.
#pragma once

#include <string>
#include <vector>

#include "model/calendar_date.h"
#include "calendar/month_layout.h"
#include "calendar/month_phases.h"
#include "mainwindow/calendar_mouse_rules.h"
#include "mainwindow/day_figures.h"

namespace platform {
struct AccessibleView;
class DeviceContext;
}

namespace mainwindow {

class MainWindow;
struct AppState;
struct ScrollOutcome;

class CalendarView {
 public:
  CalendarView(MainWindow& window, AppState& state);

  // The month the scroll bars show becomes the view's: its layout and,
  // when shown, its phases; the keyboard's day's figures when it has one.
  // Called when the scroll bars, today, the place or the settings change:
  // what the engine gives is computed here, never while painting.
  void ShowDisplayedMonth();

  // The paint: the bands, the grid and the keyboard's day, drawn from what
  // was computed last.
  void Draw(platform::DeviceContext& dc);
  // Today's bands: the date and time, the event and the sun, as chosen.
  void DrawStatusLines(platform::DeviceContext& dc, bool top, bool event, bool sun);

  // The mouse and the scroll bars.
  void OnLeftButtonDown(int x, int y);
  void OnLeftButtonUp();
  void OnMouseMove(int x, int y);
  void OnRightButtonDown();
  // A turn of the wheel in its own units (WHEEL_DELTA a notch).
  void OnWheelTurn(int delta);
  void OnYearScroll(int code);
  void OnMonthScroll(int code);

  // The calendar keys; false for a key they do not use.
  bool OnCalendarKey(int virtualKey);
  // Esc: the keyboard's day is let go and today's bands come back.
  void ClearKeyboardSelection();

  // The texts of the three bands as they were drawn last.
  struct BandTexts {
    std::string Top, Sun, Event;
  };
  const BandTexts& LastBandTexts() const { return bands_; }

  // The calendar as a screen reader reads it: the four parts below, the
  // grid's days named "Sunday 3 March 1996, new moon, Mothering Sunday".
  platform::AccessibleView DescribeCalendar();
  static constexpr int kTopBandPart = 0, kGridPart = 1, kSunBandPart = 2, kEventBandPart = 3;

 private:
  // A pressed or keyboard day's figures, computed before they are drawn.
  struct SelectedDayFigures {
    int Difference = 0;  // days from today to the selected day
    DayRiseSet Body;     // the selected body's rise and set on that day
    std::string Event;   // that day's event text
  };
  SelectedDayFigures ComputeSelectedDay();
  std::string NextPhasesText() const;

  void DrawMonthGrid(platform::DeviceContext& dc);
  void DrawSelectedDay(platform::DeviceContext& dc, const SelectedDayFigures& figures, bool event,
                       bool sun);
  void DrawNextPhasesLine(platform::DeviceContext& dc, const std::string& text);
  void DrawBracket(bool erase);
  void DrawBracket(platform::DeviceContext& dc, bool erase);

  void OnMouseWheel(int notches);  // positive: away from the user
  void PressDay();
  // What a press on the selected day does, by the action its keys chose.
  void RunDayAction(DayPressAction action);
  void EndPressAfterDialog();
  void StartTwoDateSelection();
  // The two-date dialog; false when the user cancelled it.
  bool RunTwoDateDialog();
  void ShowRecentPlacesMenu(int x, int y);
  // The month the scroll bars show becomes the displayed one: its layout
  // and daylight-saving days, the grid redrawn, the companion windows told.
  void FollowScrollBars();
  // What a scroll-bar rule decided: the bars moved, then FollowScrollBars.
  void ApplyScroll(const ScrollOutcome& outcome);

  // The keyboard's day becomes `day`: its month on show, its outline and
  // its bands drawn.
  void SelectKeyboardDay(calendar::CalendarDate day);
  // Draws the keyboard's day (outline and bands) when it is in the grid,
  // its figures computed anew.
  void ShowKeyboardDay();
  // Draws the keyboard's day as ShowKeyboardDay last computed it.
  void DrawKeyboardDay(platform::DeviceContext& dc);
  // The keyboard's day becomes the selected date and cell, as a press on it
  // would make it; false when it is not in the grid on show.
  bool SelectKeyboardCell();

  // The names of the grid's 42 days, made once for the month on show.
  const std::vector<std::string>& DayCellNames();
  // Tells the screen reader that the bands changed and, with `dayFocused`,
  // that the keyboard's day is where the user is.
  void TellBandsChanged(bool dayFocused);

  MainWindow& window_;
  AppState& state_;
  BandTexts bands_;
  calendar::MonthGridLayout layout_{};
  calendar::MonthPhases phases_{};  // of the displayed month, when phasesValid_
  bool phasesValid_ = false;
  SelectedDayFigures keyboardDayFigures_;  // of the keyboard's day, when it has one
  std::vector<std::string> cellNames_;     // of the month on show; empty: not made yet
  int wheelTurn_ = 0;                      // the part of a wheel notch not acted on yet
};

}  // namespace mainwindow
