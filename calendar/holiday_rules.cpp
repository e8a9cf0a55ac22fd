/*
 * Counts back 22 days plus Christmas's weekday, so a Monday Christmas gives 3 December.
 */
#include "calendar/holiday_rules.h"

namespace calendar {

DayMonth AdventSunday(int year, int jan1Weekday) {
  const int christmas = DayOfYear(25, 12, year);
  const WeekdayDate date =
      DayOfYearToDate(christmas - ChristmasWeekday(year, jan1Weekday) - 22, jan1Weekday, year);
  return {date.Day, date.Month};
}

}  // namespace calendar
