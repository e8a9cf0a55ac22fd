// The astronomical data lines with the real engine, in both builds.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "greenwich.h"
#include "infowindows/astro_data.h"
#include "platform/clock.h"

namespace infowindows {
namespace {

// Compares whole text lines, built by AstroDataLinesFor from the real engine's figures, with
// expected strings, once per engine build. The helpers start from the Greenwich inputs and change
// what a case needs. A moment decides the lines about the present, while a separate clock is read
// for the next Moon phase; the table-driven test derives the clock from the moment, and the last
// test lets the two drift apart. A case lists the lines it cares about, and its other lines go
// unchecked.
AstroDataInputs Place(long double latitude) { return OnGreenwichMeridian(latitude); }
AstroDataInputs Greenwich() { return OnGreenwichMeridian(); }

// Another home place, its texts still Greenwich's.
AstroDataInputs Elsewhere(long double latitude, long double westLongitude, long double zone,
                          int country) {
  // Longitude counts positive to the west and the zone positive to the east: Tokyo is -139.75 with
  // zone 9. For Wellington at 14:30, zone 12 and an hour of summer time lead back to 01:30 UT, on
  // which the expected figures rest.
  AstroDataInputs inputs = OnGreenwichMeridian(latitude);
  inputs.Longitude = real48::Make(westLongitude);
  inputs.Zone = real48::Make(zone);
  inputs.Country = country;
  return inputs;
}

AstroMoment SelectedDay(int day, int month) { return SelectedDayMoment(day, month, 1996); }
// Sunday 3 March 1996 at 14:30.
constexpr AstroMoment kSundayAfternoon{
    {{3, 3, 1996}, 14, 30, 15}, calendar::Weekday::kSunday, 40, false};

// A pair in lines holds an index into AstroDataLines and the text expected there. The texts are
// plain pointers and must outlive the case, as string literals do.
struct Case {
  const char* name;
  AstroDataInputs inputs;
  AstroMoment moment;
  std::vector<std::pair<int, const char*>> lines;
};

// Changes its own copy of the inputs. Swapped arguments would compile unnoticed: unit runs 0
// miles, 1 kilometres, 2 Earth radii, 3 AU, and twilight 0 civil, 1 nautical, 2 astronomical.
AstroDataInputs With(AstroDataInputs inputs, bool clock24, bool dayFirst, int unit, int twilight) {
  inputs.Use24HourClock = clock24;
  inputs.DayMonthOrder = dayFirst;
  inputs.DistanceUnit = unit;
  inputs.TwilightType = twilight;
  return inputs;
}

// The texts of a case hang together. On 3 March sunrise at 6:41 and sunset at 17:45 are minutes
// 401 and 1065; half way is 733, or 12:13, and civil twilight of 0:33 gives 6:08 and 18:18. At 70
// N in midwinter there is no sunrise, yet 2h 3m on either side of 11:58 gives 9:55 and 2:01 pm.
// Literals are split after the degree byte where a digit follows, as the hex escape would
// otherwise take in that digit.
std::vector<Case> Cases() {
  return {
      {"Greenwich, 12-hour clock, day first, miles, civil", With(Greenwich(), false, true, 0, 0),
       kSundayAfternoon,
       {{kDateLine, "Sunday, 3 March, 1996 at 2:30 pm"},
        {kJulianDateLine, "Julian Date: 2450146.1042"},
        {kPlaceLine, "Greenwich at [51\xB0" "30'N], [000\xB0" "06'W]"},
        {kSunRiseSetLine, "Sunrise: 6:41 am, Transit: 12:13 pm, Sunset: 5:45 pm"},
        {kDaylightLine, "Daylight: (11h 3m 52s), Civil Twilight: (0h 33m)"},
        {kTwilightLine, "Twilight Start: 6:08 am, Twilight End: 6:18 pm"},
        {kSunAzimuthsLine, "Azimuth at rise: 99.7\xB0 (E), Azimuth at set: 260.6\xB0 (W)"},
        {kEquationOfTimeLine, "Equation of time: -11 minutes 52 seconds"},
        {kSunPositionLine, "Current Azimuth: 218.3\xB0 (SW), Current Altitude: 24.9\xB0"},
        {kMoonRiseSetLine, "Moonset: 5:29 am, Moonrise: 4:04 pm"},
        {kMoonAzimuthsLine, "Azimuth at set: 287.8\xB0 (WNW), Azimuth at rise: 74.5\xB0 (ENE)"},
        {kMoonDistanceLine, "Distance to Earth: 248,634.434 miles"},
        {kIlluminationLine, "Illuminated Fraction: 96.78%, Angle of Limb: 277.56\xB0"},
        {kMoonPositionLine, "Current Azimuth: 55.9\xB0 (NE), Current Altitude: -12.5\xB0"},
        {kMoonPhaseLine, "Current moon phase: Full Moon"},
        {kNextPhaseLine, "Next moon phase; Full Moon: Tue, 5 Mar at 9:23 am"}}},
      {"Greenwich, 24-hour clock, month first, kilometres, nautical",
       With(Greenwich(), true, false, 1, 1), kSundayAfternoon,
       {{kDateLine, "Sunday, March 3, 1996 at 14:30"},
        {kSunRiseSetLine, "Sunrise: 06:41, Transit: 12:13, Sunset: 17:45"},
        {kDaylightLine, "Daylight: (11h 3m 52s), Nautical Twilight: (1h 12m)"},
        {kTwilightLine, "Twilight Start: 05:29, Twilight End: 18:57"},
        {kMoonRiseSetLine, "Moonset: 05:29, Moonrise: 16:04"},
        {kMoonDistanceLine, "Distance to Earth: 400,119.784 kilometres"},
        {kNextPhaseLine, "Next moon phase; Full Moon: Tue, Mar 5 at 09:23"}}},
      {"70 N, midsummer, astronomical", With(Place(70), false, true, 0, 2), SelectedDay(21, 6),
       {{kDateLine, "Friday, 21 June, 1996 at 12:00 pm"},
        {kSunRiseSetLine, "The Sun is constantly above the horizon!"},
        {kDaylightLine, "Daylight: Continuous, Astronomical Twilight: Continuous"},
        {kTwilightLine, "Twilight Start: N/A, Twilight End: N/A"},
        {kSunAzimuthsLine, "Azimuth at rise: N/A, Azimuth at set: N/A"}}},
      {"70 N, midwinter, civil", With(Place(70), false, true, 0, 0), SelectedDay(21, 12),
       {{kDateLine, "Saturday, 21 December, 1996 at 12:00 pm"},
        {kSunRiseSetLine, "The Sun is constantly below the horizon!"},
        {kDaylightLine, "Daylight: None, Civil Twilight: (2h 3m)"},
        {kTwilightLine, "Twilight Start: 9:55 am, Twilight End: 2:01 pm"},
        {kSunAzimuthsLine, "Azimuth at rise: N/A, Azimuth at set: N/A"}}},
      {"Greenwich, midsummer, astronomical twilight never ends",
       With(Greenwich(), false, true, 0, 2), SelectedDay(21, 6),
       {{kSunRiseSetLine, "Sunrise: 4:43 am, Transit: 1:02 pm, Sunset: 9:21 pm"},
        {kDaylightLine, "Daylight: Continuous, Astronomical Twilight: Continuous"},
        {kTwilightLine, "Twilight Start: N/A, Twilight End: N/A"}}},
      {"Greenwich, July, astronomical, 24-hour clock", With(Greenwich(), true, true, 0, 2),
       SelectedDay(21, 7),
       {{kDateLine, "Sunday, 21 July, 1996 at 12:00"},
        {kDaylightLine, "Daylight: (15h 55m 29s), Astronomical Twilight: (3h 50m)"},
        {kTwilightLine, "Twilight Start: 01:19, Twilight End: 24:54"}}},
      {"Greenwich, July, astronomical, 12-hour clock", With(Greenwich(), false, true, 0, 2),
       SelectedDay(21, 7),
       {{kTwilightLine, "Twilight Start: 1:19 am, Twilight End: 12:54 am"}}},
      // The figures of the moment are those of its instant in universal
      // time. PyEphem: equation of time -11m 52.2s at Greenwich at 14:30 UT,
      // -11m 57.0s in Tokyo at 05:30 UT (the engine's formula is half a
      // second short there), -11m 59.3s in Wellington at 01:30 UT; the Moon
      // sets in Wellington at azimuth 287.2 and rises at 75.1.
      {"Tokyo, 14:30", Elsewhere(35.68L, -139.75L, 9, calendar::kWorld), kSundayAfternoon,
       {{kEquationOfTimeLine, "Equation of time: -11 minutes 56 seconds"}}},
      {"Wellington, 14:30 summer time", Elsewhere(-41.3L, -174.8L, 12, calendar::kNewZealand),
       kSundayAfternoon,
       {{kEquationOfTimeLine, "Equation of time: -11 minutes 59 seconds"},
        {kMoonAzimuthsLine, "Azimuth at set: 287.2\xB0 (WNW), Azimuth at rise: 75.1\xB0 (ENE)"}}},
      {"75 N, 1 March", With(Place(75), false, true, 0, 0), SelectedDay(1, 3),
       {{kMoonRiseSetLine, "Moonrise: N/A, Moonset: N/A"},
        {kMoonAzimuthsLine, "The Moon is constantly above the horizon!"}}},
      {"75 N, 15 March", With(Place(75), false, true, 0, 0), SelectedDay(15, 3),
       {{kMoonRiseSetLine, "Moonrise: N/A, Moonset: N/A"},
        {kMoonAzimuthsLine, "The Moon is constantly below the horizon!"}}},
      {"75 N, 22 March", With(Place(75), false, true, 0, 0), SelectedDay(22, 3),
       {{kMoonRiseSetLine, "Moonrise: 4:52 am, Moonset: N/A"},
        {kMoonAzimuthsLine, "Azimuth at rise: 37.1\xB0 (NE)"}}},
  };
}

class AstroData : public zx_test::EngineBuildTest {};
// A TEST_P body runs once for each parameter its suite is instantiated with, so without this line
// the tests below would not run.
ZX_FOR_BOTH_ENGINE_BUILDS(AstroData);

// The program's clock at a moment (the next phase reads it again).
platform::FixedClock ClockAt(const AstroMoment& m) {
  // The clock takes the year first and the day last. Seconds are left behind: 14:30:15 becomes
  // 14:30.
  const calendar::CalendarDate& d = m.Reading.Date;
  return platform::FixedClock(d.Year, d.Month, d.Day, m.Reading.Hour, m.Reading.Minute);
}

TEST_P(AstroData, Lines) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const platform::FixedClock clock = ClockAt(c.moment);
    const AstroDataLines lines = AstroDataLinesFor(engine().library(), c.inputs, c.moment, clock);
    // A mismatch does not end the loop, so one run reports every differing line; the message
    // carries the line's index added to 8000.
    for (const auto& [index, text] : c.lines) EXPECT_EQ(lines[index], text) << 8000 + index;
  }
}

// The Sun's distance is the one figure whose last decimal the two builds
// may see differently.
TEST_P(AstroData, SunDistanceInEveryUnit) {
  // Prefixes that stop short of the digits in doubt: miles are shown with three decimals and two
  // are compared, while for Earth radii the comparison ends at the decimal point. The position in
  // both arrays is the DistanceUnit value.
  const char* expected[] = {"Distance to Earth: 92,175,159.83", "Distance to Earth: 148,334,663.3",
                            "Distance to Earth: 23256.", "Distance to Earth: 0.9915"};
  const char* units[] = {" miles", " kilometres", " Earth radii", " AU"};
  const platform::FixedClock clock = ClockAt(kSundayAfternoon);
  for (int unit = 0; unit < 4; ++unit) {
    const AstroDataLines lines = AstroDataLinesFor(
        engine().library(), With(Greenwich(), false, true, unit, 0), kSundayAfternoon, clock);
    EXPECT_TRUE(lines[kSunDistanceLine].starts_with(expected[unit])) << lines[kSunDistanceLine];
    EXPECT_TRUE(lines[kSunDistanceLine].ends_with(units[unit])) << lines[kSunDistanceLine];
  }
}

// The next phase is taken after the clock read again, not after the
// moment the other lines are for.
TEST_P(AstroData, NextPhaseAfterTheClockReadAgain) {
  // One minute before the full moon that the first case expects on 5 March at 9:23.
  platform::FixedClock clock(1996, 3, 5, 9, 22);
  // Must be taken before the clock advances: the moment keeps 9:22 while the clock goes on.
  const AstroMoment beforePhase = PresentMoment(clock);
  EXPECT_EQ(beforePhase.DayOfWeek, calendar::Weekday::kTuesday);
  // Puts the clock on the minute of the full moon itself. That phase then no longer counts as
  // next, and the last quarter a week later is expected.
  clock.AdvanceSeconds(60);
  const AstroDataLines lines =
      AstroDataLinesFor(engine().library(), Greenwich(), beforePhase, clock);
  EXPECT_EQ(lines[kDateLine], "Tuesday, 5 March, 1996 at 9:22 am");
  EXPECT_EQ(lines[kNextPhaseLine], "Next moon phase; Last Quarter: Tue, 12 Mar at 5:15 pm");
}

}  // namespace
}  // namespace infowindows
