/*
 * Converts a home-clock moment into the arguments the engine's exports take and collects what they
 * write back through pointers. LocalClockJulianDay and NowClockAt start from the same calendar
 * fields. Their results go together to NowTimes, which takes the local-clock day beside the zone,
 * or to UniversalJulianDay, whose result is the day MoonParallaxAt expects. The two kinds of
 * Julian Day share the type Real48, so the compiler does not catch one passed for the other.
 */
#include "infowindows/now_positions.h"

#include <cstdint>

#include "calendar/date_helpers.h"
#include "calendar/legal_clock.h"
#include "engine/real48.h"
#include "platform/engine_library.h"

namespace infowindows {

namespace {
constexpr long double kMinutesPerHour = 60;
constexpr long double kHoursPerDay = 24;
}  // namespace

Real48 LocalClockJulianDay(const platform::EngineLibrary& engine, int day, int month, int year,
                           int hour, int minute) {
  Real48 jd{};
  // The floating-point constants keep the divisions from truncating: the 15th at 18:30 gives 15 +
  // 18.5 / 24 = 15.7708.
  const long double dayWithTime = day + (hour + minute / kMinutesPerHour) / kHoursPerDay;
  engine.Call<GREGTOJUL_PROC>("GREGTOJUL", real48::Make(dayWithTime), month, year, &jd);
  return jd;
}

NowClock NowClockAt(const platform::EngineLibrary& engine, const AstroDataInputs& inputs, int day,
                    int month, int year, int hour, int minute) {
  if (inputs.LegalZone != nullptr) {
    const platform::ZoneOffset offset =
        inputs.LegalZone->AtLocal(platform::SecondsOf(year, month, day, (hour * 60 + minute) * 60));
    // The flag stays false because the offset already contains any saving hour; with true,
    // UniversalJulianDay would take that hour off twice.
    return {calendar::ZoneHours(inputs.DisableDst ? offset.standardMinutes : offset.minutes),
            false};
  }
  // LOCAL_TIME gets pointers to these copies, so the caller's hour stays unchanged for the
  // comparison below.
  int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month),
          h = static_cast<int16_t>(hour);
  engine.Call<LOCAL_TIME_PROC>("LOCAL_TIME", year, static_cast<int16_t>(inputs.Country),
                               static_cast<int16_t>(calendar::WeekdayOfJan1(year)),
                               uint16_t{inputs.DisableDst}, &d, &m, &h);
  return {inputs.Zone, h != hour};
}

Real48 UniversalJulianDay(Real48 localClockJulianDay, const NowClock& clock) {
  // Zones count positive to the east: zone 1 with saving gives 2 hours, so the day drops by 2 / 24
  // = 0.0833.
  const long double offsetHours = real48::ToLongDouble(clock.Zone) + (clock.DstInEffect ? 1 : 0);
  return real48::Make(real48::ToLongDouble(localClockJulianDay) - offsetHours / kHoursPerDay);
}

Real48 MoonParallaxAt(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 universalJulianDay) {
  constexpr int kDays = 3;
  long double parallax[kDays] = {};
  long double fraction = 0;
  for (int k = 0; k < kDays; ++k) {
    int16_t day = 0, month = 0, year = 0;
    Real48 dayFraction{};
    engine.Call<JULTOGREG_PROC>(
        "JULTOGREG", real48::Make(real48::ToLongDouble(universalJulianDay) + k), &day, &month,
        &year, &dayFraction);
    // Only the first date's fraction is kept, as it places the instant between parallax[0] and
    // parallax[1].
    if (k == 0) fraction = real48::ToLongDouble(dayFraction);
    // Only the Moon's 0h UT results are read: the clock arguments do not
    // matter to them.
    int16_t hour = 0, minute = 0, status = 0;
    Real48 unused{}, moonParallax{};
    CountedString text{};
    uint8_t above = 0;
    engine.Call<RISEANDSET_PROC>(
        "RISEANDSET", int16_t{0}, static_cast<int16_t>(calendar::WeekdayOfJan1(year)),
        static_cast<int16_t>(inputs.Country), day, month, int32_t{year}, inputs.Latitude,
        inputs.Longitude, real48::Make(0), uint16_t{1}, &hour, &minute, &hour, &minute, &unused,
        &unused, &unused, &unused, &unused, &unused, &unused, &unused, &moonParallax, text,
        &status, &above);
    parallax[k] = real48::ToLongDouble(moonParallax);
  }
  // Newton's forward differences through the three days.
  const long double first = parallax[1] - parallax[0];
  const long double second = parallax[2] - 2 * parallax[1] + parallax[0];
  // With parallaxes 0.95, 0.96 and 0.98, both differences are 0.01; at fraction 0.5 this gives
  // 0.95 + 0.005 - 0.00125 = 0.95375. At fraction 0 it is parallax[0] itself.
  return real48::Make(parallax[0] + fraction * first + fraction * (fraction - 1) / 2 * second);
}

NowPositions NowTimes(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 julianDay, const NowClock& clock) {
  NowPositions p;
  // All nine results have the same type, so a swapped pair of pointers would still compile.
  engine.Call<NOWTIMES_PROC>("NOWTIMES", julianDay, inputs.Latitude, inputs.Longitude, clock.Zone,
                             uint16_t{clock.DstInEffect}, &p.SunRightAscension, &p.SunDeclination,
                             &p.MoonRightAscension, &p.MoonDeclination, &p.SunAltitude,
                             &p.SunAzimuth, &p.MoonAltitude, &p.MoonAzimuth, &p.IlluminatedPercent);
  return p;
}

}  // namespace infowindows
