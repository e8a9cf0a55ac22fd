// The "Moon Data" dialog's lines for the moment it opens: date and time,
// home city and position, the Moon's azimuth and altitude, its illuminated
// percentage and the angle of its bright limb, and the figures the moon
// picture is drawn from.
#pragma once

#include <array>
#include <string>

#include "infowindows/astro_data.h"
#include "infowindows/astro_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace infowindows {

// What the moon picture is drawn from.
struct MoonDataState {
  long double LitPercentNow = 0;    // NOWTIMES's illuminated percentage at the moment
  long double LitPercentLater = 0;  // the same 0.1 day later
  int MoonPictureTilt = 0;          // rotation of the picture, degrees, the zenith up
};

// The dialog's statics 1001..1008, indexed by id - 1001; 1007 and 1008
// stay empty.
inline constexpr int kMoonDataFirstId = 1001;
inline constexpr int kMoonDataLineCount = 8;
using MoonDataLines = std::array<std::string, kMoonDataLineCount>;

// The lines by what they show (control id - kMoonDataFirstId).
enum MoonDataLine : int {
  kMoonDateLine,     // 1001 "Wednesday, March 13, 1996 at 9:05 pm"
  kMoonCityLine,     // 1002 the home city's name
  kMoonPlaceLine,    // 1003 "Latitude: [51°30'N], Longitude: [000°10'W]"
  kMoonAzimuthLine,  // 1004 "Azimuth: 123.4° (SE), Altitude: -12.5°"
  kMoonLitLine,      // 1005 "Illuminated Fraction: 96.78%"
  kMoonAngleLine,    // 1006 "Angle of Limb: 277.56°"
};

struct MoonData {
  MoonDataLines Lines;
  MoonDataState State;
};

// A Moon growing toward full: lit later than now. Equal percentages count
// as waning.
inline bool IsWaxing(const MoonDataState& state) {
  return state.LitPercentLater > state.LitPercentNow;
}

// Round(limb angle - 90), turned by half a turn for a gibbous Moon (more
// than 50 per cent lit): +180 while it waxes, -180 while it wanes.
int MoonPictureTilt(long double limbAngle, long double litPercentNow, long double litPercentLater);

// The lines and picture figures for `moment`, the system's local date and
// time (its seconds and ForSelectedDay are not read). The engine calls, in
// order: GREGTOJUL of the clock moment, LOCAL_TIME for the daylight-saving
// test, NOWTIMES, MOONS_ANGLE, NOWTIMES 0.1 day later.
MoonData MoonDataFor(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                     const AstroMoment& moment);

}  // namespace infowindows
