/*
 * Weekdays are built up in steps: WeekdayOfJan1 gives the year's first weekday, which callers pass
 * on to the month and date functions. Leap years and month lengths come from the engine's
 * Gregorian rules.
 */
#include "calendar/date_helpers.h"

#include "engine/gregorian_calendar.h"

namespace calendar {

namespace {
// Both begin on a Monday; counting from the nearer one keeps the loop short.
constexpr int kEarlyBaseYear = 1753;
constexpr int kLateBaseYear = 1990;
}  // namespace

bool IsLeapYear(int year) { return gregorian::IsLeapYear(year); }

int DaysInMonth(int month, int year) {
  return month >= 1 && month <= 12 ? gregorian::DaysInMonth(month, year) : 0;
}

int WeekdayOfJan1(int year) {
  const int base = year <= 1989 ? kEarlyBaseYear : kLateBaseYear;
  int weekday = 0;
  // 365 days are 52 weeks and 1 day, 366 one more: 1990 to 1995 add 7, so 1996 begins on weekday
  // 0.
  for (int i = base; i < year; ++i) weekday = (weekday + (IsLeapYear(i) ? 2 : 1)) % 7;
  return weekday;
}

int FirstWeekdayOfMonth(int month, int year, int jan1Weekday) {
  return gregorian::FirstWeekdayOfMonth(month, year, jan1Weekday);
}

int WeekdayOfDate(int day, int month, int year, int jan1Weekday) {
  return (FirstWeekdayOfMonth(month, year, jan1Weekday) + day - 1) % 7;
}

int DayOfYear(int day, int month, int year) {
  int n = day;
  for (int i = 1; i < month; ++i) n += DaysInMonth(i, year);
  return n;
}

int DaysLeftInYear(int dayOfYear, int year) {
  return (IsLeapYear(year) ? 366 : 365) - dayOfYear;
}

WeekdayDate DayOfYearToDate(int n, int jan1Weekday, int year) {
  int month = 1;
  // Day 63 of 1996 less 31 and 29 leaves 3 March. Here n must lie within the year: past December
  // the month length is 0 and n stops shrinking.
  while (n - DaysInMonth(month, year) > 0) {
    n -= DaysInMonth(month, year);
    ++month;
  }
  return {WeekdayOfDate(n, month, year, jan1Weekday), n, month};
}

}  // namespace calendar
