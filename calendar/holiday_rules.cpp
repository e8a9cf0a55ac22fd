/*
 * Works out holiday dates by arithmetic on weekdays numbered from 0 for Monday, so one weekday
 * lookup replaces a search through the days.
 */
#include "calendar/holiday_rules.h"

namespace calendar {

// A Monday Christmas (0) gives 25 - 22 = 3 December; a Sunday one (6) goes back 28 days to 27
// November.
DayMonth AdventSunday(int year, int jan1Weekday) {
  const int christmas = DayOfYear(25, 12, year);
  const WeekdayDate date =
      DayOfYearToDate(christmas - ChristmasWeekday(year, jan1Weekday) - 22, jan1Weekday, year);
  return {date.Day, date.Month};
}

ObservedDay SecondJanuaryObserved(int jan1Weekday) {
  // Friday skips the weekend to Monday 4; for Saturday and Sunday the Monday is already the New
  // Year holiday, so Tuesday follows.
  if (jan1Weekday <= kThursday) return {2, jan1Weekday + 1};
  if (jan1Weekday == kFriday) return {4, kMonday};
  if (jan1Weekday == kSaturday) return {4, kTuesday};
  return {3, kTuesday};
}

int FourthThursdayOfNovember(int year, int jan1Weekday) {
  // Thursday is 3: w = 3 gives 22, w = 4 gives 28.
  const int w = FirstWeekdayOfMonth(11, year, jan1Weekday);
  return w > 3 ? 32 - w : 25 - w;
}

int VictoriaDay(int year, int jan1Weekday) {
  return 24 - WeekdayOfDate(24, 5, year, jan1Weekday);
}

int WaitangiDay(int year, int jan1Weekday) {
  constexpr int kFirstMondayisedYear = 2014;
  return year >= kFirstMondayisedYear ? WeekendToMonday(6, 2, year, jan1Weekday).Day : 6;
}

int November11Observed(int year, int jan1Weekday) {
  const int weekday = WeekdayOfDate(11, 11, year, jan1Weekday);
  if (weekday == kSaturday) return 10;
  if (weekday == kSunday) return 12;
  return 11;
}

int January26Observed(int year, int jan1Weekday) {
  return WeekdayOfDate(26, 1, year, jan1Weekday) == kSunday ? 27 : 26;
}

int April25Observed(int year, int jan1Weekday) {
  return WeekdayOfDate(25, 4, year, jan1Weekday) == kSunday ? 26 : 25;
}

}  // namespace calendar
