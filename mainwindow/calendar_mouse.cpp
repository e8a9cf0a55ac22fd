// Mouse and scroll bars on the calendar: pressing a day shows its
// information while the button is held; modifier keys turn the press into
// other commands; the bands open the next phases, the recent places and the
// moon data; the right button returns to today's month.
#include <cstdlib>

#include "calendar/daylight_saving_rules.h"
#include "calendar/month_phases.h"
#include "location/recent_places_menu.h"
#include "location/user_city_file.h"
#include "mainwindow/calendar_mouse_rules.h"
#include "mainwindow/calendar_view.h"
#include "platform/controls.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/scroll_rules.h"
#include "mainwindow/two_date_dialog.h"
#include "mainwindow/two_date_text.h"
#include "platform/accessible_view.h"
#include "platform/gdi_objects.h"
#include "platform/key_state.h"
#include "platform/menus.h"
#include "platform/message_box.h"
#include "platform/virtual_keys.h"
#include "resources/string_table.h"

namespace mainwindow {

namespace {

// The high bit of the key state, which makes the value negative, means the key is down; the low
// bit is only the toggle state.
bool KeyDown(int key) { return platform::GetKeyState(key) < 0; }

}  // namespace

// Reads the start day from TwoDateStart, so that must be set first. The result decides whether
// StartTwoDateSelection keeps the start day.
bool CalendarView::RunTwoDateDialog() {
  const calendar::CalendarDate d = state_.Calendar.TwoDateStart;
  const std::string text = TwoDateText(state_.Engine, state_.Settings, d.Day, d.Month, d.Year);
  return ShowTwoDateDialog(&window_, text);
}

void CalendarView::OnLeftButtonDown(int x, int y) {
  if (window_.HelpMode()) {
    window_.ShowHelpTopic(kMainWindowHelpTopic);
    return;
  }
  CalendarState& c = state_.Calendar;
  if (c.CalendarButtonDown) return;
  // The mouse takes over from the keyboard's selection.
  if (c.KeyboardSelection) ClearKeyboardSelection();
  // From here until the press ends, further presses are ignored and the keyboard's day is not
  // drawn. Each path below must either clear the flag or leave it for OnLeftButtonUp.
  c.CalendarButtonDown = true;
  const CalendarHit hit = HitTestCalendar(x, y, c.DisplayedMonth, c.DisplayedYear);
  switch (hit.Kind) {
    case HitKind::kTopBand:
      c.CalendarHit = PressTarget::kTopBand;
      if (auto dc = platform::GetDC(&window_)) DrawNextPhasesLine(*dc, NextPhasesText());
      // The press stays open, so the next phases stay in view until the button is released.
      return;
    case HitKind::kOutside:
      c.CalendarHit = PressTarget::kOutside;
      switch (OutsidePressTarget(y)) {
        case OutsidePress::kSunBand:
          ShowRecentPlacesMenu(x, y);
          // The press ends here and in the next case once the call returns, so the next press is
          // taken even if no release reaches the calendar.
          c.CalendarButtonDown = false;
          break;
        case OutsidePress::kEventBand:
          window_.RunHook(Hook::kMoonData);
          c.CalendarButtonDown = false;
          break;
        case OutsidePress::kNothing:
          break;
      }
      return;
    case HitKind::kDay:
      break;
  }
  c.CalendarHit = PressTarget::kDay;
  // Filled in only after ClearKeyboardSelection, which puts the keyboard's day into these same
  // fields to erase its outline. DrawBracket reads the column and row, so they must be in place
  // before it.
  c.SelectedDate = {hit.Date.Day, hit.Date.Month, hit.Date.Year};
  c.SelectedColumn = hit.Column;
  c.SelectedRow = hit.Row;
  DrawBracket(false);
  PressDay();
}

void CalendarView::PressDay() {
  RunDayAction(DayPressActionFor(KeyDown(platform::VK_MENU), KeyDown(platform::VK_CONTROL),
                                 KeyDown(platform::VK_SHIFT)));
}

// Carries out a press on the selected day, for the mouse through PressDay and for the Enter keys
// through OnCalendarKey. Both set the selected day and CalendarButtonDown first. The actions that
// open something end the press themselves; the rise and set figures stay until the release.
void CalendarView::RunDayAction(DayPressAction action) {
  CalendarState& c = state_.Calendar;
  switch (action) {
    case DayPressAction::kStartTwoDateSelection:
      StartTwoDateSelection();
      // StartTwoDateSelection has already cleared the flag, so this finds no press left to end.
      EndPressAfterDialog();
      break;
    case DayPressAction::kStatistics:
      window_.RunHook(Hook::kStatistics);
      EndPressAfterDialog();
      break;
    case DayPressAction::kAstronomicalData:
    case DayPressAction::kOnThisDay:
      window_.RunCommand(action == DayPressAction::kAstronomicalData ? kCmdAstroData : kCmdOnThisDay);
      EndPressAfterDialog();
      break;
    case DayPressAction::kMoonRiseAndSet:
    case DayPressAction::kSunRiseAndSet: {
      c.SelectedBody = action == DayPressAction::kSunRiseAndSet ? 1 : 0;  // 1 sun, 0 moon
      // ComputeSelectedDay takes no arguments, so the selected date and body are put into the
      // state before it is called.
      const SelectedDayFigures figures = ComputeSelectedDay();
      if (auto dc = platform::GetDC(&window_)) DrawSelectedDay(*dc, figures, true, true);
      break;
    }
  }
}

void CalendarView::EndPressAfterDialog() {
  // The modal dialog a modified press opens takes the button's release
  // away from the calendar: the press ends with the dialog, so that the
  // calendar shows today again and takes the next press.
  if (state_.Calendar.CalendarButtonDown) OnLeftButtonUp();
}

void CalendarView::DrawBracket(bool erase) {
  if (auto dc = platform::GetDC(&window_)) DrawBracket(*dc, erase);
}

// Erasing draws the same lines again in white. It must therefore come before SelectedColumn and
// SelectedRow change, or the old outline stays on the screen.
void CalendarView::DrawBracket(platform::DeviceContext& dc, bool erase) {
  const CalendarState& c = state_.Calendar;
  const SelectionBracket b = SelectionBracketAt(c.SelectedColumn, c.SelectedRow);
  platform::GdiObject* oldPen =
      dc.SelectObject(platform::StockPen(erase ? platform::WHITE_PEN : platform::BLACK_PEN));
  auto polyline = [&](const auto& points) {
    std::vector<platform::POINT> p;
    for (const Point& q : points) p.push_back({q.X, q.Y});
    dc.Polyline(p.data(), static_cast<int>(p.size()));
  };
  polyline(b.Top);
  polyline(b.RightAndBottom);
  polyline(b.LeftTop);
  // The device context gets its earlier pen back, so that later drawing on it does not use the
  // black or white one.
  dc.SelectObject(oldPen);
}

// Ends a press, whether by a real release, by the pointer leaving or by a dialog closing. The flag
// makes a second call harmless: after the pointer has left, the release itself does nothing.
void CalendarView::OnLeftButtonUp() {
  CalendarState& c = state_.Calendar;
  if (!c.CalendarButtonDown) return;
  // Cleared before the returns below, so the press is over even when there is nothing to redraw or
  // no device context.
  c.CalendarButtonDown = false;
  if (c.CalendarHit == PressTarget::kOutside || c.CalendarHit == PressTarget::kNone) return;
  const auto& today = state_.Run.Today;
  const bool dayHit = c.CalendarHit == PressTarget::kDay;
  auto dc = platform::GetDC(&window_);
  if (!dc) return;
  if (dayHit && c.SelectedDate.Day == today.Day && c.SelectedDate.Month == today.Month &&
      c.SelectedDate.Year == today.Year) {
    DrawBracket(true);
    DrawStatusLines(*dc, true, true, true);
    return;
  }
  if (dayHit) DrawBracket(true);
  // After a day press all three flags are true and everything is drawn again. A press on the top
  // band replaced only the next phases line, so only the second flag is set.
  DrawStatusLines(*dc, dayHit, true, dayHit);
}

void CalendarView::OnMouseMove(int x, int y) {
  // Dragging off the calendar counts as a release, so the day's figures do not stay on show if the
  // button comes up elsewhere.
  if (state_.Calendar.CalendarButtonDown && PointerLeavesCalendar(x, y)) OnLeftButtonUp();
}

// Brings the calendar into line with the scroll bars, which the callers move first. The month is
// settled before the grid is drawn, and the keyboard's day comes after the grid because its
// outline lies on top. If that day is not in the new grid, ShowKeyboardDay drops the selection.
void CalendarView::FollowScrollBars() {
  ShowDisplayedMonth();
  window_.RecomputeDaylightSavingDays();
  if (auto dc = platform::GetDC(&window_)) DrawMonthGrid(*dc);
  platform::NotifyAccessiblePart(&window_, kGridPart);
  if (state_.Calendar.KeyboardSelection) ShowKeyboardDay();
  window_.RunHook(Hook::kMonthChanged);
}

void CalendarView::OnRightButtonDown() {
  CalendarState& c = state_.Calendar;
  const auto& today = state_.Run.Today;
  // With today's month already on show there is nothing to go back to, so the click opens the
  // preferences instead.
  if (c.DisplayedMonth == today.Month && c.DisplayedYear == today.Year) {
    window_.RunCommand(kCmdPreferences);
    return;
  }
  window_.YearBar()->SetPosition(today.Year);
  window_.MonthBar()->SetPosition(today.Month);
  FollowScrollBars();
}

void CalendarView::OnYearScroll(int code) {
  // A scroll ends help mode and scrolls as ever.
  if (window_.HelpMode()) window_.LeaveHelpMode();
  const CalendarState& c = state_.Calendar;
  // The rule gets the month on show as well as the bars' present positions, because the two can
  // differ until FollowScrollBars has run.
  ApplyScroll(YearScrollRule(static_cast<ScrollCode>(code), {c.DisplayedMonth, c.DisplayedYear},
                             {window_.MonthBar()->GetPosition(), window_.YearBar()->GetPosition()}));
}

void CalendarView::OnMonthScroll(int code) {
  // A scroll ends help mode and scrolls as ever.
  if (window_.HelpMode()) window_.LeaveHelpMode();
  const CalendarState& c = state_.Calendar;
  ApplyScroll(MonthScrollRule(static_cast<ScrollCode>(code), {c.DisplayedMonth, c.DisplayedYear},
                              {window_.MonthBar()->GetPosition(), window_.YearBar()->GetPosition()}));
}

void CalendarView::ApplyScroll(const ScrollOutcome& outcome) {
  // An outcome that is not handled leaves the bars, the grid and the focus alone.
  if (!outcome.Handled) return;
  if (outcome.SetMonthBar) window_.MonthBar()->SetPosition(*outcome.SetMonthBar);
  // One outcome can move both bars. Both are set before FollowScrollBars, so the month is drawn
  // once and no month in between appears.
  if (outcome.YearBarDelta != 0) window_.YearBar()->DeltaPos(outcome.YearBarDelta);
  FollowScrollBars();
  // Gives the keyboard back to the main window, where the calendar keys are answered.
  platform::SetFocus(&window_);
}

void CalendarView::ShowRecentPlacesMenu(int x, int y) {
  const platform::LocalDateTime now = state_.ClockInUse().Now();
  const calendar::ClockReading reading = platform::ReadingOf(now);
  const location::RecentPlacesMenu menu = location::BuildRecentPlacesMenu(
      platform::ActiveStringTable(), state_.Settings, state_.Home, reading, state_.Engine);
  // A failure with the user's city file ends in the fatal message, and no menu is shown.
  if (!menu.userCityFileFailure.empty()) {
    window_.EndWithFatalMessage(menu.userCityFileFailure, location::kUserCityFileMissing.caption);
    return;
  }
  auto popup = platform::CreatePopupMenu();
  for (const location::RecentPlaceItem& item : menu.items) {
    platform::AppendMenu(popup.get(), platform::MF_STRING, item.commandId, item.text);
  }
  platform::POINT at{x, y};
  // The press comes in client coordinates, but a popup menu is placed in screen coordinates.
  platform::ClientToScreen(&window_, &at);
  platform::TrackPopupMenu(popup.get(), platform::TPM_LEFTBUTTON, at.x, at.y, &window_);
}

void CalendarView::StartTwoDateSelection() {
  CalendarState& c = state_.Calendar;
  c.TwoDateStart = c.SelectedDate;
  c.TwoDateStartWeekday = calendar::WeekdayOfGridColumn(c.SelectedColumn);
  // Set before the dialog opens and taken back if it returns false. While it stays set, Alt+Enter
  // runs the statistics instead of starting a new count.
  c.TwoDateStartSet = true;
  platform::MessageBeep(platform::MB_ICONEXCLAMATION);
  if (!RunTwoDateDialog()) c.TwoDateStartSet = false;
  // The button's release went to the dialog: the press ends here, so the
  // next press (the end day) is taken at once.
  DrawBracket(true);
  c.CalendarButtonDown = false;
  c.CalendarHit = PressTarget::kNone;
}

void CalendarView::OnWheelTurn(int delta) {
  wheelTurn_ += delta;
  const int notches = wheelTurn_ / platform::WHEEL_DELTA;
  // Keeps the part of a turn that is less than a notch. With 120 to a notch, three turns of 50
  // give one notch and leave 30. Division rounds towards zero, so -150 gives -1 and leaves -30.
  wheelTurn_ -= notches * platform::WHEEL_DELTA;
  if (notches != 0) OnMouseWheel(notches);
}

void CalendarView::OnMouseWheel(int notches) {
  // One month a notch, as the month bar's arrows step it: the bar moves
  // first, then its rule decides (crossing year ends, stopping at the
  // ends of the calendar).
  const int step = notches > 0 ? -1 : 1;
  for (int n = 0; n < std::abs(notches); ++n) {
    // OnMonthScroll hands the bar's position to the rule, so the bar has to move before the call.
    // Each notch goes through the rule separately, so a fast turn is checked at every month on the
    // way.
    window_.MonthBar()->DeltaPos(step);
    OnMonthScroll(step < 0 ? platform::SB_LINEUP : platform::SB_LINEDOWN);
  }
}

}  // namespace mainwindow
