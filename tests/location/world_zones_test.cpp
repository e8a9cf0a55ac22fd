/*
 * Guards the built-in table of world time zones in two ways. One test spells out the four columns
 * row by row, fixing order, indentation and zone text; the other looks up each row's zone in the
 * system's tz database and compares the standard offset with the table's text. An edit to the
 * table therefore has to satisfy both, and the second also depends on the tz data installed.
 */
#include "location/world_zones.h"

#include <gtest/gtest.h>

#include <string>

#include "location/world_zone_text.h"
#include "platform/time_zone.h"

namespace location {
namespace {

// Each column as "name zone" lines, an indented city marked with ">".
std::string ColumnText(int column) {
  std::string text;
  for (const WorldZoneRow& row : WorldZoneColumn(column)) {
    text += std::string(row.indented ? ">" : "") + row.name + " " + row.zone + "|";
  }
  return text;
}

TEST(WorldZonesTest, FourColumnsInTheirOrder) {
  // A row with nothing between its name and the bar has an empty zone text: either a country
  // heading or a city sharing the offset of a row above, as New York shares Detroit's -05.0.
  EXPECT_EQ(ColumnText(0),
            "Australia |>Perth +08.0|>Adelaide +09.5|>Sydney +10.0|Austria +01.0|Belgium +01.0|"
            "Brazil -03.0|Bulgaria +02.0|Canada |>Montreal -05.0|>Winnipeg -06.0|>Calgary -07.0|"
            ">Vancouver -08.0|China +08.0|Czech Republic +01.0|Denmark +01.0|Egypt +02.0|"
            "Eire +00.0|");
  EXPECT_EQ(ColumnText(1),
            "Finland +02.0|France +01.0|Germany +01.0|Greece +02.0|Hong Kong +08.0|Hungary +01.0|"
            "Iceland +00.0|India +05.5|Israel +02.0|Italy +01.0|Japan +09.0|Kenya +03.0|"
            "South Korea +09.0|Kuwait +03.0|Luxembourg +01.0|Malaysia +08.0|Mexico -06.0|"
            "Netherlands +01.0|");
  EXPECT_EQ(ColumnText(2),
            "New Zealand +12.0|Nigeria +01.0|Norway +01.0|Pakistan +05.0|Poland +01.0|"
            "Portugal +00.0|Romania +02.0|Russia |>Moscow +03.0|>Yekaterinburg +05.0|"
            ">Vladivostok +10.0|Saudi Arabia +03.0|Singapore +08.0|South Africa +02.0|"
            "Spain +01.0|Sweden +01.0|Switzerland +01.0|Turkey +03.0|");
  EXPECT_EQ(ColumnText(3),
            "United Kingdom +00.0|USA |>Detroit -05.0|>New York |>Philadelphia |>Washington |"
            ">Chicago -06.0|>Dallas |>Houston |>Colorado -07.0|>Phoenix |>Santa Fe |"
            ">Los Angeles -08.0|>Portland |>S. Francisco |>Alaska -09.0|>Honolulu -10.0|"
            "Venezuela -04.0|");
  // A column number just past the last gives an empty column rather than an error.
  EXPECT_TRUE(WorldZoneColumn(4).empty());
}

// Every row but the country headings names a zone of the system's tz
// database, and the text the table falls back on is that zone's standard
// offset in 2026 (at a date of each hemisphere's winter), so the table
// does not go stale behind the database.
TEST(WorldZonesTest, EachZoneIsInTheDatabaseWithItsStandardOffsetAsTheText) {
  constexpr int kHour = 3600;
  const platform::UtcSeconds instants[] = {platform::SecondsOf(2026, 1, 15, 12 * kHour),
                                           platform::SecondsOf(2026, 7, 15, 12 * kHour)};
  // Mismatches are gathered as text, so one run lists all the rows to correct.
  std::string headings, failures;
  for (int c = 0; c < kWorldZoneColumns; ++c) {
    const auto column = WorldZoneColumn(c);
    for (std::size_t i = 0; i < column.size(); ++i) {
      const WorldZoneRow& row = column[i];
      // Rows without a zone are skipped but their names kept; the list compared at the end catches
      // a city that lost its zone by mistake.
      if (row.timeZone[0] == '\0') {
        headings += std::string(row.name) + "|";
        continue;
      }
      const platform::TimeZone* zone = platform::TimeZone::Find(row.timeZone);
      if (zone == nullptr) {
        failures += std::string(row.name) + ": no zone " + row.timeZone + "\n";
        continue;
      }
      for (platform::UtcSeconds at : instants) {
        // The standard offset leaves summer time out: Sydney in January gives +10.0, though its
        // clocks then show +11.0.
        const std::string standard = WorldZoneText(zone->At(at).standardMinutes);
        // The lookup needs the column and index, not just the row, because an empty text is filled
        // from above: Phoenix is compared using Colorado's -07.0.
        if (standard != WorldZoneStandardText(column, i)) {
          failures += std::string(row.name) + ": " + row.timeZone + " keeps " + standard +
                      ", the table says " + WorldZoneStandardText(column, i) + "\n";
        }
      }
    }
  }
  EXPECT_EQ(headings, "Australia|Canada|Russia|USA|");
  EXPECT_EQ(failures, "");
}

}  // namespace
}  // namespace location
