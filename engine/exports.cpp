// The fourteen exports: each converts its boundary values, calls the
// engine routine and writes back exactly the results that routine gives,
// leaving every other variable of the caller as it was.
#include <algorithm>
#include <cstring>
#include <string>

#include "astro_extras.h"
#include "calendar_conversions.h"
#include "ephem.h"
#include "ephemeris_time.h"
#include "moon_illumination.h"
#include "moon_phases.h"
#include "rise_and_set.h"

using ephem::FromBoundary;
using ephem::Real;
using ephem::ToBoundary;

namespace {

// A Boolean passed by value: its low byte holds the value.
bool Flag(uint16_t word) { return (word & 0xff) != 0; }

// Stores the length byte first and then the characters, with no terminator. "(0h 33m)" gives
// out[0] = 8 and fills out[1]..out[8], and bytes after that keep their old content. Text over 255
// characters is cut, since the length must fit in one byte, so out needs room for up to 256 bytes.
void ToCountedString(const std::string& text, uint8_t* out) {
  const size_t length = std::min<size_t>(text.size(), 255);
  out[0] = static_cast<uint8_t>(length);
  std::memcpy(out + 1, text.data(), length);
}

}  // namespace

extern "C" {

// Years before 1753 get the 1753 value, 14 s. From 2150 on the parabola applies: 2150 gives u =
// 3.3 and 32 * 10.89 - 20 = 328.48 s.
void EPHEMERISTIME(int32_t Year, Real48* DeltaT) { ToBoundary(ephem::EphemerisTime(Year), DeltaT); }

// Day 1.5, Month 1, Year 2000 gives JD 2451545.0, because Julian Days begin at noon.
void GREGTOJUL(Real48 Day, int32_t Month, int32_t Year, Real48* JD) {
  ToBoundary(ephem::GregToJul(FromBoundary(Day), Month, Year), JD);
}

// Day plus DayFraction is the form GREGTOJUL takes as its Day. The round trip holds only from JD
// 2299160.5 on, since earlier dates come back in the Julian calendar while GREGTOJUL counts in the
// Gregorian one.
void JULTOGREG(Real48 JD, int16_t* Day, int16_t* Month, int16_t* Year, Real48* DayFraction) {
  const ephem::CalendarDay date = ephem::JulToGreg(FromBoundary(JD));
  *Day = date.day;
  *Month = date.month;
  *Year = date.year;
  ToBoundary(date.fraction, DayFraction);
}

void CALCNEXTMOONPHASES(int16_t Country, int32_t Month, int32_t Year, int16_t Jan1Weekday,
                        Real48 Zone, uint16_t DisableDst, uint16_t Use24HourClock,
                        uint16_t Approximate, int32_t PhaseDays[6], int32_t PhaseKinds[6],
                        int32_t* PhaseCount, int16_t* NextPhaseDay, int16_t* NextPhaseMonth,
                        int16_t* NextPhaseYear, CountedString PhaseTimes[6]) {
  // Value-initialised so that a stored flag the engine does not set reads as false below.
  ephem::MonthPhases phases{};
  ephem::CalcNextMoonPhases(Country, Month, Year, Jan1Weekday, FromBoundary(Zone),
                            Flag(DisableDst), Flag(Use24HourClock), Flag(Approximate), phases);
  // Runs over all six slots instead of stopping at phaseCount, because slot 5 holds the next
  // month's first phase and lies past the count. With four phases in the month, slots 0..3 and 5
  // are copied and slot 4 is skipped.
  for (int i = 0; i < 6; ++i) {
    if (!phases.stored[i]) continue;
    PhaseDays[i] = phases.phaseDays[i];
    PhaseKinds[i] = phases.phaseKinds[i];
    ToCountedString(phases.phaseTimes[i], PhaseTimes[i]);
  }
  *PhaseCount = phases.phaseCount;
  if (phases.stored[5]) {
    *NextPhaseDay = phases.nextPhaseDay;
    *NextPhaseMonth = phases.nextPhaseMonth;
    *NextPhaseYear = phases.nextPhaseYear;
  }
}

void CALCMOONSFRACTION(Real48 JD, Real48* Fraction) {
  ToBoundary(ephem::CalcMoonsFraction(FromBoundary(JD)), Fraction);
}

void LOCAL_TIME(int32_t Year, int16_t Country, int16_t Jan1Weekday, uint16_t DisableDst,
                int16_t* Day, int16_t* Month, int16_t* Hour) {
  // The caller's variables are updated in place, so a second call on the same values could add the
  // hour again. FirstEquinox handles the year after a roll with AdvanceYearIfRolled; here that is
  // left to the caller.
  ephem::LocalTime(Year, Country, Jan1Weekday, Flag(DisableDst), *Day, *Month, *Hour);
}

void FIRSTEQUINOX(Real48 Zone, int32_t Year, int32_t Event, int16_t Jan1Weekday, int16_t Country,
                  uint16_t DisableDst, int16_t* Day, int16_t* Month, int16_t* OutYear,
                  int16_t* Hour, int16_t* Minute) {
  // Jan1Weekday and Country are both plain integers, so swapping them would still compile.
  // FirstEquinox uses only the low two bits of Event, so 4 selects the same row as 0.
  const ephem::SeasonInstant s = ephem::FirstEquinox(FromBoundary(Zone), Year, Event, Jan1Weekday,
                                                     Country, Flag(DisableDst));
  *Day = s.day;
  *Month = s.month;
  *OutYear = s.year;
  *Hour = s.hour;
  *Minute = s.minute;
}

// The day number and the fraction travel separately to keep precision. A present-day Julian Day
// takes 22 of a Real48's 40 significant bits, which would leave steps of about 0.3 s for the time
// of day.
void FLMOON(int32_t n, int32_t Phase, uint16_t Approximate, int32_t* DayNumber,
            Real48* DayFraction) {
  const ephem::PhaseInstant p = ephem::FlMoon(n, Phase, Flag(Approximate));
  *DayNumber = p.dayNumber;
  ToBoundary(p.fraction, DayFraction);
}

void RISEANDSET(int16_t IsSun, int16_t Jan1Weekday, int16_t Country, int16_t Day, int16_t Month,
                int32_t Year, Real48 Latitude, Real48 Longitude, Real48 Zone,
                uint16_t DisableDst, int16_t* RiseHour, int16_t* RiseMinute, int16_t* SetHour,
                int16_t* SetMinute, Real48* RiseAzimuth, Real48* SetAzimuth,
                Real48* DayDeclination, Real48* SemiDiurnalArc, Real48* SunRightAscension,
                Real48* SunDeclination, Real48* MoonRightAscension, Real48* MoonDeclination,
                Real48* MoonParallax, uint8_t* RiseSetText, int16_t* RiseSetStatus,
                uint8_t* AlwaysAbove) {
  // The initialisers are positional and must follow the member order of RiseSetInput. IsSun is
  // tested as a whole word, unlike DisableDst, where only the low byte counts.
  ephem::RiseSetInput in{IsSun != 0,         Jan1Weekday,
                         Country,            Day,
                         Month,              Year,
                         FromBoundary(Latitude), FromBoundary(Longitude),
                         FromBoundary(Zone), Flag(DisableDst)};
  const ephem::RiseSetResult r = ephem::RiseAndSet(in);
  if (in.isSun) {
    ToBoundary(r.sunRightAscension, SunRightAscension);
    ToBoundary(r.sunDeclination, SunDeclination);
  } else {
    ToBoundary(r.moonRightAscension, MoonRightAscension);
    ToBoundary(r.moonDeclination, MoonDeclination);
    ToBoundary(r.moonParallax, MoonParallax);
  }
  *RiseSetStatus = r.riseSetStatus;
  *AlwaysAbove = r.alwaysAbove ? 1 : 0;
  // Each group has its own flag because status alone does not tell what was computed: a Sun
  // calculation that did not settle returns status 1 with the arc and clock values, but without
  // azimuths or text.
  if (r.wroteArc) {
    ToBoundary(r.dayDeclination, DayDeclination);
    ToBoundary(r.semiDiurnalArc, SemiDiurnalArc);
  }
  if (r.wroteTimes) {
    *RiseHour = r.riseHour;
    *RiseMinute = r.riseMinute;
    *SetHour = r.setHour;
    *SetMinute = r.setMinute;
  }
  if (r.wroteAzimuths) {
    ToBoundary(r.riseAzimuth, RiseAzimuth);
    ToBoundary(r.setAzimuth, SetAzimuth);
  }
  if (r.wroteText) ToCountedString(r.riseSetText, RiseSetText);
}

// From 31 December 1999 to 1 January 2000 gives 1; the same dates swapped give -1.
void DATEDIFFERENCE(int32_t Day1, int32_t Month1, int32_t Year1, int32_t Day2, int32_t Month2,
                    int32_t Year2, int32_t* Days) {
  *Days = ephem::DateDifference(Day1, Month1, Year1, Day2, Month2, Year2);
}

void ASTROEXTRAS(int16_t RiseSetStatus, int16_t DistanceUnit, int16_t TwilightType,
                 Real48 JulianDay, Real48 Latitude, Real48 DayDeclination,
                 Real48 SemiDiurnalArc, Real48* SunDistance, Real48* TwilightDuration,
                 Real48* EquationOfTime, uint8_t* TwilightText) {
  // DayDeclination and SemiDiurnalArc come from an earlier sun call of RISEANDSET. They are
  // converted even for status 1, where that call may have left them unwritten, so the caller's
  // variables must already hold valid reals.
  const ephem::AstroExtrasResult r = ephem::AstroExtras(
      RiseSetStatus, DistanceUnit, TwilightType, FromBoundary(JulianDay), FromBoundary(Latitude),
      FromBoundary(DayDeclination), FromBoundary(SemiDiurnalArc));
  if (r.wroteSunDistance) ToBoundary(r.sunDistance, SunDistance);
  ToBoundary(r.equationOfTime, EquationOfTime);
  ToBoundary(r.twilightDuration, TwilightDuration);
  ToCountedString(r.twilightText, TwilightText);
}

void ASTROEXTRAS2(int16_t DistanceUnit, Real48 MoonParallax, Real48* MoonDistance) {
  Real distance;
  // The return value tells whether distance was computed; for a unit outside 0..3 the caller's
  // MoonDistance is left alone. The parallax must come from a moon call of RISEANDSET, since a sun
  // call does not write it.
  if (ephem::MoonDistance(DistanceUnit, FromBoundary(MoonParallax), distance)) {
    ToBoundary(distance, MoonDistance);
  }
}

// The Sun's pair comes first. Getting all four inputs from RISEANDSET takes one sun call and one
// moon call, while a single NOWTIMES call supplies them together.
void MOONS_ANGLE(Real48 SunRA, Real48 SunDec, Real48 MoonRA, Real48 MoonDec, Real48* Angle) {
  ToBoundary(ephem::MoonsAngle(FromBoundary(SunRA), FromBoundary(SunDec), FromBoundary(MoonRA),
                               FromBoundary(MoonDec)),
             Angle);
}

void NOWTIMES(Real48 JulianDay, Real48 Latitude, Real48 Longitude, Real48 Zone,
              uint16_t DstInEffect, Real48* SunRightAscension, Real48* SunDeclination,
              Real48* MoonRightAscension, Real48* MoonDeclination, Real48* SunAltitude,
              Real48* SunAzimuth, Real48* MoonAltitude, Real48* MoonAzimuth,
              Real48* IlluminatedPercent) {
  // DstInEffect has the opposite sense to the DisableDst of the other exports: nonzero means the
  // clock time in JulianDay already includes the daylight-saving hour.
  const ephem::SkyNow r = ephem::NowTimes(FromBoundary(JulianDay), FromBoundary(Latitude),
                                          FromBoundary(Longitude), FromBoundary(Zone),
                                          Flag(DstInEffect));
  ToBoundary(r.sunRightAscension, SunRightAscension);
  ToBoundary(r.sunDeclination, SunDeclination);
  ToBoundary(r.moonRightAscension, MoonRightAscension);
  ToBoundary(r.moonDeclination, MoonDeclination);
  ToBoundary(r.sunAltitude, SunAltitude);
  ToBoundary(r.sunAzimuth, SunAzimuth);
  ToBoundary(r.moonAltitude, MoonAltitude);
  ToBoundary(r.moonAzimuth, MoonAzimuth);
  ToBoundary(r.illuminatedPercent, IlluminatedPercent);
}

}  // extern "C"
