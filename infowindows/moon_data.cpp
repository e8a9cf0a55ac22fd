/*
 * Turns one clock moment and the home place into the dialog's text lines and the three numbers its
 * moon picture needs. The reading becomes a Julian day and a daylight-saving clock, these go to
 * the engine for positions and lit percentage, and the results feed both the lines and the picture
 * state. A second engine pass a little later tells a growing Moon from a shrinking one.
 */
#include "infowindows/moon_data.h"

#include <cmath>

#include "calendar/date_names.h"
#include "engine/real48.h"
#include "infowindows/compass_point.h"
#include "infowindows/now_positions.h"
#include "infowindows/number_text.h"
#include "infowindows/parallactic_angle.h"
#include "platform/engine_library.h"

namespace infowindows {

namespace {

using real48::ToLongDouble;

// A tenth of a day is 2 hours 24 minutes.
constexpr long double kLaterDays = 0.1L;
constexpr long double kHalfLit = 50;
constexpr int kQuarterTurn = 90;
constexpr int kHalfTurn = 180;

}  // namespace

// The result is not brought back into 0..359, which is enough because the picture code only takes
// its sine and cosine. An angle of 277.56 gives 188; at 96.78 per cent that becomes 368 while
// waxing and 8 while waning. Exactly 50 per cent gets no half turn, and MoonPictureFor relies on
// that when it places the fill at half Moon.
int MoonPictureTilt(long double limbAngle, long double litPercentNow, long double litPercentLater) {
  const int tilt = static_cast<int>(std::lround(limbAngle - kQuarterTurn));
  if (litPercentNow <= kHalfLit) return tilt;
  return litPercentLater > litPercentNow ? tilt + kHalfTurn : tilt - kHalfTurn;
}

MoonData MoonDataFor(const platform::EngineLibrary& engine, const AstroDataInputs& inputs,
                     const AstroMoment& moment) {
  const calendar::ClockReading& at = moment.Reading;
  MoonData data;
  MoonDataLines& lines = data.Lines;
  const Real48 jd =
      LocalClockJulianDay(engine, at.Date.Day, at.Date.Month, at.Date.Year, at.Hour, at.Minute);
  lines[kMoonDateLine] =
      calendar::LongDateText(calendar::ClockCountOf(moment.DayOfWeek), at.Date.Day, at.Date.Month,
                             at.Date.Year, inputs.DayMonthOrder) +
      " at " + calendar::ClockText(at.Hour, at.Minute, inputs.Use24HourClock);
  lines[kMoonCityLine] = inputs.HomeCityName;
  lines[kMoonPlaceLine] =
      "Latitude: " + inputs.LatitudeText + ", Longitude: " + inputs.LongitudeText;

  const NowClock dst =
      NowClockAt(engine, inputs, at.Date.Day, at.Date.Month, at.Date.Year, at.Hour, at.Minute);
  const NowPositions now = NowTimes(engine, inputs, jd, dst);
  const long double azimuth = ToLongDouble(now.MoonAzimuth);
  lines[kMoonAzimuthLine] =
      "Azimuth: " + FixedText(azimuth, 0, 1) + kDegreeSign + " " + CompassPointText(azimuth) +
      ", Altitude: " + FixedText(ToLongDouble(now.MoonAltitude), 0, 1) + kDegreeSign;
  // The unrounded percentage is kept for the picture, since the waxing test may hang on a
  // difference smaller than the two decimals shown.
  data.State.LitPercentNow = ToLongDouble(now.IlluminatedPercent);
  lines[kMoonLitLine] = "Illuminated Fraction: " + FixedText(data.State.LitPercentNow, 0, 2) + "%";

  Real48 angle{};
  engine.Call<MOONS_ANGLE_PROC>("MOONS_ANGLE", now.SunRightAscension, now.SunDeclination,
                                now.MoonRightAscension, now.MoonDeclination, &angle);
  const long double limbAngle = ToLongDouble(angle);
  lines[kMoonAngleLine] = "Angle of Limb: " + FixedText(limbAngle, 0, 2) + kDegreeSign;

  // Only the Julian day moves on; the same daylight-saving clock is passed again, so the two
  // percentages differ by elapsed time alone.
  const Real48 later = real48::Make(ToLongDouble(jd) + kLaterDays);
  data.State.LitPercentLater =
      ToLongDouble(NowTimes(engine, inputs, later, dst).IlluminatedPercent);
  // The picture shows the Moon as it stands in the home sky, the zenith
  // up: the limb angle counted from the zenith instead of from north.
  const long double fromZenith =
      limbAngle - ParallacticAngle(ToLongDouble(inputs.Latitude), ToLongDouble(now.MoonDeclination),
                                   ToLongDouble(now.MoonAltitude), azimuth);
  data.State.MoonPictureTilt =
      MoonPictureTilt(fromZenith, data.State.LitPercentNow, data.State.LitPercentLater);
  return data;
}

}  // namespace infowindows
