// Delta T, equinoxes and solstices, and moon phases, in both engine builds.
#include "engine_fixture.h"

namespace zx_test {
namespace {

class SeasonsAndPhases : public EngineBuildTest {};

// The month's phases in entries 0..count-1.
template <size_t N>
void ExpectPhases(const PhaseResult& p, const int (&days)[N], const int (&kinds)[N],
                  const char* (&times)[N]) {
  ASSERT_EQ(p.count, static_cast<int>(N));
  for (size_t i = 0; i < N; ++i) {
    EXPECT_EQ(p.days[i], days[i]) << i;
    EXPECT_EQ(p.kinds[i], kinds[i]) << i;
    EXPECT_EQ(p.times[i], times[i]) << i;
  }
}
ZX_FOR_BOTH_ENGINE_BUILDS(SeasonsAndPhases);

TEST_P(SeasonsAndPhases, DeltaT) {
  EXPECT_EQ(engine().DeltaT(1753), 14);
  EXPECT_NEAR(engine().DeltaT(1900), -2.72L, 1e-10L);
  // 1995..2025: the measured values at the start of each year, without a
  // step into 2001.
  const long double measured[] = {60.79L, 61.63L, 62.30L, 62.97L, 63.47L, 63.83L, 64.1L, 64.3L,
                                  64.5L,  64.6L,  64.7L,  64.8L,  65.2L,  65.5L,  65.8L,
                                  66.1L, 66.3L, 66.6L, 66.9L, 67.3L, 67.6L, 68.1L, 68.6L, 69.0L,
                                  69.2L, 69.4L, 69.4L, 69.3L, 69.2L, 69.2L, 69.1L};
  for (int year = 1995; year <= 2025; ++year)
    EXPECT_NEAR(engine().DeltaT(year), measured[year - 1995], 1e-9L) << year;
  // Then a smooth rise that meets -20 + 32 u^2 (u = (year - 1820) / 100)
  // in 2150 and follows it.
  EXPECT_GT(engine().DeltaT(2026), 69.1L);
  EXPECT_LT(engine().DeltaT(2026), 69.2L);
  EXPECT_NEAR(engine().DeltaT(2150), 328.48L, 1e-6L);
  EXPECT_NEAR(engine().DeltaT(2153), -20 + 32 * 3.33L * 3.33L, 1e-6L);
  long double last = engine().DeltaT(2025);
  for (int year = 2026; year <= 2153; ++year) {
    const long double now = engine().DeltaT(year);
    EXPECT_GT(now, last) << year;
    EXPECT_LT(now - last, 3) << year;  // no jump
    last = now;
  }
  // Before the table: its first value, never a read outside it.
  EXPECT_EQ(engine().DeltaT(1752), 14);
  EXPECT_EQ(engine().DeltaT(1000), 14);
}

TEST_P(SeasonsAndPhases, EquinoxesAndSolsticesOf2000) {
  struct Case {
    int event, country;
    bool noDst;
    int day, month, hour, minute;
  };
  // 1 January 2000 was a Saturday (weekday 5). The true instants (UT, with
  // the periodic terms; a modern ephemeris has 07:35:17, 01:47:51,
  // 17:27:35 and 13:37:18) to the nearest minute.
  const Case cases[] = {
      {0, 8, false, 20, 3, 7, 36},  {1, 8, false, 21, 6, 1, 48}, {2, 8, false, 22, 9, 17, 28},
      {3, 8, false, 21, 12, 13, 38}, {1, 0, false, 21, 6, 2, 48}, {1, 0, true, 21, 6, 1, 48},
  };
  for (const Case& c : cases) {
    const auto s = engine().Equinox(0, 2000, c.event, 5, c.country, c.noDst);
    EXPECT_EQ(s.day, c.day) << c.event;
    EXPECT_EQ(s.month, c.month) << c.event;
    EXPECT_EQ(s.year, 2000) << c.event;
    EXPECT_EQ(s.hour, c.hour) << c.event;
    EXPECT_EQ(s.minute, c.minute) << c.event;
  }
}

TEST_P(SeasonsAndPhases, ZoneCarriesTheInstantOverMidnight) {
  // The December solstice of 2000 at 13:38 UT is 21 December 23:38 at +10
  // and 22 December 00:38 at +11.
  auto at10 = engine().Equinox(10, 2000, 3, 5, 8, false);
  EXPECT_EQ(at10.day, 21);
  EXPECT_EQ(at10.hour, 23);
  auto at11 = engine().Equinox(11, 2000, 3, 5, 8, false);
  EXPECT_EQ(at11.day, 22);
  EXPECT_EQ(at11.hour, 0);
  EXPECT_EQ(at11.minute, 38);
}

TEST_P(SeasonsAndPhases, FlMoonOfTheFirstLunation) {
  int32_t exactDay = 0, approxDay = 0;
  const long double exact = engine().FlMoon(0, 0, false, exactDay);
  const long double approx = engine().FlMoon(0, 0, true, approxDay);
  // 1900 January 1 near 2415020.76 plus the periodic terms.
  EXPECT_NEAR(exactDay + exact, 2415020.76L, 0.6L);
  EXPECT_GE(exact, 0);
  EXPECT_LT(exact, 1);
  // The exact-only terms move the instant by well under two hours.
  EXPECT_NE(exactDay + exact, approxDay + approx);
  EXPECT_LT(std::fabs((exactDay + exact) - (approxDay + approx)), 2.0L / 24);
}

TEST_P(SeasonsAndPhases, January1996Exact) {
  const PhaseResult p = engine().Phases(0, 1, 1996, 0, 0, false, false, false);
  const int days[] = {5, 13, 20, 27};
  const int kinds[] = {2, 3, 0, 1};
  const char* times[] = {"08:51 pm", "08:46 pm", "12:51 pm", "11:12 am"};
  ExpectPhases(p, days, kinds, times);
  EXPECT_EQ(p.nextDay, 4);
  EXPECT_EQ(p.nextMonth, 2);
  EXPECT_EQ(p.nextYear, 1996);
  EXPECT_EQ(p.days[5], 4);
  EXPECT_EQ(p.kinds[5], 2);
  EXPECT_EQ(p.times[5], "03:58 pm");
  EXPECT_EQ(p.times[4], "");  // entry 5 is not filled and keeps its value
}

TEST_P(SeasonsAndPhases, January1996Approximate) {
  const PhaseResult p = engine().Phases(0, 1, 1996, 0, 0, false, false, true);
  ASSERT_EQ(p.count, 4);
  const char* times[] = {"08:45 pm", "08:40 pm", "12:45 pm", "11:20 am"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.times[i], times[i]);
  EXPECT_EQ(p.nextDay, 4);
  EXPECT_EQ(p.times[5], "03:40 pm");
}

TEST_P(SeasonsAndPhases, October1997AustraliaHasFivePhases) {
  // 1997 began on a Wednesday (weekday 2).
  const PhaseResult p = engine().Phases(9, 10, 1997, 2, 10, false, true, false);
  const int days[] = {2, 9, 16, 23, 31};
  const int kinds[] = {0, 1, 2, 3, 0};
  const char* times[] = {"02:52", "22:22", "13:46", "14:49", "21:01"};
  ExpectPhases(p, days, kinds, times);
  EXPECT_EQ(p.nextDay, 8);
  EXPECT_EQ(p.nextMonth, 11);
  EXPECT_EQ(p.nextYear, 1997);
  EXPECT_EQ(p.kinds[5], 1);
  EXPECT_EQ(p.times[5], "08:43");
}

TEST_P(SeasonsAndPhases, FebruaryNeverHasMoreThanFourPhases) {
  for (int year = 1753; year <= 2153; ++year) {
    const PhaseResult p = engine().Phases(8, 2, year, 0, 0, true, true, false);
    ASSERT_GE(p.count, 3) << year;
    ASSERT_LE(p.count, 4) << year;
    ASSERT_EQ(p.nextMonth, 3) << year;
  }
}

}  // namespace
}  // namespace zx_test
