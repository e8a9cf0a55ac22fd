// The string table as the build generates it (make_string_table writes the
// definitions); only string_table.cpp and location/city_time_zone.cpp read it.
#pragma once

#include <string_view>

#include "resources/string_ids.h"

namespace resources::compiled {

// kStrings[id] is string `id`; an empty view where there is none.
extern const std::string_view kStrings[];
extern const int kStringSlots;

// The IANA time-zone name of each city ("Europe/Paris"), by the city's
// position over the whole database (from strings/city_zones.txt).
extern const std::string_view kCityZoneNames[kCityCount];

}  // namespace resources::compiled
