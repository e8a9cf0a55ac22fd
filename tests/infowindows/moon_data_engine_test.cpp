// The moon data lines with the real engine, in both builds.
#include <gtest/gtest.h>

#include "model/country_code.h"
#include "engine_fixture.h"
#include "greenwich.h"
#include "engine/real48.h"
#include "platform/time_zone.h"
#include "infowindows/moon_data.h"
#include "infowindows/now_positions.h"

namespace infowindows {
namespace {

// Builds inputs for a fixed place and a moment in 1996, hands them to MoonDataFor together with
// the fixture's engine library, and compares the returned lines and picture state with literal
// values. The two switches set here decide the clock and the date order of the first line. The
// last test goes round the lines and asks DstInEffect directly. The parameterised tests repeat for
// each engine build, so one set of expected values has to hold for both.
AstroDataInputs Greenwich(bool clock24, bool dayFirst) {
  AstroDataInputs inputs = OnGreenwichMeridian();
  inputs.Use24HourClock = clock24;
  inputs.DayMonthOrder = dayFirst;
  return inputs;
}

// `dayOfWeek` counted as the clock counts, 0 = Sunday.
AstroMoment Clock(int dayOfWeek, int day, int month, int hour, int minute) {
  return {
      {{day, month, 1996}, hour, minute, 0}, calendar::WeekdayFromClockCount(dayOfWeek), 0, false};
}

class MoonDataLinesTest : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(MoonDataLinesTest);

TEST_P(MoonDataLinesTest, SundayAfternoonInMarch) {
  const MoonData data =
      MoonDataFor(engine().library(), Greenwich(false, true), Clock(0, 3, 3, 14, 30));
  const MoonDataLines expected = {"Sunday, 3 March, 1996 at 2:30 pm",
                                  "Greenwich",
                                  "Latitude: [51\xB0" "30'N], Longitude: [000\xB0" "06'W]",
                                  "Azimuth: 55.9\xB0 (NE), Altitude: -12.5\xB0",
                                  "Illuminated Fraction: 96.78%",
                                  "Angle of Limb: 277.56\xB0",
                                  "",
                                  ""};
  EXPECT_EQ(data.Lines, expected);
  // Two days before full: waxing, gibbous, turned by half a turn. The Moon
  // stands below the horizon in the east-north-east, where the zenith lies
  // 31 degrees from north on its disk: the picture is turned by that too.
  EXPECT_NEAR(static_cast<double>(data.State.LitPercentNow), 96.78, 0.005);
  EXPECT_GT(data.State.LitPercentLater, data.State.LitPercentNow);
  EXPECT_EQ(data.State.MoonPictureTilt, 188 + 31 + 180);
}

// The picture is the Moon in the home sky with the zenith up. Just past
// the first quarter of 27 January 1996, in the evening: high in the south
// of London, its right half lit; high in the north of Wellington, its left
// half, so the two pictures stand nearly half a turn apart.
TEST_P(MoonDataLinesTest, TheMoonAsItStandsInTheHomeSky) {
  const MoonData london =
      MoonDataFor(engine().library(), Greenwich(true, true), Clock(6, 27, 1, 17, 30));
  AstroDataInputs wellington = Greenwich(true, true);
  wellington.Latitude = real48::Make(-41.3L);
  wellington.Longitude = real48::Make(-174.8L);
  wellington.Zone = real48::Make(12);
  wellington.Country = calendar::kNewZealand;
  // 28 January at 21:30 summer time is 08:30 UT.
  const MoonData south = MoonDataFor(engine().library(), wellington, Clock(0, 28, 1, 21, 30));
  EXPECT_GT(london.State.LitPercentNow, 50);
  EXPECT_GT(south.State.LitPercentNow, 50);
  const int apart = ((south.State.MoonPictureTilt - london.State.MoonPictureTilt) % 360 + 360) % 360;
  EXPECT_NEAR(apart, 180, 20);  // 192 now
  // The angle of the limb on the sky is the same figure at both.
  EXPECT_EQ(london.Lines[kMoonAngleLine].substr(0, 16), south.Lines[kMoonAngleLine].substr(0, 16));
}

TEST_P(MoonDataLinesTest, TimeLines) {
  struct Case { AstroMoment moment; bool clock24, dayFirst; const char* text; };
  // Hour 0 reads 12 am and hour 12 reads 12 pm on the 12-hour clock, while the 24-hour clock pads
  // the hour to two digits.
  const Case cases[] = {
      {Clock(3, 13, 3, 21, 5), false, false, "Wednesday, March 13, 1996 at 9:05 pm"},
      {Clock(3, 13, 3, 21, 5), true, true, "Wednesday, 13 March, 1996 at 21:05"},
      {Clock(3, 13, 3, 0, 7), false, true, "Wednesday, 13 March, 1996 at 12:07 am"},
      {Clock(3, 13, 3, 0, 7), true, true, "Wednesday, 13 March, 1996 at 00:07"},
      {Clock(3, 13, 3, 12, 30), false, true, "Wednesday, 13 March, 1996 at 12:30 pm"},
      {Clock(3, 13, 3, 12, 30), true, true, "Wednesday, 13 March, 1996 at 12:30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MoonDataFor(engine().library(), Greenwich(c.clock24, c.dayFirst), c.moment)
                  .Lines[0],
              c.text);
}

// Without a legal zone, daylight saving is in effect when LOCAL_TIME moves
// the hour; with one, the zone is the offset in force and no saving is
// added on top.
TEST_P(MoonDataLinesTest, TheClockOfTheMoment) {
  AstroDataInputs inputs = Greenwich(true, true);
  const auto hours = [](const NowClock& clock) { return real48::ToLongDouble(clock.Zone); };
  EXPECT_TRUE(NowClockAt(engine().library(), inputs, 21, 7, 1996, 13, 0).DstInEffect);
  EXPECT_FALSE(NowClockAt(engine().library(), inputs, 3, 3, 1996, 13, 0).DstInEffect);
  inputs.DisableDst = true;
  EXPECT_FALSE(NowClockAt(engine().library(), inputs, 21, 7, 1996, 13, 0).DstInEffect);

  inputs.LegalZone = platform::TimeZone::Find("Europe/London");
  inputs.DisableDst = false;
  const NowClock summer = NowClockAt(engine().library(), inputs, 21, 7, 1996, 13, 0);
  EXPECT_FALSE(summer.DstInEffect);
  EXPECT_EQ(hours(summer), 1.0L);
  EXPECT_EQ(hours(NowClockAt(engine().library(), inputs, 3, 3, 1996, 13, 0)), 0.0L);
  inputs.DisableDst = true;
  EXPECT_EQ(hours(NowClockAt(engine().library(), inputs, 21, 7, 1996, 13, 0)), 0.0L);
  inputs.LegalZone = platform::TimeZone::Find("Asia/Kathmandu");
  EXPECT_EQ(hours(NowClockAt(engine().library(), inputs, 21, 7, 1996, 13, 0)), 5.75L);
}

}  // namespace
}  // namespace infowindows
