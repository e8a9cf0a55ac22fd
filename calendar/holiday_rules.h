// The date rules of the named days that do not hang on Easter: fixed dates
// moved off a weekend and the n-th weekdays of a month. Each takes the year
// and the weekday of its 1 January (0 = Monday) and returns a day of the
// month its name says; some also return the weekday of the observed day.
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

// 1 January, or the Monday after it when it is a Saturday or a Sunday.
inline int NewYearObserved(int year, int jan1Weekday) {
  return WeekendToMonday(1, 1, year, jan1Weekday).Day;
}

// Scotland's second holiday: 2 January after a Monday..Thursday 1 January;
// otherwise the next working day after the New Year holiday.
ObservedDay SecondJanuaryObserved(int jan1Weekday);

// 26 December, or the Monday after it when it is a Saturday or a Sunday.
inline int BoxingDayObserved(int year, int jan1Weekday) {
  return WeekendToMonday(26, 12, year, jan1Weekday).Day;
}

struct MayMondays {
  int First = 0;
  int Last = 0;
};
inline MayMondays MayBankHolidays(int year, int jan1Weekday) {
  return {NthMondayOf(1, 5, year, jan1Weekday), LastMondayOf(5, year, jan1Weekday)};
}

inline int ThirdSundayOfJune(int year, int j1) { return NthSundayOf(3, 6, year, j1); }
inline int SecondSundayOfMay(int year, int j1) { return NthSundayOf(2, 5, year, j1); }
inline int LastMondayOfAugust(int year, int j1) { return LastMondayOf(8, year, j1); }
inline int LastMondayOfOctober(int year, int j1) { return LastMondayOf(10, year, j1); }
inline int FirstMondayOfFebruary(int year, int j1) { return NthMondayOf(1, 2, year, j1); }
inline int FirstMondayOfJune(int year, int j1) { return NthMondayOf(1, 6, year, j1); }
inline int FirstMondayOfAugust(int year, int j1) { return NthMondayOf(1, 8, year, j1); }
inline int FirstMondayOfSeptember(int year, int j1) { return NthMondayOf(1, 9, year, j1); }
inline int ThirdMondayOfJanuary(int year, int j1) { return NthMondayOf(3, 1, year, j1); }
inline int ThirdMondayOfFebruary(int year, int j1) { return NthMondayOf(3, 2, year, j1); }
inline int SecondMondayOfMarch(int year, int j1) { return NthMondayOf(2, 3, year, j1); }
inline int SecondMondayOfJune(int year, int j1) { return NthMondayOf(2, 6, year, j1); }
inline int SecondMondayOfOctober(int year, int j1) { return NthMondayOf(2, 10, year, j1); }
inline int FourthMondayOfMay(int year, int j1) { return NthMondayOf(4, 5, year, j1); }
inline int FourthMondayOfOctober(int year, int j1) { return NthMondayOf(4, 10, year, j1); }

inline int FirstMondayOfOctober(int year, int j1) { return NthMondayOf(1, 10, year, j1); }

int FourthThursdayOfNovember(int year, int jan1Weekday);

// Canada's Victoria Day: the Monday before 25 May (18 to 24 May).
int VictoriaDay(int year, int jan1Weekday);

// New Zealand's Waitangi Day: 6 February; from 2014 on a Saturday or a
// Sunday moves to the Monday after.
int WaitangiDay(int year, int jan1Weekday);

// 11 November; a Saturday is kept on the Friday before, a Sunday moves to Monday.
int November11Observed(int year, int jan1Weekday);

// 1 July, or the Monday after it.
inline int July1Observed(int year, int j1) { return WeekendToMonday(1, 7, year, j1).Day; }

// 26 January, or 27 January when it is a Sunday (a Saturday is not moved).
int January26Observed(int year, int jan1Weekday);

// 25 April, or 26 April when it is a Sunday.
int April25Observed(int year, int jan1Weekday);

// 12 February and its weekday.
inline ObservedDay February12Weekday(int year, int j1) {
  return {12, WeekdayOfDate(12, 2, year, j1)};
}

// 12 July, 17 March and 11 November, each moved from a weekend to the Monday.
inline ObservedDay July12Observed(int year, int j1) { return WeekendToMonday(12, 7, year, j1); }
inline ObservedDay March17Observed(int year, int j1) { return WeekendToMonday(17, 3, year, j1); }
inline ObservedDay November11MondayObserved(int year, int j1) {
  return WeekendToMonday(11, 11, year, j1);
}

}  // namespace calendar
