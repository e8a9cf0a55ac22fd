#include "calendar/month_layout.h"

#include "calendar/date_helpers.h"

namespace calendar {

namespace {

// The last ISO week number that a count can reach before it starts again.
constexpr int kWrapAfterWeek = 52;

int WrapWeek(int week) { return week > kWrapAfterWeek ? 1 : week; }

// Week number of grid row 1.
int FirstRowWeek(int year, int month, int jan1Weekday, int firstWeekday) {
  if (month == 1 && jan1Weekday <= 3) return 1;
  if (month == 1) {
    // Row 1 is the last week of the previous year.
    const int f = WeekdayOfJan1(year - 1);
    const int n = IsLeapYear(year - 1) ? 366 : 365;
    return (f <= 3 ? 1 : 0) + (n - (7 - f)) / 7 + 1;
  }
  const int firstSunday = DayOfYear(7 - firstWeekday, month, year);
  int week = (firstSunday - (7 - jan1Weekday) + 7) / 7;
  if (jan1Weekday >= 4) --week;
  return week;
}

}  // namespace

PreviousMonthDays PreviousMonthTail(int month, int year, int firstWeekday) {
  const int prevDays = month == 1 ? DaysInMonth(12, year - 1) : DaysInMonth(month - 1, year);
  return {prevDays - firstWeekday + 1, prevDays};
}

RowWeekNumbers WeekNumbers(int year, int month, int jan1Weekday, int firstWeekday,
                           int daysInMonth) {
  RowWeekNumbers weeks{};
  const int first = FirstRowWeek(year, month, jan1Weekday, firstWeekday);
  const int end = firstWeekday + daysInMonth;
  const int partial = end % 7;  // days of the month in its last row, 0 for a full row
  const int rows = partial == 0 ? end / 7 : end / 7 + 1;

  int last = first + end / 7 - (partial == 0 ? 1 : 0);
  if (last > 53) last -= first;                        // January after a week 52 or 53
  if (last == 53 && partial >= 1 && partial <= 3) last = 1;  // too few days for week 53

  weeks[0] = first;
  int next = WrapWeek(first + 1);
  for (int row = 2; row <= rows - 1; ++row) weeks[static_cast<std::size_t>(row - 1)] = next++;
  weeks[static_cast<std::size_t>(rows - 1)] = last;
  next = WrapWeek(last + 1);
  for (int row = rows + 1; row <= 6; ++row) weeks[static_cast<std::size_t>(row - 1)] = next++;
  return weeks;
}

MonthGridLayout MonthLayout(int month, int year) {
  MonthGridLayout layout;
  layout.Jan1Weekday = WeekdayOfJan1(year);
  layout.FirstWeekday = FirstWeekdayOfMonth(month, year, layout.Jan1Weekday);
  layout.DaysInMonth = DaysInMonth(month, year);
  const PreviousMonthDays tail = PreviousMonthTail(month, year, layout.FirstWeekday);
  layout.FirstShown = tail.FirstShown;
  layout.PrevDays = tail.PrevDays;
  layout.Weeks =
      WeekNumbers(year, month, layout.Jan1Weekday, layout.FirstWeekday, layout.DaysInMonth);
  return layout;
}

}  // namespace calendar
