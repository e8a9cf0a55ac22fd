// The World Time Zones table: countries and cities with their zones in
// hours from Greenwich, in four columns.
#pragma once

#include <span>

namespace location {

struct WorldZoneRow {
  const char* name;
  // "+01.0"; "" for a heading (the cities below it carry the zones) and for
  // a city that shares the zone of the row above.
  const char* zone;
  bool indented;  // a city under the heading above it
};

inline constexpr int kWorldZoneColumns = 4;

// The rows of column 0..3, top to bottom.
std::span<const WorldZoneRow> WorldZoneColumn(int column);

}  // namespace location
