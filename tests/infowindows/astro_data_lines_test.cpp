// The rules of the astronomical data texts, from figures made up to reach
// each of them.
#include <gtest/gtest.h>

#include "engine/real48.h"
#include "infowindows/astro_data.h"
#include "model/home_location.h"
#include "settings/settings.h"

namespace infowindows {
namespace {

// Checks how AstroDataLinesFrom words its lines, using made-up figures in place of engine results.
// A test fills in the figures its rule depends on, and the helper Lines joins them to near-default
// inputs and one fixed Sunday moment. An hour of 88 marks a rise or set that does not occur within
// the day. The last test leaves the texts aside and follows settings and a home place through the
// builders that make the inputs.
constexpr int kNA = 88;
// The final false means the day was not selected, so the weekday is this Sunday and is not worked
// out from the Julian date.
constexpr AstroMoment kMoment{{{3, 3, 1996}, 14, 30, 0}, calendar::Weekday::kSunday, 0, false};

// Twilight is a duration in hours. The twilight text is fixed and does not follow it, so the
// expected clock times rest on the number alone.
AstroFigures SunRising(int riseHour, int riseMinute, int setHour, int setMinute,
                       long double twilight) {
  AstroFigures f;
  f.Sun = {riseHour, riseMinute, setHour, setMinute, 90, 270, "(12h 0m 0s)", 0, false};
  f.TwilightDuration = twilight;
  f.TwilightText = "(1h 0m)";
  return f;
}

AstroDataLines Lines(const AstroFigures& f, bool clock24 = false, int unit = 0) {
  AstroDataInputs inputs;
  inputs.Use24HourClock = clock24;
  inputs.DistanceUnit = unit;
  return AstroDataLinesFrom(f, inputs, kMoment);
}

// To the nearest second, a carry into the minutes included.
TEST(AstroDataLines, EquationOfTimeKeepsTheSignBelowOneMinute) {
  struct Case { long double minutes; const char* text; };
  // -0.42 minutes are 25.2 seconds, shown as 25 with the sign kept on a zero minute. -0.9999 are
  // 59.994 seconds, which round to 60 and carry. -0.005 are 0.3 seconds, which round to nothing,
  // and there the sign goes too.
  const Case cases[] = {
      {-0.42L, "Equation of time: -0 minutes 25 seconds"},
      {1.0175L, "Equation of time: 1 minute 1 second"},
      {1.025L, "Equation of time: 1 minute 2 seconds"},
      {-1.5L, "Equation of time: -1 minute 30 seconds"},
      {13.7112L, "Equation of time: 13 minutes 43 seconds"},
      {-0.9999L, "Equation of time: -1 minute 0 seconds"},
      {-0.005L, "Equation of time: 0 minutes 0 seconds"},
  };
  for (const Case& c : cases) {
    AstroFigures f;
    // The figure is held in hours, the table in minutes.
    f.EquationOfTime = c.minutes / 60;
    EXPECT_EQ(Lines(f)[kEquationOfTimeLine], c.text) << static_cast<double>(c.minutes);
  }
}

TEST(AstroDataLines, TwilightAcrossMidnight) {
  struct Case { bool clock24; const char* text; };
  // Sunrise 0:20 and sunset 23:40 with an hour and a half of twilight.
  const AstroFigures f = SunRising(0, 20, 23, 40, 1.5L);
  // Sunrise at 0:20 less 1:30 falls at 22:50 the evening before and wraps in both formats. Sunset
  // at 23:40 plus 1:30 is 25:10: the 24-hour text counts on past 24, the 12-hour text wraps.
  for (const Case c : {Case{false, "Twilight Start: 10:50 pm, Twilight End: 1:10 am"},
                       Case{true, "Twilight Start: 22:50, Twilight End: 25:10"}})
    EXPECT_EQ(Lines(f, c.clock24)[kTwilightLine], c.text);

  EXPECT_EQ(TwilightClockText(24 * 60 + 54, false), "12:54 am");
  EXPECT_EQ(TwilightClockText(24 * 60 + 54, true), "24:54");
  // Minutes count from midnight and may be negative: -30 becomes 1410, or 23:30.
  EXPECT_EQ(TwilightClockText(-30, false), "11:30 pm");
  EXPECT_EQ(TwilightClockText(-30, true), "23:30");
  EXPECT_EQ(TwilightClockText(0, false), "12:00 am");
}

TEST(AstroDataLines, TwilightMinutesRoundAndCarry) {
  // 0.5583 hours are 33.498 minutes: 6:06.502 rounds up, 18:17.498 down.
  AstroFigures f = SunRising(6, 40, 17, 44, 0.5583L);
  EXPECT_EQ(Lines(f)[kTwilightLine], "Twilight Start: 6:07 am, Twilight End: 6:17 pm");
  // 1.2664 hours are 75.984 minutes: 18:59.984 carries into the hour.
  f.TwilightDuration = 1.2664L;
  // Rounding has to carry through the total minutes, as 59.984 rounded by itself would give 18:60.
  // The start is 400 - 75.984 = 324.016 minutes, or 5:24.
  EXPECT_EQ(Lines(f, true)[kTwilightLine], "Twilight Start: 05:24, Twilight End: 19:00");
}

// Half way to the nearest minute: 12:12:30 shows as 12:13, and a Sun that
// sets after midnight has its transit half way to the next day's set.
TEST(AstroDataLines, TransitIsHalfWayToTheNearestMinute) {
  const AstroFigures f = SunRising(6, 40, 17, 45, 1);
  EXPECT_EQ(Lines(f)[kSunRiseSetLine], "Sunrise: 6:40 am, Transit: 12:13 pm, Sunset: 5:45 pm");
  // The set at 0:21 comes before the rise at 2:18 on the clock, so a day is added to it: (138 +
  // 1461) / 2 = 799.5, shown as 13:20. The sunset itself still reads 00:21.
  const AstroFigures late = SunRising(2, 18, 0, 21, 0);
  EXPECT_EQ(Lines(late, true)[kSunRiseSetLine], "Sunrise: 02:18, Transit: 13:20, Sunset: 00:21");
}

TEST(AstroDataLines, DaylightWithoutATwilightFigure) {
  AstroFigures f = SunRising(6, 40, 17, 44, 0);
  // The flag wins over the rise and set times still in the figures and over the zero twilight.
  f.Sun.AlwaysAbove = true;
  EXPECT_EQ(Lines(f)[kDaylightLine], "Daylight: Continuous, Civil Twilight: Continuous");
  f.Sun.AlwaysAbove = false;
  EXPECT_EQ(Lines(f)[kDaylightLine], "Daylight: None, Civil Twilight: No Twilight");
  EXPECT_EQ(Lines(f)[kTwilightLine], "Twilight Start: N/A, Twilight End: N/A");
}

TEST(AstroDataLines, MoonEventsOutsideTheDay) {
  struct Case {
    // The first time and azimuth belong to whichever event comes first. In these rows a 0 before
    // the final flag makes that the rise, a 2 the set.
    RiseSetFigures moon;
    const char *riseSet, *azimuths;
  };
  // A missing second event loses its azimuth: the first row holds 300 for a set that does not
  // come. If neither event comes, the first is still named, with N/A.
  const Case cases[] = {
      {{4, 52, kNA, kNA, 40.4L, 300, "", 0, false}, "Moonrise: 4:52 am, Moonset: N/A",
       "Azimuth at rise: 40.4\xB0 (NE)"},
      {{1, 5, kNA, kNA, 300, 40.4L, "", 2, false}, "Moonset: 1:05 am, Moonrise: N/A",
       "Azimuth at set: 300.0\xB0 (WNW)"},
      {{5, 30, 16, 3, 286.7L, 66.6L, "", 2, false}, "Moonset: 5:30 am, Moonrise: 4:03 pm",
       "Azimuth at set: 286.7\xB0 (WNW), Azimuth at rise: 66.6\xB0 (ENE)"},
      // Both events outside the day.
      {{kNA, kNA, kNA, kNA, 300, 40.4L, "", 2, false}, "Moonset: N/A, Moonrise: N/A",
       "Azimuth at set: N/A"},
      {{0, 0, 0, 0, 0, 0, "", 1, true}, "Moonrise: N/A, Moonset: N/A",
       "The Moon is constantly above the horizon!"},
  };
  for (const Case& c : cases) {
    AstroFigures f;
    f.Moon = c.moon;
    const AstroDataLines lines = Lines(f);
    EXPECT_EQ(lines[kMoonRiseSetLine], c.riseSet);
    EXPECT_EQ(lines[kMoonAzimuthsLine], c.azimuths);
  }
}

TEST(AstroDataLines, DistanceFormatsByUnit) {
  struct Case { int unit; long double sun, moon; const char *sunText, *moonText; };
  // Figures arrive already in the chosen unit, which here picks the format alone. AU take four
  // decimals for the Sun but five for the Moon, whose 0.002685 would otherwise shrink to 0.0027.
  const Case cases[] = {
      {0, 92175159.838L, 249615.527L, "92,175,159.838 miles", "249,615.527 miles"},
      {1, 148334663.4L, 401698.628L, "148,334,663.400 kilometres", "401,698.628 kilometres"},
      {2, 23256.9L, 62.93L, "23256.900 Earth radii", "62.930 Earth radii"},
      {3, 0.99154L, 0.002685L, "0.9915 AU", "0.00269 AU"},
  };
  for (const Case& c : cases) {
    AstroFigures f;
    f.SunDistance = c.sun;
    f.MoonDistance = c.moon;
    const AstroDataLines lines = Lines(f, false, c.unit);
    EXPECT_EQ(lines[kSunDistanceLine], std::string("Distance to Earth: ") + c.sunText);
    EXPECT_EQ(lines[kMoonDistanceLine], std::string("Distance to Earth: ") + c.moonText);
  }
}

TEST(AstroDataLines, MoonPhaseNames) {
  struct Case { long double percent; bool waxing; const char* name; };
  // A bound belongs to the band above it: 4.99 is still New Moon and 5 a crescent, with the same
  // step at 45, 55 and 95.
  const Case cases[] = {
      {4.99L, true, "New Moon"},       {5, true, "Waxing Crescent"},
      {44.99L, false, "Waning Crescent"}, {45, true, "First Quarter"},
      {54.99L, false, "Last Quarter"}, {55, true, "Waxing Gibbous"},
      {94.99L, false, "Waning Gibbous"}, {95, false, "Full Moon"},
  };
  for (const Case& c : cases) {
    AstroFigures f;
    f.IlluminatedPercent = c.percent;
    f.Waxing = c.waxing;
    EXPECT_EQ(Lines(f)[kMoonPhaseLine], std::string("Current moon phase: ") + c.name)
        << static_cast<double>(c.percent);
  }
}

TEST(AstroDataLines, WeekdayOfASelectedDayComesFromItsJulianDate) {
  AstroFigures f;
  f.JulianDate = 2450146.0L;  // 3 March 1996 at noon, a Sunday
  AstroMoment selected{{{3, 3, 1996}, 12, 0, 0}, calendar::Weekday::kThursday, 0, true};
  EXPECT_EQ(Lines(f)[0].substr(0, 8), "Sunday, ");
  selected.ForSelectedDay = false;  // the clock's day of the week counts
  AstroDataInputs inputs;
  // Called directly because Lines would put in kMoment. Thursday contradicts the Sunday of the
  // Julian date, so the text shows which source was used.
  EXPECT_EQ(AstroDataLinesFrom(f, inputs, selected)[0].substr(0, 10), "Thursday, ");
}

TEST(AstroDataInputs, FromTheSettingsAndTheHomeLocation) {
  settings::Settings s;
  s.Country = 9;
  s.DisableDst = true;
  s.Use24HourClock = true;
  s.DayMonthOrder = false;
  s.ApproximatePhases = true;
  s.DistanceUnit = 3;
  s.TwilightType = 2;
  s.ShowChristianEvents = false;
  s.ShowNationalEvents = false;
  location::HomeLocation home;
  // South is negative and so is east, while the zone is positive to the east. -35.25 and -149.125
  // are exact in binary, so the equality checks below need no tolerance.
  home.Latitude = real48::Make(-35.25L);
  home.Longitude = real48::Make(-149.125L);
  home.Zone = real48::Make(10);
  home.LatitudeText = "[35\xB0" "15'S]";
  home.LongitudeText = "[149\xB0" "08'E]";
  const AstroDataInputs inputs = AstroDataInputsFrom(s, home, "Canberra, Australia");
  EXPECT_EQ(inputs.Country, 9);
  EXPECT_TRUE(inputs.DisableDst && inputs.Use24HourClock && inputs.ApproximatePhases);
  EXPECT_FALSE(inputs.DayMonthOrder);
  EXPECT_EQ(inputs.DistanceUnit, 3);
  EXPECT_EQ(inputs.TwilightType, 2);
  EXPECT_EQ(real48::ToLongDouble(inputs.Latitude), -35.25L);
  EXPECT_EQ(real48::ToLongDouble(inputs.Longitude), -149.125L);
  EXPECT_EQ(real48::ToLongDouble(inputs.Zone), 10);
  EXPECT_EQ(inputs.LatitudeText, home.LatitudeText);
  EXPECT_EQ(inputs.LongitudeText, home.LongitudeText);
  EXPECT_EQ(inputs.HomeCityName, "Canberra, Australia");
  // The named days' part is built by the same chain of builders.
  EXPECT_FALSE(inputs.ShowChristianEvents || inputs.ShowNationalEvents);
  const calendar::EventInputs events = calendar::EventInputsFrom(s, home);
  EXPECT_EQ(events.Country, 9);
  EXPECT_FALSE(events.ShowChristianEvents || events.ShowNationalEvents);
  EXPECT_EQ(real48::ToLongDouble(events.Latitude), -35.25L);
}

}  // namespace
}  // namespace infowindows
