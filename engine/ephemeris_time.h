// Delta T (dynamical minus universal time) and the instants of the
// equinoxes and solstices.
#pragma once

#include <cstdint>

#include "real_type.h"

namespace ephem {

// Delta T in seconds at the start of a year: the table for 1753..2025
// (measured from 2001 on), the 1753 value before it, after it a smooth
// extrapolation that joins the long-term parabola -20 + 32 u^2 by 2150.
Real EphemerisTime(int32_t year);

// Local date and clock time of equinox/solstice `event` (0 March equinox,
// 1 June solstice, 2 September equinox, 3 December solstice) of `year`.
struct SeasonInstant {
  int16_t day, month, year, hour, minute;
};
SeasonInstant FirstEquinox(Real zone, int32_t year, int32_t event, int jan1Weekday,
                           int country, bool disableDst);

}  // namespace ephem
