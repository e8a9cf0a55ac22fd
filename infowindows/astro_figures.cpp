// The moment of the astronomical data, and the engine calls behind its lines.
#include <cstdint>
#include <cstring>

#include "calendar/date_helpers.h"
#include "calendar/legal_clock.h"
#include "calendar/legal_rise_and_set.h"
#include "calendar/next_phase_text.h"
#include "engine/real48.h"
#include "infowindows/astro_data.h"
#include "infowindows/now_positions.h"
#include "platform/clock.h"
#include "platform/engine_library.h"

namespace infowindows {

namespace {

using real48::ToLongDouble;

constexpr int kSun = 1;
constexpr int kMoon = 0;
// How far ahead the illuminated fraction is taken again to tell a waxing
// Moon from a waning one.
constexpr long double kWaxingStepDays = 0.1L;
// WeekdayOfNoon relies on this hour: only at noon is the Julian Day of the selected day a whole
// number.
constexpr int kSelectedDayHour = 12;

// A counted string of the engine up to its first NUL: ASTROEXTRAS ends its
// twilight text with one.
std::string CountedText(const uint8_t* counted) {
  // The first byte holds the length and the text starts after it. The search stays within that
  // length, since such a string need not end with a NUL; a count of 5 over "ab", NUL, "cd" gives
  // "ab".
  const char* text = reinterpret_cast<const char*>(counted + 1);
  const std::size_t length = counted[0];
  const void* nul = std::memchr(text, '\0', length);
  return std::string(text, nul != nullptr
                               ? static_cast<std::size_t>(static_cast<const char*>(nul) - text)
                               : length);
}

// RISEANDSET's results that the lines and the later calls read.
struct RiseSetCall {
  // The figures are converted for the lines, while the rest stays in Real48 because it goes back
  // to the engine: the first two values to AstroExtras, the coordinates to MOONS_ANGLE.
  RiseSetFigures figures;
  Real48 dayDeclination{}, semiDiurnalArc{};
  Real48 sunRa{}, sunDec{}, moonRa{}, moonDec{};
};

RiseSetCall RiseAndSet(const platform::EngineLibrary& engine, int isSun,
                       const AstroDataInputs& inputs, const AstroMoment& moment) {
  const calendar::ClockReading& at = moment.Reading;
  const calendar::RiseSetOutputs out =
      calendar::RiseAndSetOnLocalDay(engine, isSun == kSun, inputs, inputs.Latitude,
                                     inputs.Longitude, at.Date.Day, at.Date.Month, at.Date.Year);
  RiseSetCall call;
  call.dayDeclination = out.DayDeclination;
  call.semiDiurnalArc = out.SemiDiurnalArc;
  call.sunRa = out.SunRightAscension;
  call.sunDec = out.SunDeclination;
  call.moonRa = out.MoonRightAscension;
  call.moonDec = out.MoonDeclination;
  // The values are matched by position, so they have to keep the order of the fields in
  // RiseSetFigures. What is called rise here fills First and set fills Second, though for a Moon
  // of status 2 MoonRiseSetText reads First as the moonset.
  call.figures = {out.RiseHour,
                  out.RiseMinute,
                  out.SetHour,
                  out.SetMinute,
                  ToLongDouble(out.RiseAzimuth),
                  ToLongDouble(out.SetAzimuth),
                  CountedText(out.RiseSetText),
                  out.RiseSetStatus,
                  (out.AlwaysAbove & 1) != 0};
  return call;
}

}  // namespace

AstroMoment PresentMoment(const platform::Clock& clock) {
  // The clock is read once, so date, weekday, time and hundredths all belong to the same instant,
  // even at midnight.
  const platform::LocalDateTime now = clock.Now();
  return {platform::ReadingOf(now), platform::ClockDateOf(now).DayOfWeek, now.time.hundredths,
          false};
}

AstroMoment SelectedDayMoment(int day, int month, int year) {
  // Sunday only fills the field: with the last flag true, AstroDataLinesFrom takes the weekday
  // from the Julian Day.
  return {{{day, month, year}, kSelectedDayHour, 0, 0}, calendar::Weekday::kSunday, 0, true};
}

// The order of the calls matters. The Sun's rise and set come first because AstroExtras needs
// their status, declination and arc, and both rise and set calls have to be done before the limb
// angle of a selected day.
AstroFigures CollectAstroFigures(const platform::EngineLibrary& engine,
                                 const AstroDataInputs& inputs, const AstroMoment& moment,
                                 const platform::Clock& clock) {
  const calendar::ClockReading& at = moment.Reading;
  AstroFigures f;
  // This day number is in local clock time. It is the one shown as the Julian Date, and
  // universalJd is derived from it.
  const Real48 jd =
      LocalClockJulianDay(engine, at.Date.Day, at.Date.Month, at.Date.Year, at.Hour, at.Minute);
  f.JulianDate = ToLongDouble(jd);

  const RiseSetCall sun = RiseAndSet(engine, kSun, inputs, moment);
  f.Sun = sun.figures;

  // The distances and the equation of time belong to the instant shown, in
  // universal time.
  const NowClock dst =
      NowClockAt(engine, inputs, at.Date.Day, at.Date.Month, at.Date.Year, at.Hour, at.Minute);
  const Real48 universalJd = UniversalJulianDay(jd, dst);
  Real48 sunDistance{}, twilight{}, equationOfTime{};
  CountedString twilightText = {};
  // The unit chosen in the settings goes to the engine, which returns the distance already in it;
  // DistanceText then only formats it. The casts give the 16-bit integers these calls are made
  // with.
  engine.Call<ASTROEXTRAS_PROC>("AstroExtras", static_cast<int16_t>(sun.figures.Status),
                                static_cast<int16_t>(inputs.DistanceUnit),
                                static_cast<int16_t>(inputs.TwilightType), universalJd,
                                inputs.Latitude,
                                sun.dayDeclination, sun.semiDiurnalArc, &sunDistance, &twilight,
                                &equationOfTime, twilightText);
  f.SunDistance = ToLongDouble(sunDistance);
  f.TwilightDuration = ToLongDouble(twilight);
  f.EquationOfTime = ToLongDouble(equationOfTime);
  f.TwilightText = CountedText(twilightText);

  // Takes the local day number together with dst, not universalJd.
  const NowPositions now = NowTimes(engine, inputs, jd, dst);
  f.SunAltitude = ToLongDouble(now.SunAltitude);
  f.SunAzimuth = ToLongDouble(now.SunAzimuth);
  f.MoonAltitude = ToLongDouble(now.MoonAltitude);
  f.MoonAzimuth = ToLongDouble(now.MoonAzimuth);
  f.IlluminatedPercent = ToLongDouble(now.IlluminatedPercent);

  const RiseSetCall moon = RiseAndSet(engine, kMoon, inputs, moment);
  f.Moon = moon.figures;

  Real48 moonDistance{};
  // The Moon's distance is worked out from its parallax at the same universal time as the Sun's
  // distance.
  engine.Call<ASTROEXTRAS2_PROC>("ASTROEXTRAS2", static_cast<int16_t>(inputs.DistanceUnit),
                                 MoonParallaxAt(engine, inputs, universalJd), &moonDistance);
  f.MoonDistance = ToLongDouble(moonDistance);

  Real48 fractionNow{}, fractionLater{};
  // If the engine has no such entry, both fractions keep the same starting value and the Moon
  // counts as waning.
  if (const auto fraction = engine.Entry<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION")) {
    fraction(jd, &fractionNow);
    // A tenth of a day is 2.4 hours. A fraction of 0.42 now and 0.43 then means waxing; equal
    // fractions count as waning.
    fraction(real48::Make(f.JulianDate + kWaxingStepDays), &fractionLater);
  }
  f.Waxing = ToLongDouble(fractionLater) * 100 > ToLongDouble(fractionNow) * 100;

  Real48 angle{};
  // A selected day uses the coordinates that came with its rise and set, the Sun's from the Sun's
  // call and the Moon's from the Moon's. The present moment uses the positions of the instant
  // itself.
  if (moment.ForSelectedDay)
    engine.Call<MOONS_ANGLE_PROC>("MOONS_ANGLE", sun.sunRa, sun.sunDec, moon.moonRa, moon.moonDec,
                                  &angle);
  else
    engine.Call<MOONS_ANGLE_PROC>("MOONS_ANGLE", now.SunRightAscension, now.SunDeclination,
                                  now.MoonRightAscension, now.MoonDeclination, &angle);
  f.LimbAngle = ToLongDouble(angle);

  // A copy, so that the moment shown in the heading stays as it was while the hour and minute for
  // the phase search are set.
  calendar::ClockReading phaseMoment = moment.Reading;
  if (moment.ForSelectedDay) {
    phaseMoment.Hour = kSelectedDayHour;
    phaseMoment.Minute = 0;
  } else {
    const platform::SystemTime time = clock.Now().time;
    phaseMoment.Hour = time.hour;
    phaseMoment.Minute = time.minute;
  }
  f.NextPhase = calendar::NextPhaseText(engine, inputs, inputs.DayMonthOrder,
                                        calendar::PhaseTextForm::kNarrow, phaseMoment);
  return f;
}

}  // namespace infowindows
