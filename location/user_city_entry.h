// Accepting a user-defined city typed into the Position-on-Earth dialog,
// once it has passed ValidateUserCity.
#pragma once

#include <cstdint>
#include <string_view>

#include "location/city_record.h"
#include "model/home_location.h"
#include "location/user_city_validation.h"
#include "settings/settings.h"

namespace location {

// The record of the typed city, fields exactly as typed: "N" or "S" and
// "W" or "E" by the radio buttons, and `country` in decimal. This is what
// WriteUserCity stores once the user has chosen the events country. A zone
// typed as a quarter-hour or +14 offset, which a chosen tz zone allows, is
// kept as the nearest text of the old form (StoredZoneText).
CityRecord TypedCityRecord(const TypedCity& city, bool north, bool west, int16_t country);

// "&Use" accepted: the user city becomes the home city (HomeContinent 10,
// HomeCityIndex -1, UserCityDefined set) and the home location takes the
// typed values as ApplyCityRecord gives them, with `timeZoneName`, the tz
// zone chosen for it ("" for none). Country is left as it is; the country
// dialog that follows sets it.
void AcceptUserCity(const TypedCity& city, bool north, bool west, std::string_view timeZoneName,
                    settings::Settings& settings, HomeLocation& home);

}  // namespace location
