// The IANA time-zone name of each city of the database ("Europe/Paris",
// "America/Phoenix"), compiled in from resources/strings/city_zones.txt in
// the order of the database.
#pragma once

#include <string_view>

namespace location {

// The zone of the city at `cityIndex` (0-based, alphabetical order) of
// `continent`'s group; "" for a continent outside 1..9 or an index outside
// its group.
std::string_view CityTimeZoneName(int continent, int cityIndex);

// The zone of the city at `position` over the whole database (0..681, see
// CityDatabasePosition); "" outside it.
std::string_view CityTimeZoneNameAt(int position);

}  // namespace location
