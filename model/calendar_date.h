// The program's dates: a date of the calendar, and the date as the clock
// gives it with its weekday. Every folder uses these two; the engine keeps
// its own C types at its boundary and the platform its clock reading
// (platform/clock.h turns it into these).
#pragma once

#include "model/weekday.h"

namespace calendar {

// The years the calendar, the reports and the engine's tables cover.
inline constexpr int kFirstCalendarYear = 1753;
inline constexpr int kLastCalendarYear = 2153;

// A date of the Gregorian calendar; months are 1..12.
struct CalendarDate {
  int Day = 0;
  int Month = 0;
  int Year = 0;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Today as the clock gives it, with its weekday.
struct ClockDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  Weekday DayOfWeek = Weekday::kSunday;
  friend bool operator==(const ClockDate&, const ClockDate&) = default;
};

inline CalendarDate DateOf(const ClockDate& d) { return {d.Day, d.Month, d.Year}; }

}  // namespace calendar
