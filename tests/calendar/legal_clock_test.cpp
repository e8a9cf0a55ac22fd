// The home place's legal clock on its way to the engine, in both builds.
#include "calendar/legal_clock.h"
#include "calendar/legal_rise_and_set.h"

#include <gtest/gtest.h>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/month_phases.h"
#include "calendar/seasons.h"
#include "engine_fixture.h"

namespace calendar {
namespace {

EventInputs At(int country, long double zone, const char* zoneName) {
  EventInputs inputs;
  inputs.Country = country;
  inputs.Zone = real48::Make(zone);
  inputs.LegalZone = zoneName != nullptr ? platform::TimeZone::Find(zoneName) : nullptr;
  return inputs;
}

long double Hours(const EngineZone& zone) { return real48::ToLongDouble(zone.Zone); }

TEST(LegalClock, TheZoneOfADay) {
  struct Case {
    const char* zone;
    bool disableDst;
    int day, month, year;
    long double hours;
  };
  const Case cases[] = {
      {"Europe/London", false, 15, 1, 2026, 0},   {"Europe/London", false, 15, 7, 2026, 1},
      {"Europe/London", true, 15, 7, 2026, 0},    {"Europe/London", false, 29, 3, 2026, 1},
      {"Europe/London", false, 25, 10, 2026, 0},  {"Australia/Brisbane", false, 15, 1, 2026, 10},
      {"Europe/Moscow", false, 15, 1, 2012, 4},   {"Europe/Moscow", false, 15, 1, 2026, 3},
      {"Asia/Kathmandu", false, 1, 6, 2026, 5.75L},
  };
  for (const Case& c : cases) {
    EventInputs inputs = At(kWorld, 0, c.zone);
    inputs.DisableDst = c.disableDst;
    const EngineZone zone = EngineZoneOnDay(inputs, c.day, c.month, c.year);
    EXPECT_EQ(Hours(zone), c.hours) << c.zone << " " << c.day << "." << c.month << "." << c.year;
    EXPECT_EQ(zone.DisableDst, 1) << "the engine's own rule is off";
  }
  // Without a zone, the listed zone and the country's rule, as given.
  EventInputs listed = At(kAustralia, 10, nullptr);
  const EngineZone zone = EngineZoneOnDay(listed, 15, 1, 2026);
  EXPECT_EQ(Hours(zone), 10);
  EXPECT_EQ(zone.Country, kAustralia);
  EXPECT_EQ(zone.DisableDst, 0);
}

TEST(LegalClock, TheInstantOfAClockReading) {
  constexpr int kHour = 3600, kMinute = 60;
  struct Case {
    const char* zone;  // nullptr: the listed zone alone
    long double listed;
    bool disableDst;
    int year, month, day, hour, minute, second;
    int utSeconds;  // the instant, as a time of the same day in UT
  };
  const Case cases[] = {
      {"Europe/London", 0, false, 2026, 1, 15, 12, 0, 30, 12 * kHour + 30},
      {"Europe/London", 0, false, 2026, 7, 15, 13, 0, 0, 12 * kHour},
      {"Europe/London", 0, true, 2026, 7, 15, 12, 0, 0, 12 * kHour},
      {"Australia/Sydney", 10, false, 2026, 1, 15, 23, 0, 0, 12 * kHour},
      {"Asia/Kathmandu", 5.75L, false, 2026, 7, 15, 17, 45, 0, 12 * kHour},
      {"America/Phoenix", -7, false, 2026, 7, 16, 0, 30, 0, 7 * kHour + 30 * kMinute},
      // The hour London's clock skips is read on winter time, the hour it
      // shows twice on summer time.
      {"Europe/London", 0, false, 2026, 3, 29, 1, 30, 0, 1 * kHour + 30 * kMinute},
      {"Europe/London", 0, false, 2026, 10, 25, 1, 30, 0, 30 * kMinute},
      {nullptr, 5.5L, false, 2026, 7, 15, 17, 30, 0, 12 * kHour},
      {nullptr, -3, false, 2026, 1, 15, 9, 0, 0, 12 * kHour},
  };
  for (const Case& c : cases) {
    EventInputs inputs = At(kWorld, c.listed, c.zone);
    inputs.DisableDst = c.disableDst;
    const platform::LocalDateTime now{{c.year, c.month, c.day, 0}, {c.hour, c.minute, c.second, 0}};
    EXPECT_EQ(InstantOnLegalClock(inputs, now),
              platform::SecondsOf(c.year, c.month, c.day, c.utSeconds))
        << (c.zone != nullptr ? c.zone : "listed") << " " << c.day << "." << c.month << " "
        << c.hour << ":" << c.minute;
  }
}

class LegalClockWithEngine : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(LegalClockWithEngine);

void ExpectSamePhases(const MonthPhases& a, const MonthPhases& b, const std::string& where) {
  ASSERT_EQ(a.PhaseCount, b.PhaseCount) << where;
  for (std::size_t i = 0; i < static_cast<std::size_t>(a.PhaseCount); ++i) {
    EXPECT_EQ(a.PhaseDays[i], b.PhaseDays[i]) << where << " #" << i;
    EXPECT_EQ(a.PhaseKinds[i], b.PhaseKinds[i]) << where << " #" << i;
    EXPECT_EQ(a.PhaseTimes[i], b.PhaseTimes[i]) << where << " #" << i;
  }
  EXPECT_EQ(a.NextPhaseDay, b.NextPhaseDay) << where;
  EXPECT_EQ(a.NextPhaseMonth, b.NextPhaseMonth) << where;
  EXPECT_EQ(a.NextPhaseYear, b.NextPhaseYear) << where;
  EXPECT_EQ(a.PhaseTimes[kNextMonthEntry], b.PhaseTimes[kNextMonthEntry]) << where;
}

// Where the tz database and the engine's rule for the country agree (the
// European law in England since 1996, and the zone file's closing rule
// after 2037), the legal clock gives the phases and seasons the country's
// rule gives, month by month, clock changes included.
TEST_P(LegalClockWithEngine, LondonAgreesWithTheEnglishRule) {
  const EventInputs rule = At(kEngland, 0, nullptr);
  EventInputs legal = At(kEngland, 0, "Europe/London");
  for (const bool clock24 : {false, true}) {
    legal.Use24HourClock = clock24;
    EventInputs byRule = rule;
    byRule.Use24HourClock = clock24;
    for (int year = 1996; year <= 2153; ++year) {
      for (int month = 1; month <= 12; ++month) {
        ExpectSamePhases(CalcNextMoonPhases(engine().library(), legal, month, year),
                         CalcNextMoonPhases(engine().library(), byRule, month, year),
                         std::to_string(month) + "/" + std::to_string(year));
      }
      const SeasonInstants a = SeasonInstantsOfYear(engine().library(), legal, year, WeekdayOfJan1(year));
      const SeasonInstants b = SeasonInstantsOfYear(engine().library(), byRule, year, WeekdayOfJan1(year));
      for (std::size_t event = 0; event < 4; ++event) {
        EXPECT_EQ(a[event].Day, b[event].Day) << year << " " << event;
        EXPECT_EQ(a[event].Hour, b[event].Hour) << year << " " << event;
        EXPECT_EQ(a[event].Minute, b[event].Minute) << year << " " << event;
      }
    }
  }
}

// The Moon rose at Moscow at 00:17 on 31 October 2010, while the clock
// still showed summer time (+4; it went back at 03:00): a day whose clock
// changes before noon is asked at both offsets, and each event keeps the
// clock in force at it.
TEST_P(LegalClockWithEngine, AnEventBeforeTheClockChangeKeepsTheClockOfTheNight) {
  const EventInputs moscow = At(kWorld, 3, "Europe/Moscow");
  const RiseSetOutputs moon = RiseAndSetOnLocalDay(
      engine().library(), false, moscow, real48::Make(55 + 45 / 60.0L),
      real48::Make(-(37 + 37 / 60.0L)), 31, 10, 2010);
  // The engine's Moon is good to a few minutes; the hour is the clock's.
  ASSERT_EQ(moon.RiseSetStatus, 0);
  EXPECT_EQ(moon.RiseHour, 0);
  EXPECT_NEAR(moon.RiseMinute, 17, 4);  // PyEphem: 00:17.6
  EXPECT_EQ(moon.SetHour, 14);
  EXPECT_NEAR(moon.SetMinute, 23, 4);  // PyEphem: 14:23.6
}

// Queensland keeps no summer time: its phases are those of +10 all year,
// where Australia's rule would move the summer ones on by an hour.
TEST_P(LegalClockWithEngine, BrisbaneKeepsItsStandardTime) {
  const EventInputs legal = At(kAustralia, 10, "Australia/Brisbane");
  EventInputs standard = At(kAustralia, 10, nullptr);
  standard.DisableDst = true;
  for (int month = 1; month <= 12; ++month) {
    ExpectSamePhases(CalcNextMoonPhases(engine().library(), legal, month, 2026),
                     CalcNextMoonPhases(engine().library(), standard, month, 2026),
                     std::to_string(month));
  }
}

// Summer time can carry a phase past midnight into the next month, or
// back: in every zone, each phase is shown once, in the month of its local
// date, and the months' phases follow each other without a gap or a repeat.
TEST_P(LegalClockWithEngine, EachPhaseIsShownOnceInItsOwnMonth) {
  for (const char* zone : {"America/New_York", "Australia/Sydney", "Pacific/Auckland",
                           "America/Santiago", "Asia/Kathmandu"}) {
    const EventInputs legal = At(kWorld, 0, zone);
    int lastKind = -1;
    for (int year = 2025; year <= 2027; ++year) {
      for (int month = 1; month <= 12; ++month) {
        const MonthPhases phases = CalcNextMoonPhases(engine().library(), legal, month, year);
        ASSERT_GE(phases.PhaseCount, 3) << zone << " " << month << "/" << year;
        for (std::size_t i = 0; i < static_cast<std::size_t>(phases.PhaseCount); ++i) {
          if (lastKind >= 0) {
            EXPECT_EQ(phases.PhaseKinds[i], (lastKind + 1) % 4)
                << zone << " " << month << "/" << year << " #" << i;
          }
          lastKind = phases.PhaseKinds[i];
          EXPECT_GE(phases.PhaseDays[i], 1);
          EXPECT_LE(phases.PhaseDays[i], DaysInMonth(month, year));
        }
        EXPECT_EQ(phases.NextPhaseMonth, month % 12 + 1) << zone << " " << month << "/" << year;
        EXPECT_EQ(phases.PhaseKinds[kNextMonthEntry], (lastKind + 1) % 4);
      }
    }
  }
}

}  // namespace
}  // namespace calendar
