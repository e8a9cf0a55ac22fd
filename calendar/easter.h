// Easter Sunday by the Gregorian computus, and the feasts that hang on it.
#pragma once

#include <array>

#include "calendar/date_helpers.h"

namespace calendar {

// Easter Sunday of `year` (22 March .. 25 April).
DayMonth EasterDate(int year);

// The feasts, in the order EasterFeasts returns them.
enum EasterFeast {
  kShroveTuesday,    // Easter - 47
  kAshWednesday,     // - 46
  kMotheringSunday,  // - 21, shown as "Mother's Day"
  kPalmSunday,       // - 7
  kGoodFriday,       // - 2
  kEasterSunday,     // 0
  kEasterMonday,     // + 1
  kAscensionDay,     // + 39
  kWhitSunday,       // + 49
  kTrinitySunday,    // + 56
  kCorpusChristi,    // + 60
  kMaundyThursday,   // - 3
  kWhitMonday,       // + 50
  kEasterSaturday,   // - 1
  kEasterFeastCount
};

using EasterFeastDates = std::array<DayMonth, kEasterFeastCount>;

EasterFeastDates EasterFeasts(int year, int jan1Weekday);

}  // namespace calendar
