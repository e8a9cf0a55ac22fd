// The layout of a month grid: six rows of seven cells, Monday first. Row 1
// holds day 1 in column FirstWeekday; the cells before it show the last
// days of the previous month. Each row carries its ISO 8601 week number.
#pragma once

#include <array>

namespace calendar {

// The previous month's days shown in row 1.
struct PreviousMonthDays {
  int FirstShown = 0;  // first previous-month day shown; PrevDays + 1 when none is
  int PrevDays = 0;    // length of the previous month
};

using RowWeekNumbers = std::array<int, 6>;  // index 0 is grid row 1

struct MonthGridLayout {
  int Jan1Weekday = 0;
  int FirstWeekday = 0;  // weekday of day 1, 0 = Monday
  int DaysInMonth = 0;
  int FirstShown = 0;
  int PrevDays = 0;
  RowWeekNumbers Weeks{};
};

PreviousMonthDays PreviousMonthTail(int month, int year, int firstWeekday);

// ISO week numbers of the six grid rows (rows below the month continue the
// count into the next month).
RowWeekNumbers WeekNumbers(int year, int month, int jan1Weekday, int firstWeekday,
                           int daysInMonth);

MonthGridLayout MonthLayout(int month, int year);

}  // namespace calendar
