// Legal time from the system's tz database.
#include "platform/time_zone.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>

#include "reference_table.h"

namespace platform {
namespace {

constexpr int kHour = 3600;

struct OffsetCase {
  const char* zone;
  int year, month, day;
  int minutes, standardMinutes;
  bool summerTime;
};

TEST(TimeZone, OffsetsOfPlacesAndYears) {
  const OffsetCase cases[] = {
      {"Europe/London", 2026, 1, 15, 0, 0, false},
      {"Europe/London", 2026, 7, 15, 60, 0, true},
      // The tz database files Irish winter time as a negative saving;
      // standard time here is still GMT, with summer time on top.
      {"Europe/Dublin", 2026, 1, 15, 0, 0, false},
      {"Europe/Dublin", 2026, 7, 15, 60, 0, true},
      {"Australia/Sydney", 2026, 1, 15, 660, 600, true},
      {"Australia/Sydney", 2026, 7, 15, 600, 600, false},
      {"Australia/Brisbane", 2026, 1, 15, 600, 600, false},
      {"America/Phoenix", 2026, 7, 15, -420, -420, false},
      {"America/Santiago", 2026, 1, 15, -180, -240, true},
      {"Asia/Kathmandu", 2026, 7, 15, 345, 345, false},
      {"Pacific/Chatham", 2026, 1, 15, 825, 765, true},
      {"Pacific/Kiritimati", 2026, 7, 15, 840, 840, false},
      // Laws change: Moscow kept +4 all year from 2011 to 2014, Istanbul
      // had summer time until 2016.
      {"Europe/Moscow", 2012, 1, 15, 240, 240, false},
      {"Europe/Moscow", 2026, 7, 15, 180, 180, false},
      {"Europe/Istanbul", 2010, 7, 15, 180, 120, true},
      {"Europe/Istanbul", 2026, 1, 15, 180, 180, false},
      // After the zone files' last listed change (2037), their closing rule.
      {"Europe/London", 2040, 7, 15, 60, 0, true},
      {"Europe/London", 2153, 1, 15, 0, 0, false},
      {"Europe/Dublin", 2100, 1, 15, 0, 0, false},
      {"Europe/Dublin", 2100, 7, 15, 60, 0, true},
      {"America/Santiago", 2040, 1, 15, -180, -240, true},
      {"America/Santiago", 2040, 7, 15, -240, -240, false},
      {"Australia/Sydney", 2100, 7, 15, 600, 600, false},
      {"Australia/Sydney", 2153, 12, 15, 660, 600, true},
      {"Asia/Kathmandu", 2100, 7, 15, 345, 345, false},
  };
  for (const OffsetCase& c : cases) {
    const TimeZone* zone = TimeZone::Find(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    EXPECT_EQ(zone->Name(), c.zone);
    const ZoneOffset offset = zone->At(SecondsOf(c.year, c.month, c.day, 12 * kHour));
    EXPECT_EQ(offset, (ZoneOffset{c.minutes, c.standardMinutes, c.summerTime}))
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day << ": " << offset.minutes
        << " " << offset.standardMinutes << " " << offset.summerTime;
  }
}

TEST(TimeZone, UnknownNamesAreNotFound) {
  EXPECT_EQ(TimeZone::Find("Nowhere/Else"), nullptr);
  EXPECT_EQ(TimeZone::Find(""), nullptr);
  EXPECT_EQ(TimeZone::Find("Nowhere/Else"), nullptr);  // asked again, from the cache
  EXPECT_EQ(TimeZone::Find("Europe/London"), TimeZone::Find("Europe/London"));
}

TEST(TimeZone, ChangesOfAYear) {
  const TimeZone* london = TimeZone::Find("Europe/London");
  const auto changes = london->Changes(SecondsOf(2026, 1, 1), SecondsOf(2027, 1, 1));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].at, SecondsOf(2026, 3, 29, 1 * kHour));
  EXPECT_EQ(changes[0].after, (ZoneOffset{60, 0, true}));
  EXPECT_EQ(changes[1].at, SecondsOf(2026, 10, 25, 1 * kHour));
  EXPECT_EQ(changes[1].after, (ZoneOffset{0, 0, false}));
  const auto later = london->Changes(SecondsOf(2100, 1, 1), SecondsOf(2101, 1, 1));
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[0].at, SecondsOf(2100, 3, 28, 1 * kHour));
  EXPECT_EQ(later[1].at, SecondsOf(2100, 10, 31, 1 * kHour));
  EXPECT_TRUE(TimeZone::Find("Asia/Kathmandu")
                  ->Changes(SecondsOf(2026, 1, 1), SecondsOf(2027, 1, 1))
                  .empty());
}

// The local days the clocks go forward and back in the five zones of the
// committed table (tests/reference, from Python's zoneinfo on the same
// tz database), each year of today's laws up to 2153.
TEST(TimeZone, ChangeDaysAgreeWithTheReference) {
  const char* const zones[] = {"Europe/London", "America/New_York", "Europe/Berlin",
                               "Australia/Sydney", "Pacific/Auckland"};
  const auto rows = zx_test::ReadReferenceTable("saving_days.csv");
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    const int year = static_cast<int>(row[1]);
    const char* name = zones[static_cast<std::size_t>(row[0])];
    const TimeZone* zone = TimeZone::Find(name);
    ASSERT_NE(zone, nullptr) << name;
    // Begin month and day, end month and day.
    double found[4] = {};
    ZoneOffset before = zone->At(SecondsOf(year, 1, 1, -14 * kHour));
    for (const OffsetChange& change :
         zone->Changes(SecondsOf(year, 1, 1, -14 * kHour), SecondsOf(year + 1, 1, 1, 14 * kHour))) {
      // The local date on the clock after the change.
      const std::chrono::sys_days day{
          std::chrono::days{(change.at + change.after.minutes * 60) / (24 * kHour)}};
      const std::chrono::year_month_day date{day};
      if (static_cast<int>(date.year()) == year) {
        double* slot = change.after.minutes > before.minutes ? &found[0] : &found[2];
        slot[0] = static_cast<unsigned>(date.month());
        slot[1] = static_cast<unsigned>(date.day());
      }
      before = change.after;
    }
    EXPECT_TRUE(std::equal(std::begin(found), std::end(found), row.begin() + 2))
        << name << " " << year << ": " << found[0] << "/" << found[1] << " " << found[2] << "/"
        << found[3];
  }
  EXPECT_GT(rows.size(), 600u);
}

TEST(TimeZone, LocalClockTimesAroundAChange) {
  const TimeZone* london = TimeZone::Find("Europe/London");
  // 01:30 on 29 March 2026 never shows: read with the offset before.
  EXPECT_EQ(london->AtLocal(SecondsOf(2026, 3, 29, 1 * kHour + 1800)).minutes, 0);
  EXPECT_EQ(london->AtLocal(SecondsOf(2026, 3, 29, 3 * kHour)).minutes, 60);
  // 01:30 on 25 October 2026 shows twice: the first, in summer time.
  EXPECT_EQ(london->AtLocal(SecondsOf(2026, 10, 25, 1 * kHour + 1800)).minutes, 60);
  EXPECT_EQ(london->AtLocal(SecondsOf(2026, 10, 25, 3 * kHour)).minutes, 0);
  // The same under the closing rule: 25 March and 28 October 2040.
  EXPECT_EQ(london->AtLocal(SecondsOf(2040, 3, 25, 1 * kHour + 1800)).minutes, 0);
  EXPECT_EQ(london->AtLocal(SecondsOf(2040, 3, 25, 3 * kHour)).minutes, 60);
  EXPECT_EQ(london->AtLocal(SecondsOf(2040, 10, 28, 1 * kHour + 1800)).minutes, 60);
  EXPECT_EQ(london->AtLocal(SecondsOf(2040, 10, 28, 3 * kHour)).minutes, 0);
}

TEST(TimeZone, NamesAreTheZonesWithoutTheirOldAliases) {
  ASSERT_TRUE(HasTimeZoneDatabase());
  // The release, as tzdata names it: a year and a letter ("2026f").
  const std::string version = TimeZoneDatabaseVersion();
  ASSERT_EQ(version.size(), 5u) << version;
  EXPECT_TRUE(std::all_of(version.begin(), version.begin() + 4, ::isdigit)) << version;
  EXPECT_TRUE(std::islower(static_cast<unsigned char>(version[4]))) << version;
  const auto& names = TimeZoneNames();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  for (const char* name : {"Europe/London", "America/Phoenix", "Asia/Kathmandu"})
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string(name))) << name;
  EXPECT_FALSE(std::binary_search(names.begin(), names.end(), std::string("US/Eastern")));
}

}  // namespace
}  // namespace platform
