// Illumination, limb angle, distances, twilight and current positions, in
// both builds.
#include "engine_fixture.h"

namespace zx_test {
namespace {

class Extras : public EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(Extras);

TEST_P(Extras, IlluminatedFractionAtThePhasesOfJanuary1996) {
  EXPECT_NEAR(engine().MoonFraction(2450088.369L), 1.00000L, 5e-6L);  // full
  EXPECT_NEAR(engine().MoonFraction(2450103.035L), 0.00000L, 5e-6L);  // new
  EXPECT_NEAR(engine().MoonFraction(2450109.967L), 0.50166L, 5e-6L);  // first quarter
}

TEST_P(Extras, LimbAngleQuadrants) {
  struct Case {
    long double sunRa, sunDec, moonRa, moonDec, low, high;
  };
  const Case cases[] = {
      {90, 10, 0, 0, 79.999L, 80.001L},   // N > 0, Dn > 0
      {90, 0, 0, 0, 89.999L, 90.001L},    // Dn exactly 0: the limit, 90
      {0, 0, 90, 0, 269.999L, 270.001L},  // Dn 0 with N < 0: 270
      {0, 10, 90, 0, 270, 360},           // N < 0, Dn > 0
      {0, -10, 90, 0, 180, 270},          // N < 0, Dn < 0
      {90, -10, 0, 0, 90, 180},           // N > 0, Dn < 0
  };
  for (const Case& c : cases) {
    const long double angle = engine().LimbAngle(c.sunRa, c.sunDec, c.moonRa, c.moonDec);
    EXPECT_GE(angle, c.low) << c.sunRa << " " << c.sunDec << " " << c.moonRa;
    EXPECT_LE(angle, c.high) << c.sunRa << " " << c.sunDec << " " << c.moonRa;
  }
}

TEST_P(Extras, SunDistanceAndEquationOfTime) {
  // 1992 October 13, 0h.
  const auto au = engine().AstroExtras(0, 3, 0, 2448908.5L, 51.5L, -7.8L, 83);
  EXPECT_NEAR(au.sunDistance, 0.99766L, 5e-6L);
  EXPECT_NEAR(au.equationOfTime, 0.22852L, 5e-6L);
  const auto radii = engine().AstroExtras(0, 2, 0, 2448908.5L, 51.5L, -7.8L, 83);
  EXPECT_NEAR(radii.sunDistance, 0.99766L * 149600000 / 6378.137L, 0.5L);
  const auto km = engine().AstroExtras(0, 1, 0, 2448908.5L, 51.5L, -7.8L, 83);
  const auto miles = engine().AstroExtras(0, 0, 0, 2448908.5L, 51.5L, -7.8L, 83);
  EXPECT_NEAR(miles.sunDistance / km.sunDistance, 0.6214L, 1e-9L);
  // An unknown unit leaves the distance as it was.
  EXPECT_EQ(engine().AstroExtras(0, 4, 0, 2448908.5L, 51.5L, -7.8L, 83).sunDistance, -1);
}

constexpr long double kRad = 0.0174532925199L;

TEST_P(Extras, TwilightTexts) {
  const std::string nul(1, '\0');
  // No sunrise and sunset (status 1): distance and equation of time still
  // come. In the polar night at 69.65 N the Sun comes within 6 degrees of
  // the horizon for a while around noon: that civil twilight lasts
  // arccos c / 15 x 0.9973 hours either side of the transit, whatever arc
  // is passed; the midnight Sun has none.
  const long double c = (std::cos(96 * kRad) - std::sin(69.65L * kRad) * std::sin(-23.4L * kRad)) /
                        (std::cos(69.65L * kRad) * std::cos(-23.4L * kRad));
  const auto polarNight = engine().AstroExtras(1, 3, 0, 2448908.5L, 69.65L, -23.4L, 83);
  EXPECT_NEAR(polarNight.twilight, std::acos(c) / kRad / 15 * 0.9973L, 1e-6L);
  EXPECT_EQ(polarNight.text, "(2h 11m)" + nul);
  EXPECT_NEAR(polarNight.equationOfTime, 0.22852L, 5e-6L);
  const auto midnightSun = engine().AstroExtras(1, 3, 0, 2448908.5L, 69.65L, 23.4L, 0);
  EXPECT_EQ(midnightSun.twilight, 0);
  EXPECT_EQ(midnightSun.text, nul);
  // At the equator with the sun on it, civil twilight ends 96 degrees from
  // the meridian: an arc chosen for 1.999 hours rounds up to (2h 0m).
  const long double arc = 96 - 1.999L * 15 / 0.9973L;
  const auto carry = engine().AstroExtras(0, 3, 0, 2448908.5L, 0, 0, arc);
  EXPECT_NEAR(carry.twilight, 1.999L, 1e-6L);
  EXPECT_EQ(carry.text, "(2h 0m)" + nul);
  const auto quarter = engine().AstroExtras(0, 3, 0, 2448908.5L, 0, 0, 96 - 1.2575L * 15 / 0.9973L);
  EXPECT_EQ(quarter.text, "(1h 15m)" + nul);
  // 60 N in late June never gets dark enough for astronomical twilight.
  const auto allNight = engine().AstroExtras(0, 3, 2, 2450255.5L, 60, 23.4L, 110);
  EXPECT_EQ(allNight.twilight, 0);
  EXPECT_EQ(allNight.text, nul);
}

TEST_P(Extras, MoonDistance) {
  EXPECT_NEAR(engine().MoonDistance(2, 0.95L), 1 / std::sin(0.95L * 0.0174532925199L), 1e-6L);
  EXPECT_NEAR(engine().MoonDistance(1, 0.95L), 6378.137L / std::sin(0.95L * 0.0174532925199L),
              1e-3L);
  EXPECT_EQ(engine().MoonDistance(7, 0.95L), -1);  // unknown unit: not written
}

TEST_P(Extras, SunAndMoonNow) {
  // London, 21 June 1996 at 13:00 summer time (12:00 UT), just before the
  // sun crosses the meridian.
  const long double jd = engine().Jd(21, 6, 1996) + 13.0L / 24;
  const auto now = engine().NowTimes(jd, Place{51.5L, 0.1667L, 0}, true);
  EXPECT_NEAR(now.sunDec, 23.44L, 0.01L);
  EXPECT_NEAR(now.sunAlt, 90 - 51.5L + 23.44L, 0.1L);
  EXPECT_GT(now.sunAz, 175);
  EXPECT_LT(now.sunAz, 180);
  // The full moon of 5 January 1996, 20:51 UT: almost all lit.
  const long double full = engine().Jd(5, 1, 1996) + (20 + 51.0L / 60) / 24;
  const auto moon = engine().NowTimes(full, Place{51.5L, 0.1667L, 0}, false);
  EXPECT_GT(moon.lit, 99.5L);
  EXPECT_GT(moon.moonAlt, 0);  // up in the evening sky
  const long double newMoon = engine().Jd(20, 1, 1996) + (12 + 50.0L / 60) / 24;
  EXPECT_LT(engine().NowTimes(newMoon, Place{51.5L, 0.1667L, 0}, false).lit, 0.5L);
}

}  // namespace
}  // namespace zx_test
