// Rise, set and the day's texts of the Sun and the Moon, in both builds.
#include "engine_fixture.h"

namespace zx_test {
namespace {

class RiseAndSet : public EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(RiseAndSet);

const Place kLondon{51.5L, 0.1667L, 0};  // 10' west

void ExpectTimes(const RiseSet& r, int riseHour, int riseMinute, int setHour, int setMinute) {
  EXPECT_EQ(r.riseHour, riseHour);
  EXPECT_EQ(r.riseMinute, riseMinute);
  EXPECT_EQ(r.setHour, setHour);
  EXPECT_EQ(r.setMinute, setMinute);
}

TEST_P(RiseAndSet, SunAtLondon) {
  // 3 March 1996, before the clocks go forward: PyEphem has the rise at
  // 06:41:04, azimuth 99.72, and the set at 17:44:57, azimuth 260.57.
  // Times are shown to the nearest minute, each azimuth is the one at its
  // event.
  const RiseSet r = engine().RiseAndSet(true, 0, 0, 3, 3, 1996, kLondon, false);
  EXPECT_EQ(r.status, 0);
  ExpectTimes(r, 6, 41, 17, 45);
  EXPECT_NEAR(r.riseAzimuth, 99.72L, 0.02L);
  EXPECT_NEAR(r.setAzimuth, 260.57L, 0.02L);
  EXPECT_EQ(r.text, "(11h 3m 52s)");
  EXPECT_GT(r.semiDiurnalArc, 80);
  EXPECT_LT(r.semiDiurnalArc, 90);
  EXPECT_LT(r.dayDeclination, 0);
  EXPECT_NE(r.sunRa, -1);    // the sun group is written
  EXPECT_EQ(r.moonRa, -1);   // the moon group is not
}

TEST_P(RiseAndSet, SummerTimeIsAdded) {
  const RiseSet summer = engine().RiseAndSet(true, 0, 0, 21, 6, 1996, kLondon, false);
  const RiseSet noDst = engine().RiseAndSet(true, 0, 0, 21, 6, 1996, kLondon, true);
  EXPECT_EQ(summer.riseHour, noDst.riseHour + 1);
  EXPECT_EQ(summer.setHour, noDst.setHour + 1);
  EXPECT_EQ(summer.riseMinute, noDst.riseMinute);
  EXPECT_EQ(summer.text, noDst.text);
}

TEST_P(RiseAndSet, MidnightSunAndPolarNight) {
  const Place north{70, 0, 0};
  struct Case {
    int day, month;
    bool above;
  };
  for (const Case c : {Case{21, 6, true}, Case{21, 12, false}}) {
    const RiseSet r = engine().RiseAndSet(true, 0, 8, c.day, c.month, 1996, north, true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.alwaysAbove, c.above);
    // Both slots hold the transit, near noon on the Greenwich meridian, with
    // an arc of 0 and the day's declination, for a twilight around it.
    EXPECT_EQ(r.riseHour, c.above ? 12 : 11);
    EXPECT_EQ(r.riseMinute, c.above ? 2 : 58);
    EXPECT_EQ(r.setHour, r.riseHour);
    EXPECT_EQ(r.setMinute, r.riseMinute);
    EXPECT_EQ(r.semiDiurnalArc, 0);
    EXPECT_NEAR(r.dayDeclination, c.above ? 23.44L : -23.44L, 0.01L);
    // No azimuth or text is written.
    EXPECT_EQ(r.riseAzimuth, -1);
    EXPECT_EQ(r.text, "untouched");
    EXPECT_NE(r.sunDec, -1);
  }
}

// A Sun that sets just after local midnight and rises again two hours
// later has both events on the day, the rise in the first slots; the day
// lasts from the rise to the next day's set. On summer time (the zone one
// hour on, no rule of the engine's), PyEphem in the comments.
TEST_P(RiseAndSet, SunThatSetsAfterMidnight) {
  struct Case {
    const char* name;
    Place place;
    int riseHour, riseMinute, setHour, setMinute;
    const char* text;
  };
  const Case cases[] = {
      // 20 June 2026: set 00:20:50, rise 02:18:21.
      {"Oulu", {65 + 1 / 60.0L, -(25 + 28 / 60.0L), 3}, 2, 18, 0, 21, "(22h 3m 2s)"},
      // 20 June 2026: set 00:46:59, rise 02:57:53.
      {"Fairbanks", {64 + 50 / 60.0L, 147 + 43 / 60.0L, -8}, 2, 58, 0, 47, "(21h 49m 37s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RiseSet r = engine().RiseAndSet(true, 3, 8, 20, 6, 2026, c.place, true);
    EXPECT_EQ(r.status, 0);
    ExpectTimes(r, c.riseHour, c.riseMinute, c.setHour, c.setMinute);
    EXPECT_EQ(r.text, c.text);
  }
}

TEST_P(RiseAndSet, MoonThatSetsBeforeItRises) {
  // 1 January 1996 in London: the waxing moon sets in the morning and
  // rises after noon; both slot groups hold the set first. PyEphem: set
  // 03:47:06 at azimuth 294.94, rise 13:20:32 at 63.53.
  const RiseSet r = engine().RiseAndSet(false, 0, 0, 1, 1, 1996, kLondon, false);
  EXPECT_EQ(r.status, 2);
  ExpectTimes(r, 3, 47, 13, 21);
  EXPECT_GT(r.riseAzimuth, 270);  // the set, in the north-west
  EXPECT_LT(r.setAzimuth, 90);    // the rise, in the north-east
  EXPECT_EQ(r.text, "(294.9\xB0, 63.5\xB0)");
  EXPECT_NE(r.moonParallax, -1);
  EXPECT_EQ(r.sunRa, -1);
}

TEST_P(RiseAndSet, MoonEventOutsideTheLocalDay) {
  // 26 January 1996 in London: the moon rises at 10:24 (PyEphem 10:24:02,
  // azimuth 75.73) and sets only after midnight.
  const RiseSet r = engine().RiseAndSet(false, 0, 0, 26, 1, 1996, kLondon, false);
  EXPECT_EQ(r.status, 0);
  ExpectTimes(r, 10, 24, 88, 88);
  EXPECT_EQ(r.text, "(75.8\xB0, N/A)");
}

// The events shown are those whose local clock time falls on the date,
// also far from Greenwich (a modern ephemeris in the comments).
TEST_P(RiseAndSet, EventsOfTheLocalDayAwayFromGreenwich) {
  const Place newYork{40.7167L, 74.0L, -5}, tokyo{35.6833L, -139.75L, 9};
  // New York, 28 April 2025 (summer time; 1 January a Wednesday): the
  // Moon rises at 06:08:02 and sets at 21:28:29.
  const RiseSet ny = engine().RiseAndSet(false, 2, 5, 28, 4, 2025, newYork, false);
  EXPECT_EQ(ny.status, 0);
  ExpectTimes(ny, 6, 8, 21, 28);
  // Tokyo, 25 March 2026 (1 January a Thursday): sunrise 05:38:13, sunset
  // 17:56:28 (the engine's a few seconds later, at the half minute).
  const RiseSet sun = engine().RiseAndSet(true, 3, 8, 25, 3, 2026, tokyo, false);
  EXPECT_EQ(sun.status, 0);
  ExpectTimes(sun, 5, 38, 17, 57);
  // The Moon sets at 00:09:43 and rises at 09:34:01: set first.
  const RiseSet moon = engine().RiseAndSet(false, 3, 8, 25, 3, 2026, tokyo, false);
  EXPECT_EQ(moon.status, 2);
  ExpectTimes(moon, 0, 10, 9, 34);
  // The day before has its rise but no set: the next one is after
  // midnight.
  const RiseSet before = engine().RiseAndSet(false, 3, 8, 24, 3, 2026, tokyo, false);
  EXPECT_EQ(before.status, 0);
  ExpectTimes(before, 8, 37, 88, 88);
  EXPECT_EQ(before.text.substr(before.text.size() - 4), "N/A)");
}

// Far north the Moon's rise and set move by hours from one day to the next.
// A UT day's first approximation just over 0.9 of the day (within 0.1 of
// its end, not within 0.05) may stand for an event late on the day before,
// which only its correction from there, as m - 1, finds. Anchorage in
// standard time (US rules), a modern ephemeris in the comments, "found"
// marking the event so found.
TEST_P(RiseAndSet, MoonEventFoundFromTheNextUtDay) {
  const Place anchorage{61.22L, 149.9L, -9};
  struct Case {
    int day, month, year, status, firstHour, firstMinute, secondHour, secondMinute;
  };
  const Case cases[] = {
      {24, 2, 2025, 0, 8, 39, 12, 27},   // rise 08:39:12, set 12:26:29 (found)
      {9, 2, 2025, 2, 9, 30, 12, 41},    // set 09:30:14, rise 12:40:52 (found)
      {16, 1, 2026, 0, 10, 40, 12, 31},  // rise 10:40:20, set 12:31:29 (found)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" +
                 std::to_string(c.year));
    const RiseSet r = engine().RiseAndSet(false, Jan1Weekday(c.year), 5, c.day, c.month, c.year,
                                          anchorage, false);
    EXPECT_EQ(r.status, c.status);
    ExpectTimes(r, c.firstHour, c.firstMinute, c.secondHour, c.secondMinute);
  }
}

// At the edge of the polar night the Sun shows for minutes around noon,
// although at 0h UT it stayed below all day: Rothera (67.57 S, 68.13 W,
// zone -3) on 29 June 1800, PyEphem rise 13:29:55 and set 13:41:16.
// The arc is half the time between them.
TEST_P(RiseAndSet, SunForMinutesAtTheEdgeOfThePolarNight) {
  const Place rothera{-67.57L, 68.13L, -3};
  const RiseSet r = engine().RiseAndSet(true, 2, 8, 29, 6, 1800, rothera, true);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.riseHour, 13);
  EXPECT_NEAR(r.riseMinute, 30, 3);
  EXPECT_EQ(r.setHour, 13);
  EXPECT_NEAR(r.setMinute, 41, 3);
  EXPECT_NEAR(r.semiDiurnalArc, 2.0L, 0.5L);
  // The day before it does not rise at all.
  EXPECT_EQ(engine().RiseAndSet(true, 2, 8, 28, 6, 1800, rothera, true).status, 1);
}

// An event in the last half minute of a day is shown at 23:59 on that
// day, not at 00:00 on the next. Oslo on summer time in July 2026 (PyEphem:
// the Moon rises at 23:59:29, 23:59:44, 23:59:36, 23:59:28 and 23:59:44
// from the 3rd to the 7th, and next at 00:01:02 on the 9th).
TEST_P(RiseAndSet, MoonRiseJustBeforeMidnight) {
  const Place oslo{59.91L, -10.75L, 2};
  for (int day = 3; day <= 7; ++day) {
    SCOPED_TRACE(day);
    const RiseSet r = engine().RiseAndSet(false, 3, 8, day, 7, 2026, oslo, true);
    EXPECT_EQ(r.status, 2);  // set in the morning, rise at night
    EXPECT_EQ(r.setHour, 23);
    EXPECT_EQ(r.setMinute, 59);
  }
  const RiseSet eighth = engine().RiseAndSet(false, 3, 8, 8, 7, 2026, oslo, true);
  EXPECT_EQ(eighth.setHour, 88);  // no rise on the 8th
  const RiseSet ninth = engine().RiseAndSet(false, 3, 8, 9, 7, 2026, oslo, true);
  EXPECT_EQ(ninth.status, 0);
  ExpectTimes(ninth, 0, 1, 17, 5);
}

TEST_P(RiseAndSet, MoonParallaxAndPlace) {
  const RiseSet r = engine().RiseAndSet(false, 0, 0, 5, 1, 1996, kLondon, false);
  EXPECT_GT(r.moonParallax, 0.89L);
  EXPECT_LT(r.moonParallax, 1.03L);
  EXPECT_GE(r.moonRa, 0);
  EXPECT_LT(r.moonRa, 360);
  // Full moon: opposite the sun, high in the winter sky.
  EXPECT_GT(r.moonDec, 15);
}

}  // namespace
}  // namespace zx_test
