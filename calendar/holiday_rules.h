// The date rules of the named days that do not hang on Easter and are not
// national days (those are rows of the holiday table, holiday_table.h):
// Christmas's weekday and Advent Sunday. Each takes the year and the
// weekday of its 1 January (0 = Monday).
#pragma once

#include "calendar/date_helpers.h"
#include "calendar/weekday_rules.h"

namespace calendar {

// Weekday of 25 December.
inline int ChristmasWeekday(int year, int jan1Weekday) {
  return WeekdayOfDate(25, 12, year, jan1Weekday);
}

// The Sunday from 27 November to 3 December.
DayMonth AdventSunday(int year, int jan1Weekday);

}  // namespace calendar
