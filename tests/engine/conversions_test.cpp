// Julian Days, day counts and daylight saving, in both engine builds.
#include "engine_fixture.h"

namespace zx_test {
namespace {

class Conversions : public EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(Conversions);

TEST_P(Conversions, GregorianDatesToJulianDays) {
  struct Case {
    long double day;
    int month, year;
    long double jd;
  };
  const Case cases[] = {
      {1.0L, 1, 2000, 2451544.5L},  {1.5L, 1, 2000, 2451545.0L},  {15.0L, 10, 1582, 2299160.5L},
      {4.0L, 10, 1582, 2299149.5L},  // proleptic Gregorian, no calendar switch
      {31.0L, 12, 2153, 2507791.5L}, {1.0L, 1, 1753, 2361330.5L}, {29.0L, 2, 1996, 2450142.5L},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine().Jd(c.day, c.month, c.year), c.jd) << c.day << "." << c.month << "." << c.year;
  }
}

TEST_P(Conversions, JulianDaysToDates) {
  struct Case {
    long double jd;
    int day, month, year;
    long double fraction;
  };
  const Case cases[] = {
      {2451545.0L, 1, 1, 2000, 0.5L},
      {2299160.5L, 15, 10, 1582, 0.0L},
      {2299149.5L, 24, 9, 1582, 0.0L},  // before the switch: read as a Julian date
      {2450142.75L, 29, 2, 1996, 0.25L},
  };
  for (const Case& c : cases) {
    int16_t d, m, y;
    long double f;
    engine().Date(c.jd, d, m, y, f);
    EXPECT_EQ(d, c.day) << c.jd;
    EXPECT_EQ(m, c.month) << c.jd;
    EXPECT_EQ(y, c.year) << c.jd;
    EXPECT_NEAR(f, c.fraction, 1e-9L) << c.jd;
  }
}

TEST_P(Conversions, RoundTripOverTheCalendarRange) {
  for (int year = 1753; year <= 2153; year += 7) {
    for (int month = 1; month <= 12; ++month) {
      const long double jd = engine().Jd(28.0L, month, year);
      int16_t d, m, y;
      long double f;
      engine().Date(jd, d, m, y, f);
      ASSERT_EQ(d, 28);
      ASSERT_EQ(m, month);
      ASSERT_EQ(y, year);
    }
  }
}

TEST_P(Conversions, DayCounts) {
  EXPECT_EQ(engine().DateDifference(1, 1, 2000, 1, 3, 2000), 60);
  EXPECT_EQ(engine().DateDifference(1, 3, 2000, 1, 1, 2000), -60);
  EXPECT_EQ(engine().DateDifference(1, 1, 1753, 31, 12, 2153), 146461);
  EXPECT_EQ(engine().DateDifference(28, 2, 1900, 1, 3, 1900), 1);  // 1900 is no leap year
}

TEST_P(Conversions, DaylightSavingHours) {
  struct Case {
    int country, year, jan1;
    bool noDst;
    int16_t day, month, hour;
    int16_t outDay, outMonth, outHour;
  };
  // 1996 began on a Monday (weekday 0).
  const Case cases[] = {
      {0, 1996, 0, false, 31, 3, 0, 31, 3, 0},    // British begin day: before 1 h
      {0, 1996, 0, false, 31, 3, 1, 31, 3, 2},    //   from 1 h
      // British end day under the old law (1995, a Sunday 1 January):
      // before 2 h; from 1996 at 01:00 UT.
      {0, 1995, 6, false, 22, 10, 1, 22, 10, 2},
      {0, 1995, 6, false, 22, 10, 2, 22, 10, 2},
      {0, 1996, 0, false, 27, 10, 0, 27, 10, 1},
      {0, 1996, 0, false, 27, 10, 1, 27, 10, 1},
      {0, 1996, 0, false, 30, 3, 12, 30, 3, 12},  // the day before: winter
      {0, 1996, 0, false, 30, 6, 23, 1, 7, 0},    // summer hour rolls the date
      {5, 1996, 0, false, 7, 4, 1, 7, 4, 1},      // North American begin day
      {5, 1996, 0, false, 7, 4, 2, 7, 4, 3},
      {5, 1996, 0, false, 27, 10, 1, 27, 10, 2},  // North American end day
      {6, 1995, 6, false, 24, 9, 1, 24, 9, 2},    // European end: last Sunday of September
      {6, 1995, 6, false, 25, 9, 1, 25, 9, 1},    //   up to 1995,
      {6, 1996, 0, false, 29, 9, 1, 29, 9, 2},    //   of October from 1996
      {6, 1996, 0, false, 27, 10, 1, 27, 10, 2},
      {6, 1996, 0, false, 27, 10, 2, 27, 10, 2},
      // North America from 2007 (1 January a Monday): 11 March at 2:00,
      // 4 November at 2:00 daylight time, 1:00 standard time.
      {5, 2007, 0, false, 11, 3, 1, 11, 3, 1},
      {5, 2007, 0, false, 11, 3, 2, 11, 3, 3},
      {5, 2007, 0, false, 4, 11, 0, 4, 11, 1},
      {5, 2007, 0, false, 4, 11, 1, 4, 11, 1},
      {5, 2007, 0, false, 31, 10, 12, 31, 10, 13},
      // New Zealand 2026 (a Thursday 1 January): 5 April and 27 September.
      {10, 2026, 3, false, 5, 4, 1, 5, 4, 2},
      {10, 2026, 3, false, 6, 4, 1, 6, 4, 1},
      {10, 2026, 3, false, 27, 9, 2, 27, 9, 3},
      {10, 2026, 3, false, 26, 9, 12, 26, 9, 12},
      {9, 1996, 0, false, 27, 10, 2, 27, 10, 3},  // Australian begin: last Sunday of October
      {9, 1996, 0, false, 3, 3, 1, 3, 3, 2},      // Australian end: first Sunday of March
      {9, 1996, 0, false, 3, 3, 2, 3, 3, 2},
      {9, 1996, 0, false, 15, 1, 12, 15, 1, 13},  // southern summer
      {10, 1996, 0, false, 6, 10, 2, 6, 10, 3},   // New Zealand begin: first Sunday of October
      {10, 1996, 0, false, 17, 3, 1, 17, 3, 2},   // New Zealand end: third Sunday of March
      {10, 1996, 0, false, 18, 3, 1, 18, 3, 1},
      {8, 1996, 0, false, 30, 6, 12, 30, 6, 12},  // World: no rule
      {0, 1996, 0, true, 30, 6, 12, 30, 6, 12},   // saving disabled
      {8, 1996, 0, false, 31, 1, 24, 1, 2, 0},    // an hour above 23 still rolls the date
      // Past 31 December the date comes back as 1 January (the caller
      // advances the year).
      {9, 1996, 0, false, 31, 12, 23, 1, 1, 0},
  };
  for (const Case& c : cases) {
    int16_t d = c.day, m = c.month, h = c.hour;
    engine().LocalTime(c.year, c.country, c.jan1, c.noDst, d, m, h);
    EXPECT_EQ(d, c.outDay) << c.country << " " << c.day << "." << c.month << " " << c.hour;
    EXPECT_EQ(m, c.outMonth) << c.country << " " << c.day << "." << c.month << " " << c.hour;
    EXPECT_EQ(h, c.outHour) << c.country << " " << c.day << "." << c.month << " " << c.hour;
  }
}

}  // namespace
}  // namespace zx_test
