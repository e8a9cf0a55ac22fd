// Distances of the Sun and Moon, the equation of time, twilight, and the
// current places of both bodies in the sky.
#pragma once

#include <cstdint>
#include <string>

#include "real_type.h"

namespace ephem {

// DistanceUnit: 0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units.
// TwilightType: 0 civil, 1 nautical, 2 astronomical.
struct AstroExtrasResult {
  Real sunDistance;
  bool wroteSunDistance = false;  // not for a unit outside 0..3
  Real twilightDuration;          // hours of one twilight; 0 when there is none
  Real equationOfTime;            // hours, apparent minus mean solar time
  std::string twilightText;       // "(1h 15m)" and a NUL, or a single NUL
};
AstroExtrasResult AstroExtras(int riseSetStatus, int distanceUnit, int twilightType,
                              Real julianDay, Real latitude, Real dayDeclination,
                              Real semiDiurnalArc);

// The Moon's distance from its parallax; false for a unit outside 0..3.
bool MoonDistance(int distanceUnit, Real moonParallax, Real& distance);

struct SkyNow {
  Real sunRightAscension, sunDeclination;
  Real moonRightAscension, moonDeclination;
  Real sunAltitude, sunAzimuth;
  Real moonAltitude, moonAzimuth;
  Real illuminatedPercent;
};
// `julianDay` counts local clock time (GREGTOJUL of the date plus the clock
// time as day fraction); the zone and, when `dstInEffect`, the saving hour
// take it back to universal time.
SkyNow NowTimes(Real julianDay, Real latitude, Real longitude, Real zone, bool dstInEffect);

}  // namespace ephem
