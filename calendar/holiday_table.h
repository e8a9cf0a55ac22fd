// The national named days of every country as one table: each row is a
// holiday rule with the years it holds (from, to), whether it makes a public
// holiday, and how its country keeps it when it falls on a weekend. One-off
// days (a jubilee, a state funeral) are rows of a single year. The events
// list, the day's event, the calendar's red days, the reports and the
// iCalendar export all read their national days from here
// (calendar/holidays_of_year.h evaluates the rows for a year).
#pragma once

#include <span>

#include "model/australian_state.h"

namespace calendar {

// How a row's date is found in a year.
enum class DateKind {
  kFixed,                     // Day of Month
  kNthWeekday,                // the N-th Weekday of Month; N = -1 the last
  kEaster,                    // Easter Sunday + Day
  kWeekdayOnOrAfter,          // the first Weekday on or after Day of Month
  kWeekdayBefore,             // the last Weekday before Day of Month
  kStBrigid,                  // 1 February when it is a Friday, else the first Monday of February
  kMatariki,                  // the date the law fixes for the year
  kFridayBeforeLastSaturday,  // of Month
};

struct DateRule {
  DateKind Kind = DateKind::kFixed;
  int Day = 0;
  int Month = 0;
  int Weekday = 0;  // 0 = Monday
  int N = 0;
};

// What the day is in its country's law.
enum class HolidayKind {
  kNamed,             // a named day, not a holiday
  kPublic,            // a public holiday on its date, whatever the weekday
  kPublicOnWeekdays,  // a public holiday only when it falls Monday to Friday
};

// How a public holiday falling on a Saturday or a Sunday is kept. "The next
// free weekday" is the first Monday to Friday after the date that no other
// public holiday of the year holds; rows take their free days in table
// order, so the table's order settles which of two weekend holidays gets
// the earlier day.
enum class WeekendRule {
  kStays,              // no day in lieu
  kMovesOn,            // Saturday and Sunday move to the next free weekday
  kMovesToMonday,      // Saturday and Sunday move to the Monday after
  kSundayToMonday,     // only a Sunday moves, to the Monday after
  kMovesToNearest,     // Saturday to the Friday before, Sunday to the Monday after
  kSubstitute,         // the day stays; its substitute is the next free weekday
  kSubstituteMonday,   // the day stays; its substitute is the Monday after
  kSubstituteNearest,  // the day stays; its substitute is the nearest weekday
};

struct HolidayRow {
  const char* Name;
  unsigned Countries;  // bit (1 << CountryCode) for each country
  unsigned States;     // for Australia: bit (1 << AustralianState); kAllStates
  int From;            // first and last year the row holds
  int To;
  DateRule Date;
  HolidayKind Kind;
  WeekendRule Weekend;
  const char* SubstituteName;  // the name of the substitute day, for kSubstitute*
  int Spaces;                  // leading spaces of the label in the events window
  int LabelX;                  // pixel column of the label
};

inline constexpr unsigned kAllStates = (1u << kAustralianStateCount) - 1;

// The rows, in table order.
std::span<const HolidayRow> HolidayRows();

// The leading spaces and the label column of a substitute day's name in the
// events window.
struct LabelPlace {
  int Spaces;
  int LabelX;
};
LabelPlace SubstituteLabelPlace(const char* substituteName);

}  // namespace calendar
