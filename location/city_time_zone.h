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

// The zone of the database's city named `name` ("London, England", as the
// city's record names it); "" when the database has no city of that name.
// A record read from any table of the same cities finds its zone so.
std::string_view CityTimeZoneNameOf(std::string_view name);

}  // namespace location
