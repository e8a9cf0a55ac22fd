// Calendar conversions inside the engine: Julian Day to and from dates,
// day counts, the daylight-saving rules and day fractions as clock times.
#pragma once

#include <cstdint>

#include "real_type.h"

namespace ephem {

// Julian Day of a Gregorian date; `day` carries the fraction of the day
// from 0h (1.5 = the first at noon). No switch to the Julian calendar.
Real GregToJul(Real day, int32_t month, int32_t year);

// Date and fraction of the day from 0h of a Julian Day. Days before
// JD 2299160.5 are read in the Julian calendar.
struct CalendarDay {
  int16_t day, month, year;
  Real fraction;
};
CalendarDay JulToGreg(Real jd);

// Whole days from the first date to the second (negative when earlier).
int32_t DateDifference(int32_t day1, int32_t month1, int32_t year1, int32_t day2,
                       int32_t month2, int32_t year2);

bool IsLeapYear(int32_t year);
int DaysInMonth(int month, int32_t year);
// Weekday (0 = Monday) of day 1 of `month`, from the weekday of 1 January.
int FirstWeekdayOfMonth(int month, int32_t year, int jan1Weekday);

// A country's daylight-saving dates in a year, under the law in force that
// year: clocks go forward on `beginDay` of `beginMonth` from the standard
// hour `beginHour`, and back on `endDay` of `endMonth`, saving time lasting
// while the standard hour is below `endHour`.
enum class DstRule { None, British, NorthAmerican, European, Australian, NewZealand };
struct DstDates {
  DstRule rule;
  int beginMonth, beginDay, endMonth, endDay;
  int beginHour, endHour;
};
DstRule DstRuleOf(int country);
DstDates DaylightSavingDates(DstRule rule, int32_t year, int jan1Weekday);

// Adds the daylight-saving hour to a local standard-time hour and rolls the
// date past midnight. A roll past 31 December gives day 1 of month 1; the
// caller, who holds the year, advances it (see AdvanceYearIfRolled).
void LocalTime(int32_t year, int country, int jan1Weekday, bool disableDst, int16_t& day,
               int16_t& month, int16_t& hour);

// The year of a date that LocalTime may have rolled from December into
// January.
inline int32_t AdvanceYearIfRolled(int32_t year, int monthBefore, int monthAfter) {
  return (monthBefore == 12 && monthAfter == 1) ? year + 1 : year;
}

// A day fraction plus `offsetHours` as hours, minutes and seconds, each
// truncated; one wrap into 0..1 at most (exactly 1 stays 1, giving 24 h).
struct ClockTime {
  int16_t hours, minutes, seconds;
};
ClockTime DayFractionToClock(Real offsetHours, Real dayFraction);

}  // namespace ephem
