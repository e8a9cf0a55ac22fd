// The cities' time zones against the system's tz database: city_zones.txt
// follows the database line by line, every zone named there exists, and
// each city's listed zone is the standard offset of its zone in 2026.
#include <date/tz.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "location/apply_city_record.h"
#include "location/city_record.h"
#include "location/city_time_zone.h"
#include "platform/time_zone.h"
#include "reference_table.h"
#include "platform/cp1252.h"
#include "resources/string_table.h"

namespace location {
namespace {

// The lines of city_zones.txt, as cp1252 bytes like the compiled strings.
std::vector<std::string> CityZoneFileLines() {
  std::ifstream in(ZX_CITY_ZONES_FILE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(platform::Utf8ToCp1252(line).text);
  }
  return lines;
}

// The offset in force at noon UTC of `day` in `zone`, in minutes east.
long OffsetMinutesOn(const date::time_zone& zone, date::year_month_day day) {
  const date::sys_info info = zone.get_info(date::sys_days{day} + std::chrono::hours{12});
  return static_cast<long>(std::chrono::duration_cast<std::chrono::minutes>(info.offset).count());
}

// The standard (non-summer) offset of `zone` in 2026, in minutes east: the
// lower of the offsets in force on 15 January and 15 July. Summer time is
// always ahead of standard time, and those two days lie in the winter of
// one hemisphere and the summer of the other (and outside Morocco's
// Ramadan time of 2026). The saving flag of a period is not used: Debian's
// tzdata marks Ireland's winter time as the saving period and its summer
// time as standard, so there the period without saving is the summer one.
long StandardOffsetMinutes2026(const date::time_zone& zone) {
  const date::year y{2026};
  return std::min(OffsetMinutesOn(zone, y / date::January / 15), OffsetMinutesOn(zone, y / date::July / 15));
}

// `minutes` east as "+05:30".
std::string OffsetText(long minutes) {
  char text[48];
  const long size = std::labs(minutes);
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", minutes < 0 ? '-' : '+', size / 60, size % 60);
  return text;
}

// The zone named `name`, or nothing when the tz database has none.
const date::time_zone* ZoneNamed(std::string_view name) {
  try {
    return date::locate_zone(name);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

TEST(CityZonesTest, EveryCityHasItsZoneAndItsListedZoneIsTheStandardOffset) {
  const std::vector<std::string> lines = CityZoneFileLines();
  const platform::StringTable& compiled = resources::CompiledStringTable();
  EXPECT_EQ(lines.size(), 682u);
  std::string failures;
  int cities = 0;
  for (int continent = kFirstDatabaseContinent; continent <= kLastDatabaseContinent; ++continent) {
    for (int i = 0; i < CityGroupOf(continent)->cityCount; ++i, ++cities) {
      const CityRecord record = CityRecordAt(compiled, continent, i);
      const std::string zoneName(CityTimeZoneName(continent, i));
      const std::string where = record[kCityName] + "  " + zoneName + "  ";
      const std::size_t position = static_cast<std::size_t>(CityDatabasePosition(continent, i));
      if (position >= lines.size() || lines[position] != record[kCityName] + "\t" + zoneName) {
        failures += where + "line " + std::to_string(position + 1) + " of city_zones.txt is \"" +
                    (position < lines.size() ? lines[position] : "") + "\"\n";
        continue;
      }
      const date::time_zone* zone = ZoneNamed(zoneName);
      if (zone == nullptr) {
        failures += where + "not in the tz database\n";
        continue;
      }
      const long expected = StandardOffsetMinutes2026(*zone);
      const long listed = std::lround(RecordZone(record[kCityZone]) * 60);
      if (listed != expected) {
        failures += where + "expected " + OffsetText(expected) + ", listed " + OffsetText(listed) + " (\"" +
                    record[kCityZone] + "\")\n";
      }
    }
  }
  EXPECT_EQ(cities, 682);
  EXPECT_TRUE(failures.empty()) << "city  zone  what is wrong:\n" << failures;
}

// The program's legal time against Python's zoneinfo (an independent
// reader of the same zone files): every city's offset in force on a winter
// and a summer day of 2010, 2026 and 2040, the last past the changes the
// files list one by one.
TEST(CityZonesTest, EveryCitysOffsetAsAnIndependentReaderHasIt) {
  // The days past today's law (2040) are compared only against the
  // database release the table was made with: a later one may change them.
  const std::string here = platform::TimeZoneDatabaseVersion();
  const std::string made = zx_test::ReferenceTzdataVersion();
  const bool sameRelease = here == made;
  if (!sameRelease) {
    std::printf("  tzdata %s here, %s in the table: the offsets after %d are not compared\n",
                here.c_str(), made.c_str(), zx_test::kSettledLawYear);
  }
  std::string failures;
  int rows = 0;
  for (const std::vector<double>& row : zx_test::ReadReferenceTable("city_offsets.csv")) {
    ASSERT_EQ(row.size(), 5u);
    ++rows;
    const int position = static_cast<int>(row[0]);
    const int year = static_cast<int>(row[1]), month = static_cast<int>(row[2]);
    if (!sameRelease && year > zx_test::kSettledLawYear) continue;
    const int day = static_cast<int>(row[3]), expected = static_cast<int>(row[4]);
    const std::string name(CityTimeZoneNameAt(position));
    const platform::TimeZone* zone = platform::TimeZone::Find(name);
    const int found =
        zone == nullptr ? -9999 : zone->At(platform::SecondsOf(year, month, day, 12 * 3600)).minutes;
    if (found != expected) {
      failures += name + " " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                  std::to_string(day) + ": " + std::to_string(found) + " minutes, zoneinfo " +
                  std::to_string(expected) + "\n";
    }
  }
  EXPECT_EQ(rows, 682 * 6);
  EXPECT_TRUE(failures.empty()) << failures;
}

}  // namespace
}  // namespace location
