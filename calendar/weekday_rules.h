// The n-th and last weekdays of a month that the daylight-saving rules are
// built from. Each takes the year and the weekday of its 1 January
// (0 = Monday).
#pragma once

namespace calendar {

// The n-th Monday of `month` (n = 1..4).
int NthMondayOf(int n, int month, int year, int jan1Weekday);

// The n-th Sunday of `month` (n = 1..4).
int NthSundayOf(int n, int month, int year, int jan1Weekday);

// The last Monday and the last Sunday of `month`.
int LastMondayOf(int month, int year, int jan1Weekday);
int LastSundayOf(int month, int year, int jan1Weekday);

}  // namespace calendar
