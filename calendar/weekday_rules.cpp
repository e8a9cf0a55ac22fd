/*
 * Finds days of the month by arithmetic on the weekday of the 1st, with 0 for Monday and 6 for
 * Sunday.
 */
#include "calendar/weekday_rules.h"

#include "calendar/date_helpers.h"

namespace calendar {

int NthMondayOf(int n, int month, int year, int jan1Weekday) {
  const int w = FirstWeekdayOfMonth(month, year, jan1Weekday);
  // A month starting on Tuesday, 1, has its first Monday on the 7th; without the case for 0, a
  // month starting on Monday would give the 8th.
  const int firstMonday = w == 0 ? 1 : 8 - w;
  return firstMonday + 7 * (n - 1);
}

int NthSundayOf(int n, int month, int year, int jan1Weekday) {
  // The first Sunday is 7 - w, which needs no special case: 7 for a Monday start, 1 for a Sunday
  // start.
  return 7 * n - FirstWeekdayOfMonth(month, year, jan1Weekday);
}

int LastMondayOf(int month, int year, int jan1Weekday) {
  const int length = DaysInMonth(month, year);
  // The remainder is the last day's weekday, and so the days since Monday: with 31 days from a
  // Friday, 34 % 7 = 6 gives the 25th.
  return length - ((length + FirstWeekdayOfMonth(month, year, jan1Weekday) - 1) % 7);
}

int LastSundayOf(int month, int year, int jan1Weekday) {
  const int length = DaysInMonth(month, year);
  // The remainder counts the days since Sunday: the same month gives 35 % 7 = 0, so the 31st.
  return length - ((FirstWeekdayOfMonth(month, year, jan1Weekday) + length) % 7);
}

}  // namespace calendar
