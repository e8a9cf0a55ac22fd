// The engine steps the astronomical data and the moon data share: the
// Julian Day of a local clock moment, whether daylight saving is in effect
// at it, and the Sun's and Moon's positions then (NOWTIMES). Each export is
// looked up by name just before its call.
#pragma once

#include "engine/ephem.h"
#include "infowindows/astro_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace infowindows {

// GREGTOJUL of the day plus the clock time as a fraction of it: a Julian
// Day that counts local clock time.
Real48 LocalClockJulianDay(const platform::EngineLibrary& engine, int day, int month, int year,
                           int hour, int minute);

// The home clock at a local moment as NOWTIMES takes it: the zone, and
// whether a saving hour is to be taken off on top of it.
struct NowClock {
  Real48 Zone{};
  bool DstInEffect = false;
};

// With the home place's legal zone, the offset in force at that local
// clock time and no saving on top; without one, the listed zone and
// whether LOCAL_TIME moves the hour of that local date under the country's
// rule and the no-daylight-saving setting.
NowClock NowClockAt(const platform::EngineLibrary& engine, const AstroDataInputs& inputs, int day,
                    int month, int year, int hour, int minute);

// The Julian Day in universal time of a local clock moment on the home
// clock: the local clock Julian Day less the offset in force then.
Real48 UniversalJulianDay(Real48 localClockJulianDay, const NowClock& clock);

// The Moon's equatorial horizontal parallax at a universal-time Julian
// Day: RISEANDSET gives it at 0h UT of a date, so it is taken at 0h of the
// instant's UT date and of the two dates after, and interpolated to the
// instant (the parallax changes by under 0.02 degrees a day, its daily
// change by under 0.003).
Real48 MoonParallaxAt(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 universalJulianDay);

struct NowPositions {
  Real48 SunRightAscension{}, SunDeclination{}, MoonRightAscension{}, MoonDeclination{};
  Real48 SunAltitude{}, SunAzimuth{}, MoonAltitude{}, MoonAzimuth{};
  Real48 IlluminatedPercent{};
};

// NOWTIMES at the home location for a local clock Julian Day.
NowPositions NowTimes(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 julianDay, const NowClock& clock);

}  // namespace infowindows
