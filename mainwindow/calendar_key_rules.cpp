/*
 * Turns a key press into a date and a date into a place in the month grid, by plain calculation
 * without touching the window or any stored state. A virtual key first becomes a CalendarKey;
 * MovesSelection then tells whether it changes the selected day or acts on it. For a moving key,
 * MovedSelection works out the new date and refuses one outside the calendar's years. CellOfDay
 * finds the column and row of a date, and its row 0 tells the caller that there is nothing to
 * outline.
 */
#include "mainwindow/calendar_key_rules.h"

#include <algorithm>
#include <chrono>

#include "calendar/date_helpers.h"
#include "mainwindow/calendar_geometry.h"
#include "mainwindow/scroll_rules.h"
#include "platform/virtual_keys.h"

namespace mainwindow {

namespace {

using calendar::CalendarDate;

bool InCalendar(const CalendarDate& d) {
  return d.Year >= kFirstCalendarYear && d.Year <= kLastCalendarYear;
}

// Goes through a count of days, so month ends, year ends and leap days carry over: 28 February
// 2024 plus 7 is 6 March 2024. The date given must have a real month.
CalendarDate AddDays(CalendarDate d, int days) {
  using namespace std::chrono;
  const year_month_day start{year{d.Year}, month{static_cast<unsigned>(d.Month)},
                             day{static_cast<unsigned>(d.Day)}};
  const year_month_day moved{sys_days{start} + std::chrono::days{days}};
  return {static_cast<int>(static_cast<unsigned>(moved.day())),
          static_cast<int>(static_cast<unsigned>(moved.month())), static_cast<int>(moved.year())};
}

CalendarDate AddMonths(CalendarDate d, int months) {
  // Counting months from 0 makes the year carry by itself: January 2024 less one month is 24287,
  // which gives remainder 11, December, and quotient 2023.
  const int index = d.Year * 12 + (d.Month - 1) + months;
  CalendarDate moved{0, index % 12 + 1, index / 12};
  // 31 January 2023 plus one month becomes 28 February. The old day is not remembered, so a month
  // back from there is 28 January.
  moved.Day = std::min(d.Day, calendar::DaysInMonth(moved.Month, moved.Year));
  return moved;
}

// Months before the first of `month` of `year`, counted from January 1753.
int MonthIndex(int month, int year) { return (year - kFirstCalendarYear) * 12 + month - 1; }

}  // namespace

// Alt is tested before Shift, so Alt+Shift+Enter counts as Alt+Enter. Ctrl matters only for the
// page keys; the arrows and Home ignore all three modifiers.
CalendarKey CalendarKeyOf(int virtualKey, bool alt, bool ctrl, bool shift) {
  switch (virtualKey) {
    case platform::VK_LEFT: return CalendarKey::kPreviousDay;
    case platform::VK_RIGHT: return CalendarKey::kNextDay;
    case platform::VK_UP: return CalendarKey::kPreviousWeek;
    case platform::VK_DOWN: return CalendarKey::kNextWeek;
    case platform::VK_PRIOR: return ctrl ? CalendarKey::kPreviousYear : CalendarKey::kPreviousMonth;
    case platform::VK_NEXT: return ctrl ? CalendarKey::kNextYear : CalendarKey::kNextMonth;
    case platform::VK_HOME: return CalendarKey::kToday;
    case platform::VK_RETURN:
      if (alt) return CalendarKey::kTwoDates;
      return shift ? CalendarKey::kOnThisDay : CalendarKey::kAstronomicalData;
    default: return CalendarKey::kNone;
  }
}

bool MovesSelection(CalendarKey key) {
  switch (key) {
    case CalendarKey::kNone:
    case CalendarKey::kAstronomicalData:
    case CalendarKey::kOnThisDay:
    case CalendarKey::kTwoDates:
      return false;
    // A key added to the enumeration counts as a moving key unless it is listed above, and needs
    // its own case in MovedSelection to move anything.
    default:
      return true;
  }
}

CalendarDate MovedSelection(CalendarKey key, CalendarDate selected, CalendarDate today) {
  CalendarDate moved = selected;
  switch (key) {
    case CalendarKey::kPreviousDay: moved = AddDays(selected, -1); break;
    case CalendarKey::kNextDay: moved = AddDays(selected, 1); break;
    case CalendarKey::kPreviousWeek: moved = AddDays(selected, -7); break;
    case CalendarKey::kNextWeek: moved = AddDays(selected, 7); break;
    case CalendarKey::kPreviousMonth: moved = AddMonths(selected, -1); break;
    case CalendarKey::kNextMonth: moved = AddMonths(selected, 1); break;
    case CalendarKey::kPreviousYear: moved = AddMonths(selected, -12); break;
    case CalendarKey::kNextYear: moved = AddMonths(selected, 12); break;
    case CalendarKey::kToday: moved = today; break;
    default: break;
  }
  // A move out of range is dropped whole, not cut short at the limit: a week back from 3 January
  // 1753 stays on 3 January. This holds for today's date too.
  return InCalendar(moved) ? moved : selected;
}

CalendarDate FirstKeyboardDay(int displayedMonth, int displayedYear, CalendarDate today) {
  if (today.Month == displayedMonth && today.Year == displayedYear) return today;
  return {1, displayedMonth, displayedYear};
}

GridCell CellOfDay(CalendarDate day, int displayedMonth, int displayedYear, int firstWeekday) {
  // The grid's first cell is the firstWeekday-th day before the 1st.
  const int monthsApart = MonthIndex(day.Month, day.Year) - MonthIndex(displayedMonth, displayedYear);
  int offset = 0;
  if (monthsApart == 0) {
    offset = day.Day - 1;
  } else if (monthsApart == -1) {
    // Negative for the month before: the 30th of a 31-day month is -2, which is cell 0 when the
    // 1st falls on weekday 2.
    offset = day.Day - 1 - calendar::DaysInMonth(day.Month, day.Year);
  } else if (monthsApart == 1) {
    offset = calendar::DaysInMonth(displayedMonth, displayedYear) + day.Day - 1;
  } else {
    return {};
  }
  const int cell = offset + firstWeekday;
  constexpr int kCells = kGridRows * kGridColumns;
  // A neighbouring month's day can lie outside the 42 cells. This is checked before the division,
  // which would turn a negative cell into a wrong place.
  if (cell < 0 || cell >= kCells) return {};
  // The 3rd after a 30-day month has offset 32; with firstWeekday 2 that is cell 34, column 7 of
  // row 5.
  return {cell % 7 + 1, cell / 7 + 1};
}

}  // namespace mainwindow
