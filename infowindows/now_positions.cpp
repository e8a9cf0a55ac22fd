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
  const long double dayWithTime = day + (hour + minute / kMinutesPerHour) / kHoursPerDay;
  engine.Call<GREGTOJUL_PROC>("GREGTOJUL", real48::Make(dayWithTime), month, year, &jd);
  return jd;
}

NowClock NowClockAt(const platform::EngineLibrary& engine, const AstroDataInputs& inputs, int day,
                    int month, int year, int hour, int minute) {
  if (inputs.LegalZone != nullptr) {
    const platform::ZoneOffset offset =
        inputs.LegalZone->AtLocal(platform::SecondsOf(year, month, day, (hour * 60 + minute) * 60));
    return {calendar::ZoneHours(inputs.DisableDst ? offset.standardMinutes : offset.minutes),
            false};
  }
  int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month),
          h = static_cast<int16_t>(hour);
  engine.Call<LOCAL_TIME_PROC>("LOCAL_TIME", year, static_cast<int16_t>(inputs.Country),
                               static_cast<int16_t>(calendar::WeekdayOfJan1(year)),
                               uint16_t{inputs.DisableDst}, &d, &m, &h);
  return {inputs.Zone, h != hour};
}

NowPositions NowTimes(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                      Real48 julianDay, const NowClock& clock) {
  NowPositions p;
  engine.Call<NOWTIMES_PROC>("NOWTIMES", julianDay, inputs.Latitude, inputs.Longitude, clock.Zone,
                             uint16_t{clock.DstInEffect}, &p.SunRightAscension, &p.SunDeclination,
                             &p.MoonRightAscension, &p.MoonDeclination, &p.SunAltitude,
                             &p.SunAzimuth, &p.MoonAltitude, &p.MoonAzimuth, &p.IlluminatedPercent);
  return p;
}

}  // namespace infowindows
