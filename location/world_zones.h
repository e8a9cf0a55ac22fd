// The World Time Zones table: countries and cities with their zones in
// hours from Greenwich, in four columns.
#pragma once

#include <cstddef>
#include <span>

namespace location {

struct WorldZoneRow {
  const char* name;
  // The standard offset, "+01.0"; "" for a heading (the cities below it
  // carry the zones) and for a city that shares the zone of the row above.
  // What the table shows where the tz database cannot tell.
  const char* zone;
  // The row's zone of the tz database ("Europe/Vienna"); "" for a heading.
  const char* timeZone;
  bool indented;  // a city under the heading above it
};

inline constexpr int kWorldZoneColumns = 4;

// The rows of column 0..3, top to bottom.
std::span<const WorldZoneRow> WorldZoneColumn(int column);

// The standard offset of row `row` of `column`: its zone text, or for a
// city that shares the zone above, the text of the nearest row above that
// has one; "" for a heading. `row` is not checked.
const char* WorldZoneStandardText(std::span<const WorldZoneRow> column, std::size_t row);

}  // namespace location
