// The calendar arithmetic the program does without the engine: leap years,
// month lengths, weekdays and days of the year, for the Gregorian calendar
// of the years 1753..2153.
//
// Weekdays are the calendar's count, 0 = Monday .. 6 = Sunday (weekday.h);
// months are 1..12. No routine checks its inputs: a month outside 1..12 has
// no defined result.
#pragma once

#include "model/calendar_date.h"
#include "model/weekday.h"

namespace calendar {

// A day of a month.
struct DayMonth {
  int Day = 0;
  int Month = 0;
  friend bool operator==(const DayMonth&, const DayMonth&) = default;
};

// A day of a month with its weekday.
struct WeekdayDate {
  int Weekday = 0;
  int Day = 0;
  int Month = 0;
};

// The Gregorian rule: every fourth year, except centuries not divisible by 400.
bool IsLeapYear(int year);

// 31, 30, 29 or 28; 0 for a month outside 1..12.
int DaysInMonth(int month, int year);

// Weekday of 1 January, counted from 1753 (to 1989) or 1990 (later), both
// of which begin on a Monday. A year at or before its base year gives 0.
int WeekdayOfJan1(int year);

// Weekday of day 1 of `month`, from the weekday of 1 January.
int FirstWeekdayOfMonth(int month, int year, int jan1Weekday);

// Weekday of any day of the year, from the weekday of 1 January.
int WeekdayOfDate(int day, int month, int year, int jan1Weekday);

// 1..366.
int DayOfYear(int day, int month, int year);

// The days after day `dayOfYear` up to the end of the year.
int DaysLeftInYear(int dayOfYear, int year);

// Day `n` (1..366) of the year as a date with its weekday.
WeekdayDate DayOfYearToDate(int n, int jan1Weekday, int year);

}  // namespace calendar
