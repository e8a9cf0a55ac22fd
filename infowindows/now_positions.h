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

// True when LOCAL_TIME moves the hour of that local date, under the
// country's rule and the no-daylight-saving setting.
bool DstInEffect(const platform::EngineLibrary& engine, const AstroDataInputs& inputs, int day,
                 int month, int year, int hour);

struct NowPositions {
  Real48 SunRightAscension{}, SunDeclination{}, MoonRightAscension{}, MoonDeclination{};
  Real48 SunAltitude{}, SunAzimuth{}, MoonAltitude{}, MoonAzimuth{};
  Real48 IlluminatedPercent{};
};

// NOWTIMES at the home location for a local clock Julian Day.
NowPositions NowTimes(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 julianDay, bool dstInEffect);

}  // namespace infowindows
