// The Moon's principal phases: one phase of one lunation (FLMOON) and all
// phases of a calendar month in local time (CALCNEXTMOONPHASES).
#pragma once

#include <cstdint>
#include <string>

#include "real_type.h"

namespace ephem {

// Julian Ephemeris Day of phase `phase` (0 new, 1 first quarter, 2 full,
// 3 last quarter) of lunation n (0 = the new moon of 1900 January 1), as a
// whole day number (at noon) and a fraction 0 <= f < 1. Approximate mode
// keeps the two largest periodic terms only.
struct PhaseInstant {
  int32_t dayNumber;
  Real fraction;
};
PhaseInstant FlMoon(int32_t n, int32_t phase, bool approximate);

// The number in decimal, with "0" in front below 10.
std::string TwoDigitText(int16_t number);

// The 12-hour clock's hour and " am"/" pm" suffix; unchanged hour and no
// suffix on the 24-hour clock.
void AmPmHour(bool use24HourClock, int16_t& hour, std::string& suffix);

// A month's phases: entries 0..count-1 the month's own, entry 5 the first
// phase of the next month.
struct MonthPhases {
  int32_t phaseDays[6];
  int32_t phaseKinds[6];
  int32_t phaseCount;
  int16_t nextPhaseDay, nextPhaseMonth, nextPhaseYear;
  std::string phaseTimes[6];
  bool stored[6];  // which entries this call filled
};
void CalcNextMoonPhases(int country, int32_t month, int32_t year, int jan1Weekday, Real zone,
                        bool disableDst, bool use24HourClock, bool approximate,
                        MonthPhases& result);

}  // namespace ephem
