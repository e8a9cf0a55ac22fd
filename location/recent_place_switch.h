// Making a place of the recent-places list the home location (the menu's
// commands 2000 to 2004).
#pragma once

#include "location/city_record.h"
#include "model/home_location.h"
#include "settings/settings.h"

namespace location {

// Makes entry `entry` (1..5) of RecentPlaces the home city: HomeContinent
// and HomeCityIndex, the home location and Country from its place (PlaceAt:
// the user city file with its zone for continent 10 and above, read without
// an existence check), its zone text committed as HomeZoneText, and the
// settings file rewritten with it; RecentPlaces and UserCityDefined stay as
// they are.
// Returns false when the file could not be written (the switch stands in
// memory) or when `entry` is outside 1..5 (nothing changes).
//
// The caller then recomputes today's event, today's sun and the moon-phases
// window, and redraws.
[[nodiscard]] bool SwitchToRecentPlace(int entry, const platform::StringTable& strings,
                                       settings::Settings& settings, HomeLocation& home);

}  // namespace location
