// The moon data lines with the real engine, in both builds.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "greenwich.h"
#include "engine/real48.h"
#include "platform/time_zone.h"
#include "infowindows/moon_data.h"
#include "infowindows/now_positions.h"

namespace infowindows {
namespace {

AstroDataInputs Greenwich(bool clock24, bool dayFirst) {
  AstroDataInputs inputs = OnGreenwichMeridian();
  inputs.Use24HourClock = clock24;
  inputs.DayMonthOrder = dayFirst;
  return inputs;
}

AstroMoment Clock(int dayOfWeek, int day, int month, int hour, int minute) {
  return {dayOfWeek, day, month, 1996, hour, minute, 0, 0, false};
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
  // Two days before full: waxing, gibbous, turned by half a turn.
  EXPECT_NEAR(static_cast<double>(data.State.LitPercentNow), 96.78, 0.005);
  EXPECT_GT(data.State.LitPercentLater, data.State.LitPercentNow);
  EXPECT_EQ(data.State.MoonPictureTilt, 188 + 180);
}

TEST_P(MoonDataLinesTest, TimeLines) {
  struct Case { AstroMoment moment; bool clock24, dayFirst; const char* text; };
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
