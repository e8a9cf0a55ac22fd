// The daylight-saving laws by year: for each of the five rules, the day the
// clocks go forward and the day they go back, each as a Sunday of a month
// and the local standard-time hour of the change, with the first year from
// which that law applies. The engine (LOCAL_TIME) and the program's
// calendar both read this one table, each with its own weekday and
// month-length rules, so the two can never disagree.
//
//   rule            until                               since
//   British         last Sun Mar - 4th Sun Oct          1996: last Sun Mar - last Sun Oct,
//                                                             both at 01:00 UT
//   North American  1st Sun Apr - last Sun Oct          2007: 2nd Sun Mar - 1st Sun Nov,
//                                                             at 2:00 local
//   European        last Sun Mar - last Sun Sep         1996: last Sun Mar - last Sun Oct,
//                                                             at 01:00 UT (02:00 Central
//                                                             European standard time)
//   Australian      last Sun Oct - 1st Sun Mar          2008: 1st Sun Oct - 1st Sun Apr
//                                                             (the south-eastern states)
//   New Zealand     1st Sun Oct - 3rd Sun Mar           2007: last Sun Sep; 2008: 1st Sun Apr
//
// In the southern rules the end in March or April closes the season that
// began the year before, so its law starts with the first season under the
// new law: New Zealand's season of 2007/08 ended on 6 April 2008.
#pragma once

namespace saving_laws {

enum Rule { kBritish, kNorthAmerican, kEuropean, kAustralian, kNewZealand, kRuleCount };

inline constexpr int kLastSunday = 0;

struct Change {
  int firstYear;  // the law applies from this year on
  int month;
  int sunday;     // 1..4 the n-th Sunday of the month, kLastSunday the last
  // Begin: saving time from this standard-time hour of the day on.
  // End: saving time while the standard-time hour is below it.
  int hour;
};

inline constexpr int kLaws = 2;  // changes of law per rule, oldest first

inline constexpr Change kBegins[kRuleCount][kLaws] = {
    {{1753, 3, kLastSunday, 1}, {1996, 3, kLastSunday, 1}},  // British
    {{1753, 4, 1, 2}, {2007, 3, 2, 2}},                      // North American
    {{1753, 3, kLastSunday, 2}, {1996, 3, kLastSunday, 2}},  // European
    {{1753, 10, kLastSunday, 2}, {2008, 10, 1, 2}},          // Australian
    {{1753, 10, 1, 2}, {2007, 9, kLastSunday, 2}},           // New Zealand
};

// 01:00 UT is 01:00 GMT, when British summer time ends; 2:00 daylight time
// is 1:00 standard time, when North American saving time ends.
inline constexpr Change kEnds[kRuleCount][kLaws] = {
    {{1753, 10, 4, 2}, {1996, 10, kLastSunday, 1}},          // British
    {{1753, 10, kLastSunday, 2}, {2007, 11, 1, 1}},          // North American
    {{1753, 9, kLastSunday, 2}, {1996, 10, kLastSunday, 2}},  // European
    {{1753, 3, 1, 2}, {2008, 4, 1, 2}},                      // Australian
    {{1753, 3, 3, 2}, {2008, 4, 1, 2}},                      // New Zealand
};

// The law in force in `year` among one rule's changes.
constexpr const Change& InForce(const Change (&laws)[kLaws], int year) {
  return year >= laws[1].firstYear ? laws[1] : laws[0];
}
constexpr const Change& BeginIn(Rule rule, int year) { return InForce(kBegins[rule], year); }
constexpr const Change& EndIn(Rule rule, int year) { return InForce(kEnds[rule], year); }

// The day of the month of a change, from the weekday (0 = Monday) of day 1
// of its month and the month's length.
constexpr int DayOfChange(const Change& change, int firstWeekday, int monthLength) {
  if (change.sunday == kLastSunday) return monthLength - (firstWeekday + monthLength) % 7;
  return 7 * change.sunday - firstWeekday;
}

}  // namespace saving_laws
