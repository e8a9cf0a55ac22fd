// The n-th and last weekdays of a month and the weekend-to-Monday move that
// the holiday and daylight-saving rules are built from. Each takes the year
// and the weekday of its 1 January (0 = Monday).
#pragma once

namespace calendar {

// A day of a known month with its weekday (0 = Monday).
struct ObservedDay {
  int Day = 0;
  int Weekday = 0;
};

// The n-th Monday of `month` (n = 1..4).
int NthMondayOf(int n, int month, int year, int jan1Weekday);

// The n-th Sunday of `month` (n = 1..4).
int NthSundayOf(int n, int month, int year, int jan1Weekday);

// The last Monday and the last Sunday of `month`.
int LastMondayOf(int month, int year, int jan1Weekday);
int LastSundayOf(int month, int year, int jan1Weekday);

// `day` of `month` when it is Monday to Friday; a Saturday moves two days
// on and a Sunday one day on, to the following Monday.
ObservedDay WeekendToMonday(int day, int month, int year, int jan1Weekday);

}  // namespace calendar
