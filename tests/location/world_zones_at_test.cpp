// The World Time Zones rows at a winter and a summer instant of 2026.
#include "location/world_zones_at.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace location {
namespace {

constexpr int kHour = 3600;
const platform::UtcSeconds kJanuary = platform::SecondsOf(2026, 1, 15, 12 * kHour);
const platform::UtcSeconds kJuly = platform::SecondsOf(2026, 7, 15, 12 * kHour);

// A row as a "name zone" line, an indented city marked with ">".
template <typename Row>
std::string RowLine(const Row& row) {
  return std::string(row.indented ? ">" : "") + row.name + " " + row.zone + "|";
}

std::string RowsText(std::span<const WorldZoneRow> column, platform::UtcSeconds utc) {
  std::string text;
  for (const ShownWorldZoneRow& row : WorldZoneRowsAt(column, utc)) text += RowLine(row);
  return text;
}

TEST(WorldZonesAtTest, EachRowShowsTheOffsetInForce) {
  constexpr WorldZoneRow kRows[] = {
      {"United Kingdom", "+00.0", "Europe/London", false},
      {"Australia", "", "", false},
      {"Adelaide", "+09.5", "Australia/Adelaide", true},
      {"Sydney", "+10.0", "Australia/Sydney", true},
      {"Brisbane", "", "Australia/Brisbane", true},
      {"Turkey", "+03.0", "Europe/Istanbul", false},
      {"USA", "", "", false},
      {"Colorado", "-07.0", "America/Denver", true},
      {"Phoenix", "", "America/Phoenix", true},
      {"Santa Fe", "", "America/Denver", true},
      {"Los Angeles", "-08.0", "America/Los_Angeles", true},
      {"Portland", "", "America/Los_Angeles", true},
      // Zones the database lacks keep the table's standard offset; a city
      // sharing the zone above takes that row's standard offset.
      {"S. Francisco", "", "Nowhere/Else", true},
      {"Atlantis", "+04.0", "Nowhere/Atlantis", false},
      {"Lemuria", "", "", false},
      {"Mu", "+05.0", "Nowhere/Mu", true},
      {"Kumari", "", "Nowhere/Kumari", true},
  };
  const struct {
    const char* when;
    platform::UtcSeconds utc;
    const char* rows;
  } cases[] = {
      {"15 January", kJanuary,
       "United Kingdom +00.0|Australia |>Adelaide +10.5|>Sydney +11.0|>Brisbane +10.0|"
       "Turkey +03.0|USA |>Colorado -07.0|>Phoenix |>Santa Fe |>Los Angeles -08.0|>Portland |"
       ">S. Francisco |Atlantis +04.0|Lemuria |>Mu +05.0|>Kumari |"},
      {"15 July", kJuly,
       "United Kingdom +01.0|Australia |>Adelaide +09.5|>Sydney +10.0|>Brisbane |"
       "Turkey +03.0|USA |>Colorado -06.0|>Phoenix -07.0|>Santa Fe -06.0|>Los Angeles -07.0|"
       ">Portland |>S. Francisco -08.0|Atlantis +04.0|Lemuria |>Mu +05.0|>Kumari |"},
  };
  for (const auto& c : cases) EXPECT_EQ(RowsText(kRows, c.utc), c.rows) << c.when;
}

// The table's last column on a summer day: the American cities on summer
// time, Phoenix on standard time between Colorado and Santa Fe.
TEST(WorldZonesAtTest, TheAmericanColumnInJuly) {
  EXPECT_EQ(RowsText(WorldZoneColumn(3), kJuly),
            "United Kingdom +01.0|USA |>Detroit -04.0|>New York |>Philadelphia |>Washington |"
            ">Chicago -05.0|>Dallas |>Houston |>Colorado -06.0|>Phoenix -07.0|>Santa Fe -06.0|"
            ">Los Angeles -07.0|>Portland |>S. Francisco |>Alaska -08.0|>Honolulu -10.0|"
            "Venezuela -04.0|");
}

// Where the database knows none of the zones (as on a machine without
// tzdata) every column shows the table as it is written.
TEST(WorldZonesAtTest, WithoutTheZonesTheTableIsShownAsWritten) {
  for (int c = 0; c < kWorldZoneColumns; ++c) {
    std::vector<WorldZoneRow> unknown(WorldZoneColumn(c).begin(), WorldZoneColumn(c).end());
    std::string written;
    for (WorldZoneRow& row : unknown) {
      if (row.timeZone[0] != '\0') row.timeZone = "Nowhere/Else";
      written += RowLine(row);
    }
    EXPECT_EQ(RowsText(unknown, kJuly), written) << "column " << c;
  }
}

}  // namespace
}  // namespace location
