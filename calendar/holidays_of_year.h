// The national named days of one year for a country (and, for Australia, a
// state or territory), from the holiday table: each row that holds in the
// year on the date its rule gives, moved off a weekend as its country's law
// moves it, and the substitute days the law adds.
#pragma once

#include <string>
#include <vector>

#include "calendar/date_helpers.h"
#include "calendar/holiday_table.h"

namespace calendar {

struct Holiday {
  std::string Name;
  DayMonth Date;
  bool IsPublic = false;  // a public holiday of the law on that date
  int Spaces = 0;         // the label's leading spaces and column in the events window
  int LabelX = 0;
};

// The days of `year`, in table order, a substitute day right after its
// holiday. A day of the year before or after that the law keeps inside
// `year` (a Saturday 1 January kept on the Friday 31 December before) is
// listed too. `state` counts only for Australia; a home place whose state
// is not known (kNoAustralianState) gets the days of New South Wales.
std::vector<Holiday> HolidaysOfYear(int year, int country, int state);

// Whether `date` is a public holiday among `holidays`.
bool IsPublicHoliday(const std::vector<Holiday>& holidays, DayMonth date);

}  // namespace calendar
