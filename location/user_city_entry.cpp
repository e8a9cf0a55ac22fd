#include "location/user_city_entry.h"

#include <string>

#include "location/apply_city_record.h"

namespace location {

CityRecord TypedCityRecord(const TypedCity& city, bool north, bool west, int16_t country) {
  return {city.name,
          city.latitudeDegrees,
          city.latitudeMinutes,
          std::string(1, north ? 'N' : 'S') + (west ? 'W' : 'E'),
          city.longitudeDegrees,
          city.longitudeMinutes,
          std::to_string(country),
          city.zone};
}

void AcceptUserCity(const TypedCity& city, bool north, bool west, settings::Settings& settings,
                    HomeLocation& home) {
  settings.HomeContinent = settings::kUserCityContinent;
  settings.HomeCityIndex = settings::kUserCityIndex;
  settings.UserCityDefined = true;
  ApplyCityRecord(TypedCityRecord(city, north, west, settings.Country), home, settings.Country);
}

}  // namespace location
