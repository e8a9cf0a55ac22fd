// The weekday numbering. The calendar counts 0 = Monday .. 6 = Sunday, the
// order of the month grid's columns and of ISO weeks; the system clock
// counts 0 = Sunday .. 6 = Saturday. Everything the calendar computes uses
// its own count; a clock weekday is turned into it with
// WeekdayFromClockCount.
#pragma once

namespace calendar {

inline constexpr int kMonday = 0;
inline constexpr int kTuesday = 1;
inline constexpr int kWednesday = 2;
inline constexpr int kThursday = 3;
inline constexpr int kFriday = 4;
inline constexpr int kSaturday = 5;
inline constexpr int kSunday = 6;

// The clock's Sunday.
inline constexpr int kClockSunday = 0;

// 0 = Monday .. 6 = Sunday from the clock's 0 = Sunday .. 6 = Saturday.
constexpr int WeekdayFromClockCount(int clockWeekday) { return (clockWeekday + 6) % 7; }

}  // namespace calendar
