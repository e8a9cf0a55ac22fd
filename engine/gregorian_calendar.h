// The rules of the Gregorian calendar, written once for the engine and for
// the program's calendar: which years are leap years, how long a month is,
// and on which weekday a month begins.
#pragma once

#include <cstdint>

namespace gregorian {

constexpr bool IsLeapYear(std::int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of `month` (1..12) of `year`.
constexpr int DaysInMonth(int month, std::int32_t year) {
  switch (month) {
    case 4: case 6: case 9: case 11:
      return 30;
    case 2:
      return IsLeapYear(year) ? 29 : 28;
    default:
      return 31;
  }
}

// The weekday month `month` of `year` begins on, counted as `jan1Weekday`,
// the weekday of 1 January, is (0..6 in whichever count the caller uses).
constexpr int FirstWeekdayOfMonth(int month, std::int32_t year, int jan1Weekday) {
  int weekday = jan1Weekday;
  for (int i = 1; i < month; ++i) weekday = (weekday + DaysInMonth(i, year)) % 7;
  return weekday;
}

}  // namespace gregorian
