/*
 * Works down one column, taking each offset from the tz database or else from the table, and
 * blanks a city whose text equals that of the city above.
 */
#include "location/world_zones_at.h"

#include "location/world_zone_text.h"

namespace location {

std::vector<ShownWorldZoneRow> WorldZoneRowsAt(std::span<const WorldZoneRow> column,
                                               platform::UtcSeconds utc) {
  std::vector<ShownWorldZoneRow> rows;
  rows.reserve(column.size());
  // The offset the city above shows; "" when the row above is no city.
  std::string above;
  for (std::size_t i = 0; i < column.size(); ++i) {
    const WorldZoneRow& row = column[i];
    const platform::TimeZone* zone = platform::TimeZone::Find(row.timeZone);
    std::string offset =
        zone != nullptr ? WorldZoneText(zone->At(utc).minutes) : WorldZoneStandardText(column, i);
    const bool sharesAbove = row.indented && offset == above;
    // Must come before the push, which may move offset away. It keeps the full text even when the
    // city is shown blank, so a third equal city is blanked too.
    above = row.indented ? offset : std::string();
    rows.push_back({row.name, sharesAbove ? std::string() : std::move(offset), row.indented});
  }
  return rows;
}

}  // namespace location
