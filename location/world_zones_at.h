// The World Time Zones table as it stands at an instant: each row's offset
// in force then, summer time included, from the row's zone of the tz
// database.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "location/world_zones.h"
#include "platform/time_zone.h"

namespace location {

struct ShownWorldZoneRow {
  const char* name;
  // "+01.0"; "" for a heading and for a city that has the offset of the
  // city above it at that instant.
  std::string zone;
  bool indented;
};

// The rows of `column` at the instant `utc`. A row whose zone the tz
// database has shows the offset in force then (WorldZoneText); one it
// lacks, or every row when there is no database, shows its standard
// offset from the table (WorldZoneStandardText). A city under a heading is
// left blank when the city above it shows the same offset, so a city
// that keeps standard time stands out in summer (Phoenix under Colorado).
std::vector<ShownWorldZoneRow> WorldZoneRowsAt(std::span<const WorldZoneRow> column,
                                               platform::UtcSeconds utc);

}  // namespace location
