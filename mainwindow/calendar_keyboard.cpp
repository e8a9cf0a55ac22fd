// The calendar without the mouse: the arrows, Page Up and Page Down (with
// Ctrl, the year) and Home move a selected day, outlined as a pressed day
// is and shown in the bands; Enter, Shift+Enter and Alt+Enter do on it
// what a Ctrl, Shift or Alt press does.
#include "mainwindow/calendar_key_rules.h"
#include "mainwindow/calendar_view.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/key_state.h"
#include "platform/virtual_keys.h"

namespace mainwindow {

namespace {

bool KeyDown(int key) { return platform::GetKeyState(key) < 0; }

}  // namespace

bool CalendarView::OnCalendarKey(int virtualKey) {
  const CalendarKey key = CalendarKeyOf(virtualKey, KeyDown(platform::VK_MENU),
                                        KeyDown(platform::VK_CONTROL), KeyDown(platform::VK_SHIFT));
  if (key == CalendarKey::kNone || platform::IsIconic(&window_)) return false;
  // In context help a calendar key answers as a press on the calendar does.
  if (window_.HelpMode()) {
    window_.ShowHelpTopic(kMainWindowHelpTopic);
    return true;
  }
  CalendarState& c = state_.Calendar;
  // A press in progress keeps the calendar as it is.
  if (c.CalendarButtonDown) return true;
  const calendar::CalendarDate today = calendar::DateOf(state_.Run.Today);
  const calendar::CalendarDate from =
      c.KeyboardSelection ? c.KeyboardDay
                          : FirstKeyboardDay(c.DisplayedMonth, c.DisplayedYear, today);
  if (MovesSelection(key)) {
    SelectKeyboardDay(MovedSelection(key, from, today));
    return true;
  }
  if (!c.KeyboardSelection) SelectKeyboardDay(from);
  if (!SelectKeyboardCell()) return true;
  // A press on the day, which the dialog it opens ends.
  c.CalendarHit = PressTarget::kDay;
  c.CalendarButtonDown = true;
  switch (key) {
    case CalendarKey::kAstronomicalData: RunDayAction(DayPressAction::kAstronomicalData); break;
    case CalendarKey::kOnThisDay: RunDayAction(DayPressAction::kOnThisDay); break;
    default:
      RunDayAction(c.TwoDateStartSet ? DayPressAction::kStatistics
                                     : DayPressAction::kStartTwoDateSelection);
      break;
  }
  // The dialog ended the press and the bands show today again: the
  // keyboard's day comes back.
  c.CalendarButtonDown = false;
  if (c.KeyboardSelection) ShowKeyboardDay();
  return true;
}

bool CalendarView::SelectKeyboardCell() {
  CalendarState& c = state_.Calendar;
  const GridCell cell =
      CellOfDay(c.KeyboardDay, c.DisplayedMonth, c.DisplayedYear, layout_.FirstWeekday);
  if (cell.Row == 0) return false;
  c.SelectedDate = c.KeyboardDay;
  c.SelectedColumn = cell.Column;
  c.SelectedRow = cell.Row;
  return true;
}

void CalendarView::SelectKeyboardDay(calendar::CalendarDate day) {
  CalendarState& c = state_.Calendar;
  if (c.KeyboardSelection && SelectKeyboardCell()) DrawBracket(true);
  c.KeyboardSelection = true;
  c.KeyboardDay = day;
  if (day.Month != c.DisplayedMonth || day.Year != c.DisplayedYear) {
    window_.YearBar()->SetPosition(day.Year);
    window_.MonthBar()->SetPosition(day.Month);
    FollowScrollBars();  // draws the day too
    return;
  }
  ShowKeyboardDay();
}

void CalendarView::ShowKeyboardDay() {
  CalendarState& c = state_.Calendar;
  if (c.CalendarButtonDown) return;
  if (!SelectKeyboardCell()) {
    // The scroll bars turned the day out of the grid: today's bands again.
    c.KeyboardSelection = false;
    if (auto dc = platform::GetDC(&window_)) DrawStatusLines(*dc, true, true, true);
    return;
  }
  c.SelectedBody = 1;
  keyboardDayFigures_ = ComputeSelectedDay();
  if (auto dc = platform::GetDC(&window_)) DrawKeyboardDay(*dc);
  TellBandsChanged(true);
}

void CalendarView::DrawKeyboardDay(platform::DeviceContext& dc) {
  if (state_.Calendar.CalendarButtonDown) return;
  DrawBracket(dc, false);
  DrawSelectedDay(dc, keyboardDayFigures_, true, true);
}

void CalendarView::ClearKeyboardSelection() {
  CalendarState& c = state_.Calendar;
  if (!c.KeyboardSelection) return;
  if (SelectKeyboardCell()) DrawBracket(true);
  c.KeyboardSelection = false;
  if (auto dc = platform::GetDC(&window_)) DrawStatusLines(*dc, true, true, true);
  TellBandsChanged(false);
}

}  // namespace mainwindow
