// Rise, transit and set of the Sun or the Moon for a place and day: the
// three-day interpolation scheme, its correction repeated for rise and set
// until it moves the event by less than two seconds, run for each UT day
// the local day (00:00 to 23:59 local clock time, zone and daylight saving
// applied) touches. The rise and the set shown are the ones whose local
// clock time falls on the date, to the nearest minute; kNotApplicableMark
// marks a Moon event the local day does not have. A Sun that sets after
// midnight and rises later the same day has both, the rise first; a Sun
// without both has status 1 and its transit in both slots, with an arc
// of 0.
#pragma once

#include <cstdint>
#include <string>

#include "real_type.h"

namespace ephem {

inline constexpr int16_t kNotApplicableMark = 88;

enum RiseSetStatusCode : int16_t {
  kRiseSetNormal = 0,
  kNoRiseSet = 1,      // the body does not rise and set (or the Sun did not settle,
                       // or has no rise or no set on this local day)
  kMoonSetsFirst = 2,  // the Moon sets before it rises on this local day
};

struct RiseSetInput {
  bool isSun;
  int jan1Weekday;
  int country;
  int16_t day, month;
  int32_t year;
  Real latitude, longitude, zone;  // degrees north, degrees west, hours east
  bool disableDst;
};

// Every result of one call, and which of them the call wrote: a result the
// call did not write keeps the caller's value at the boundary.
struct RiseSetResult {
  int16_t riseHour = 0, riseMinute = 0, setHour = 0, setMinute = 0;
  Real riseAzimuth, setAzimuth, dayDeclination, semiDiurnalArc;
  Real sunRightAscension, sunDeclination;
  Real moonRightAscension, moonDeclination, moonParallax;
  std::string riseSetText;
  int16_t riseSetStatus = kRiseSetNormal;
  bool alwaysAbove = false;

  bool wroteTimes = false;      // hours and minutes
  bool wroteAzimuths = false;
  bool wroteArc = false;        // day declination and semi-diurnal arc
  bool wroteText = false;
};

RiseSetResult RiseAndSet(const RiseSetInput& in);

}  // namespace ephem
