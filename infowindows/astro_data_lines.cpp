// The texts of the astronomical data lines, from the engine's figures.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calendar/date_names.h"
#include "model/no_event_mark.h"
#include "infowindows/astro_data.h"
#include "infowindows/compass_point.h"
#include "infowindows/number_text.h"

namespace infowindows {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr long kMinutesPerDay = 24 * 60;

// Indexed by DistanceUnit, so the order has to stay that of the setting and of the two format
// tables in DistanceText.
constexpr const char* kUnitNames[] = {" miles", " kilometres", " Earth radii", " AU"};
constexpr const char* kTwilightLabels[] = {
    ", Civil Twilight: ", ", Nautical Twilight: ", ", Astronomical Twilight: "};

// An index outside the table gives an empty text instead of a read past its end. In DaylightText
// an unknown twilight type thus only loses its label.
template <std::size_t N>
const char* TextAt(const char* const (&texts)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? texts[index] : "";
}

// Sun: Str(d:10:3) in miles and kilometres, then (3:3) in Earth radii and
// (1:4) in AU; Moon: (6:3), (2:3), (1:5). Miles and kilometres carry
// commas between the thousands.
std::string DistanceText(long double distance, int unit, bool moon) {
  struct Format {
    int width, decimals;
  };
  constexpr Format kSunFormats[] = {{10, 3}, {10, 3}, {3, 3}, {1, 4}};
  // The Moon gets a fifth decimal in AU because its distance is only about 0.00257 AU; four would
  // leave two significant digits.
  constexpr Format kMoonFormats[] = {{6, 3}, {6, 3}, {2, 3}, {1, 5}};
  // This test guards the table lookups below. An unknown unit still shows the number, with three
  // decimals and no unit name.
  if (unit < 0 || unit > 3) return FixedText(distance, 1, 3);
  const Format format = moon ? kMoonFormats[unit] : kSunFormats[unit];
  const std::string text = FixedText(distance, format.width, format.decimals);
  return (unit <= 1 ? WithThousandsCommas(text) : text) + kUnitNames[unit];
}

// "99.8° (E)".
std::string AzimuthText(long double azimuth) {
  // The compass point is taken from the azimuth itself, not from the figure rounded to one
  // decimal, so near a sector bound the rounding cannot move it.
  return FixedText(azimuth, 3, 1) + kDegreeSign + " " + CompassPointText(azimuth);
}

// "Current Azimuth: 220.7° (SW), Current Altitude: 28.4°".
std::string PositionText(long double azimuth, long double altitude) {
  return "Current Azimuth: " + AzimuthText(azimuth) +
         ", Current Altitude: " + FixedText(altitude, 3, 1) + kDegreeSign;
}

std::string ConstantlyText(const char* body, bool alwaysAbove) {
  return std::string("The ") + body + " is constantly " + (alwaysAbove ? "above" : "below") +
         " the horizon!";
}

// The hour alone carries the mark; the minute of an event that does not happen is not looked at.
bool NotApplicable(int hour) { return hour == calendar::kNoEventMark; }

std::string EventTime(int hour, int minute, bool use24HourClock) {
  return NotApplicable(hour) ? "N/A" : calendar::ClockText(hour, minute, use24HourClock);
}

// A clock time in hours with fractional minutes, as minutes from midnight:
// the whole hours, then the fraction's minutes rounded (60 carries).
long ClockMinutes(long double hours) {
  // 5.25 gives 300 + 15 = 315, and 5.9999 gives 300 + 60 = 360, which is 6:00 and not 5:60.
  // Truncation goes towards zero, so a negative time keeps its sign in both parts: -1.25 gives -60
  // - 15 = -75, which TwilightClockText then moves into the day before.
  const long double whole = std::trunc(hours);
  return static_cast<long>(whole) * kMinutesPerHour +
         std::lround((hours - whole) * kMinutesPerHour);
}

// Sunrise, the transit half way between rise and set, sunset. Rise and set
// are whole minutes, so the transit is taken in exact half minutes, cut to
// the minute.
std::string SunRiseSetText(const RiseSetFigures& sun, bool use24HourClock) {
  // For the Sun both statuses mean that there is no rise and set to show. For the Moon status 2
  // has another meaning, see MoonRiseSetText, so the two tests cannot be shared.
  if (sun.Status == 1 || sun.Status == 2) return ConstantlyText("Sun", sun.AlwaysAbove);
  const long rise = long{sun.FirstHour} * kMinutesPerHour + sun.FirstMinute;
  // A Sun that sets after midnight sets on the next day's clock.
  const long minutesPerDay = 24L * kMinutesPerHour;
  // Without the added day the midpoint of a night-crossing pair would fall on the wrong side: rise
  // 4:00 and set 0:30 are 240 and 30 + 1440 = 1470, and the transit is 1711 / 2 = 855, or 14:15.
  const long set = long{sun.SecondHour} * kMinutesPerHour + sun.SecondMinute +
                   (sun.SecondHour * kMinutesPerHour + sun.SecondMinute < rise ? minutesPerDay : 0);
  // The midpoint to the nearest minute (a half minute up).
  const long transit = (rise + set + 1) / 2 % minutesPerDay;
  return "Sunrise: " + calendar::ClockText(sun.FirstHour, sun.FirstMinute, use24HourClock) +
         ", Transit: " +
         calendar::ClockText(static_cast<int>(transit / kMinutesPerHour),
                             static_cast<int>(transit % kMinutesPerHour), use24HourClock) +
         ", Sunset: " + calendar::ClockText(sun.SecondHour, sun.SecondMinute, use24HourClock);
}

std::string DaylightText(const AstroFigures& f, const AstroDataInputs& inputs) {
  std::string daylight, twilight;
  // The engine's two texts are used only when there is twilight and the status is not 1. Status 1
  // with twilight keeps the twilight text but has no daylight, and a duration of zero leaves the
  // choice to AlwaysAbove.
  if (f.Sun.Status != 1 && f.TwilightDuration != 0) {
    daylight = f.Sun.Text;
    twilight = f.TwilightText;
  } else if (f.TwilightDuration != 0) {
    // The polar night's twilight around noon.
    daylight = "None";
    twilight = f.TwilightText;
  } else {
    daylight = f.Sun.AlwaysAbove ? "Continuous" : "None";
    twilight = f.Sun.AlwaysAbove ? "Continuous" : "No Twilight";
  }
  return "Daylight: " + daylight + TextAt(kTwilightLabels, inputs.TwilightType) + twilight;
}

std::string TwilightTimesText(const AstroFigures& f, bool use24HourClock) {
  // Zero duration marks that there is no twilight to time, and it has to be caught first, or the
  // rise and set themselves would be shown as its start and end.
  if (f.TwilightDuration == 0) return "Twilight Start: N/A, Twilight End: N/A";
  // The duration is in hours, so rise and set are turned into hours with a fraction before it is
  // taken off or added. Rise 6:00 and 0.5 give 5.5 hours, 330 minutes, 5:30; rise 0:20 gives -10
  // minutes, which is 23:50.
  const long double rise = f.Sun.FirstHour + f.Sun.FirstMinute / 60.0L;
  const long double set = f.Sun.SecondHour + f.Sun.SecondMinute / 60.0L;
  return "Twilight Start: " +
         TwilightClockText(ClockMinutes(rise - f.TwilightDuration), use24HourClock) +
         ", Twilight End: " +
         TwilightClockText(ClockMinutes(set + f.TwilightDuration), use24HourClock);
}

std::string SunAzimuthsText(const RiseSetFigures& sun) {
  // SunRiseSetText has already said on its own line that the Sun stays above or below, so this one
  // only says N/A. The Moon's two lines share this work the other way round.
  if (sun.Status == 1 || sun.Status == 2) return "Azimuth at rise: N/A, Azimuth at set: N/A";
  return "Azimuth at rise: " + AzimuthText(sun.FirstAzimuth) +
         ", Azimuth at set: " + AzimuthText(sun.SecondAzimuth);
}

// Whole minutes with their sign, then the seconds left over, the whole
// rounded to the nearest second. Between -1 and 0 minutes the sign stays
// on the zero.
std::string EquationOfTimeText(long double equationOfTime) {
  const long double minutes = equationOfTime * kMinutesPerHour;
  // Rounding the whole to seconds before it is split keeps 60 out of the seconds: 2.9999 minutes
  // become 180 seconds, 3 minutes 0 seconds. The argument is in hours, so -0.055 is -3.3 minutes,
  // 198 seconds, and reads "-3 minutes 18 seconds".
  const long totalSeconds = std::lround(std::fabs(minutes) * kSecondsPerMinute);
  const long wholeMinutes = totalSeconds / kSecondsPerMinute;
  const long seconds = totalSeconds % kSecondsPerMinute;
  // The sign is kept apart because a whole part of 0 cannot carry it: -0.3 minutes reads "-0
  // minutes 18 seconds". A value that rounds to no seconds at all loses it.
  const bool negative = minutes < 0 && totalSeconds != 0;
  const std::string minuteText = (negative ? "-" : "") + std::to_string(wholeMinutes);
  return "Equation of time: " + minuteText + (wholeMinutes == 1 ? " minute " : " minutes ") +
         std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

// "Moonset: 5:30 am, Moonrise: 4:03 pm": the earlier event first (status 2
// is a set before the rise).
std::string MoonRiseSetText(const RiseSetFigures& moon, bool use24HourClock) {
  if (moon.Status == 1) return "Moonrise: N/A, Moonset: N/A";
  // First and Second are in order of time, so only the labels change places. Each event is tested
  // for the mark by itself, and one can be N/A while the other has a time.
  const bool setFirst = moon.Status == 2;
  return std::string(setFirst ? "Moonset: " : "Moonrise: ") +
         EventTime(moon.FirstHour, moon.FirstMinute, use24HourClock) +
         (setFirst ? ", Moonrise: " : ", Moonset: ") +
         EventTime(moon.SecondHour, moon.SecondMinute, use24HourClock);
}

// The azimuth of each event that falls in the local day.
std::string MoonAzimuthsText(const RiseSetFigures& moon) {
  // The line above it shows N/A for both times in this case, and this one tells on which side of
  // the horizon the Moon stays.
  if (moon.Status == 1) return ConstantlyText("Moon", moon.AlwaysAbove);
  const bool setFirst = moon.Status == 2;
  std::string text = setFirst ? "Azimuth at set: " : "Azimuth at rise: ";
  text += NotApplicable(moon.FirstHour) ? "N/A" : AzimuthText(moon.FirstAzimuth);
  // A missing second event is left out altogether, while a missing first one is written as N/A to
  // keep the label that opens the line.
  if (!NotApplicable(moon.SecondHour))
    text +=
        (setFirst ? ", Azimuth at rise: " : ", Azimuth at set: ") + AzimuthText(moon.SecondAzimuth);
  return text;
}

std::string MoonPhaseName(long double percent, bool waxing) {
  // Each bound belongs to the phase above it: 5 is already a crescent, 45 a quarter, 55 gibbous
  // and 95 full. The direction matters only between 5 and 95; 50 is "First Quarter" when waxing
  // and "Last Quarter" when waning.
  if (percent < 5) return "New Moon";
  if (percent < 45) return waxing ? "Waxing Crescent" : "Waning Crescent";
  if (percent < 55) return waxing ? "First Quarter" : "Last Quarter";
  if (percent < 95) return waxing ? "Waxing Gibbous" : "Waning Gibbous";
  return "Full Moon";
}

// The weekday of a Julian Day taken at noon.
calendar::Weekday WeekdayOfNoon(long double julianDate) {
  // At noon the Julian Day is a whole number, and one more than it, divided by seven, leaves the
  // weekday counted from Sunday as 0. Day 2451545, a Saturday, gives 2451546 % 7 = 6.
  return calendar::WeekdayFromClockCount(static_cast<int>(
      static_cast<int64_t>(std::trunc(julianDate - 0.5L + 1.5L)) % calendar::kDaysPerWeek));
}

}  // namespace

std::string TwilightClockText(long minutes, bool use24HourClock) {
  // One day is added at most, so the argument has to lie above -1440; -10 becomes 1430, or 23:50.
  if (minutes < 0) minutes += kMinutesPerDay;
  int hour = static_cast<int>(minutes / kMinutesPerHour);
  const int minute = static_cast<int>(minutes % kMinutesPerHour);
  // A twilight that ends after midnight arrives with an hour of 24 or more. The 12-hour clock
  // takes a day off, 1455 minutes becoming hour 0 and minute 15; the 24-hour clock is given the
  // hour as it is.
  if (!use24HourClock && hour >= 24) hour -= 24;
  return calendar::ClockText(hour, minute, use24HourClock);
}

AstroDataLines AstroDataLinesFrom(const AstroFigures& f, const AstroDataInputs& inputs,
                                  const AstroMoment& moment) {
  const calendar::ClockReading& at = moment.Reading;
  const bool clock24 = inputs.Use24HourClock;
  // A selected day comes with no weekday of its own, so it is worked out from the Julian Day,
  // which is that of noon there. The present moment brings the clock's weekday.
  const calendar::Weekday weekday =
      moment.ForSelectedDay ? WeekdayOfNoon(f.JulianDate) : moment.DayOfWeek;
  AstroDataLines lines;
  lines[kDateLine] = calendar::LongDateText(calendar::ClockCountOf(weekday), at.Date.Day,
                                            at.Date.Month, at.Date.Year, inputs.DayMonthOrder) +
                     " at " + calendar::ClockText(at.Hour, at.Minute, clock24);
  lines[kJulianDateLine] = "Julian Date: " + FixedText(f.JulianDate, 7, 4);
  lines[kPlaceLine] =
      inputs.HomeCityName + " at " + inputs.LatitudeText + ", " + inputs.LongitudeText;

  lines[kSunRiseSetLine] = SunRiseSetText(f.Sun, clock24);
  lines[kDaylightLine] = DaylightText(f, inputs);
  lines[kTwilightLine] = TwilightTimesText(f, clock24);
  lines[kSunAzimuthsLine] = SunAzimuthsText(f.Sun);
  lines[kSunDistanceLine] =
      "Distance to Earth: " + DistanceText(f.SunDistance, inputs.DistanceUnit, false);
  lines[kEquationOfTimeLine] = EquationOfTimeText(f.EquationOfTime);
  lines[kSunPositionLine] = PositionText(f.SunAzimuth, f.SunAltitude);

  lines[kMoonRiseSetLine] = MoonRiseSetText(f.Moon, clock24);
  lines[kMoonAzimuthsLine] = MoonAzimuthsText(f.Moon);
  lines[kMoonDistanceLine] =
      "Distance to Earth: " + DistanceText(f.MoonDistance, inputs.DistanceUnit, true);
  lines[kIlluminationLine] = "Illuminated Fraction: " + FixedText(f.IlluminatedPercent, 3, 2) +
                             "%, Angle of Limb: " + FixedText(f.LimbAngle, 3, 2) + kDegreeSign;
  lines[kMoonPositionLine] = PositionText(f.MoonAzimuth, f.MoonAltitude);
  lines[kMoonPhaseLine] = "Current moon phase: " + MoonPhaseName(f.IlluminatedPercent, f.Waxing);
  lines[kNextPhaseLine] = "Next moon phase; " + f.NextPhase;
  return lines;
}

// The same inputs and moment go to both steps, so the heading and the chosen units belong to the
// figures below them.
AstroDataLines AstroDataLinesFor(const platform::EngineLibrary& engine,
                                 const AstroDataInputs& inputs, const AstroMoment& moment,
                                 const platform::Clock& clock) {
  return AstroDataLinesFrom(CollectAstroFigures(engine, inputs, moment, clock), inputs, moment);
}

}  // namespace infowindows
