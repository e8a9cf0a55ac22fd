// The seventeen lines of the "Astronomical Data" dialog: date, Julian date
// and place; the Sun's rise, transit and set, daylight and twilight,
// azimuths, distance, equation of time and current position; the Moon's
// rise and set, azimuths, distance, illuminated fraction and limb angle,
// current position, phase and next phase.
//
// The figures come from the engine (AstroFigures, every call looked up by
// name just before it is made); the lines are built from the figures alone,
// so every rule of the texts can be checked without an engine.
#pragma once

#include <array>
#include <string>

#include "infowindows/astro_inputs.h"
#include "model/clock_reading.h"
#include "model/weekday.h"
#include "platform/clock.h"

namespace platform {
class EngineLibrary;
}

namespace infowindows {

// The moment the data are for: the present moment (the system date with
// its day of the week and the clock time) or a day picked on the calendar
// at 12:00:00.
struct AstroMoment {
  calendar::ClockReading Reading;                            // its second passed along, not used
  calendar::Weekday DayOfWeek = calendar::Weekday::kSunday;  // read only for the present moment
  int Hundredths = 0;  // passed along, not used
  bool ForSelectedDay = false;
};

// The present moment read from `clock`, and a day picked on the calendar
// at 12:00:00.
AstroMoment PresentMoment(const platform::Clock& clock);
AstroMoment SelectedDayMoment(int day, int month, int year);

// One RISEANDSET result. With Status 1 only AlwaysAbove means anything;
// with Status 2 (Moon) the set comes first. An hour of calendar::kNoEventMark marks an event
// outside the local day.
struct RiseSetFigures {
  int FirstHour = 0, FirstMinute = 0, SecondHour = 0, SecondMinute = 0;
  long double FirstAzimuth = 0, SecondAzimuth = 0;
  std::string Text;  // the Sun's day length, "(11h 3m 52s)"
  int Status = 0;
  bool AlwaysAbove = false;
};

struct AstroFigures {
  long double JulianDate = 0;  // of the local clock moment
  RiseSetFigures Sun, Moon;
  long double SunDistance = 0;       // in the distance unit
  long double TwilightDuration = 0;  // hours; 0 when there is no twilight figure
  long double EquationOfTime = 0;    // hours
  std::string TwilightText;          // "(0h 33m)"
  long double SunAzimuth = 0, SunAltitude = 0, MoonAzimuth = 0, MoonAltitude = 0;
  long double IlluminatedPercent = 0;
  long double MoonDistance = 0;  // in the distance unit
  bool Waxing = false;
  long double LimbAngle = 0;
  std::string NextPhase;  // the narrow next-phase text
};

// The engine calls, in this order: GREGTOJUL of the clock moment, the Sun's
// RISEANDSET, ASTROEXTRAS (looked up as "AstroExtras"), LOCAL_TIME for the
// daylight-saving test, NOWTIMES, the Moon's RISEANDSET, ASTROEXTRAS2,
// CALCMOONSFRACTION now and 0.1 day later, MOONS_ANGLE (with the positions
// of NOWTIMES for the present moment, of the two RISEANDSET calls for a
// selected day), then the next phase (CALCNEXTMOONPHASES) after 12:00 of
// a selected day or, for the present moment, after the hour and minute of
// `clock` read again at that point.
AstroFigures CollectAstroFigures(const platform::EngineLibrary& engine,
                                 const AstroDataInputs& inputs, const AstroMoment& moment,
                                 const platform::Clock& clock);

// The dialog's statics 8000..8016, one line each, indexed by id - 8000.
inline constexpr int kAstroFirstId = 8000;
inline constexpr int kAstroLineCount = 17;
using AstroDataLines = std::array<std::string, kAstroLineCount>;

// The lines by what they show (control id - kAstroFirstId).
enum AstroLine : int {
  kDateLine,            // 8000 "Sunday, 3 March, 1996 at 2:30 pm"
  kJulianDateLine,      // 8001 "Julian Date: 2450146.1042"
  kPlaceLine,           // 8002 city " at " latitude ", " longitude
  kSunRiseSetLine,      // 8003 "Sunrise: 6:40 am, Transit: 12:12 pm, Sunset: 5:44 pm"
  kDaylightLine,        // 8004 "Daylight: (11h 3m 52s), Civil Twilight: (0h 33m)"
  kTwilightLine,        // 8005 "Twilight Start: 6:07 am, Twilight End: 6:17 pm"
  kSunAzimuthsLine,     // 8006 "Azimuth at rise: 99.8° (E), Azimuth at set: 260.3° (W)"
  kSunDistanceLine,     // 8007 "Distance to Earth: 92,175,159.836 miles"
  kEquationOfTimeLine,  // 8008 "Equation of time: -11 minutes 51 seconds"
  kSunPositionLine,     // 8009 "Current Azimuth: 218.4° (SW), Current Altitude: 24.8°"
  kMoonRiseSetLine,     // 8010 "Moonset: 5:30 am, Moonrise: 4:03 pm"
  kMoonAzimuthsLine,    // 8011 "Azimuth at set: 286.7° (WNW), Azimuth at rise: 66.6° (ENE)"
  kMoonDistanceLine,    // 8012 "Distance to Earth: 249,615.527 miles"
  kIlluminationLine,    // 8013 "Illuminated Fraction: 96.78%, Angle of Limb: 277.56°"
  kMoonPositionLine,    // 8014 "Current Azimuth: 56.0° (NE), Current Altitude: -12.5°"
  kMoonPhaseLine,       // 8015 "Current moon phase: Full Moon"
  kNextPhaseLine,       // 8016 "Next moon phase; Full Moon: Tue, 5 Mar at 9:23 am"
};

// The lines for `figures` taken at `moment`.
AstroDataLines AstroDataLinesFrom(const AstroFigures& figures, const AstroDataInputs& inputs,
                                  const AstroMoment& moment);

// Both steps: the figures from the engine and their lines.
AstroDataLines AstroDataLinesFor(const platform::EngineLibrary& engine,
                                 const AstroDataInputs& inputs, const AstroMoment& moment,
                                 const platform::Clock& clock);

// A clock time given in minutes from midnight that may lie before it or
// past the next one, as the twilight start and end are shown. On the
// 24-hour clock a time past midnight keeps its hour ("24:54"); on the
// 12-hour clock it reads as the next morning's ("12:54 am"). A time before
// midnight reads as the previous evening's on both ("23:30", "11:30 pm").
std::string TwilightClockText(long minutes, bool use24HourClock);

}  // namespace infowindows
