#include "location/user_city_entry.h"

#include <string>

#include "location/apply_city_record.h"
#include "location/zone_text_minutes.h"
#include "settings/text_numbers.h"

namespace location {

namespace {

// A degrees or minutes field as it is kept: as typed when it is a whole
// number, else the 0 it was read as when it was accepted, so that the file
// always reads back under the rules it was checked by.
std::string StoredInteger(const std::string& field) {
  return settings::DecimalInteger(field) ? field : std::to_string(RecordInteger(field));
}

}  // namespace

CityRecord TypedCityRecord(const TypedCity& city, bool north, bool west, int16_t country) {
  return {city.name,
          StoredInteger(city.latitudeDegrees),
          StoredInteger(city.latitudeMinutes),
          std::string(1, north ? 'N' : 'S') + (west ? 'W' : 'E'),
          StoredInteger(city.longitudeDegrees),
          StoredInteger(city.longitudeMinutes),
          std::to_string(country),
          StoredZoneText(city.zone)};
}

void AcceptUserCity(const TypedCity& city, bool north, bool west, std::string_view timeZoneName,
                    settings::Settings& settings, HomeLocation& home) {
  settings.HomeContinent = settings::kUserCityContinent;
  settings.HomeCityIndex = settings::kUserCityIndex;
  settings.UserCityDefined = true;
  ApplyCityRecord(TypedCityRecord(city, north, west, settings.Country), home, settings.Country,
                  timeZoneName);
}

}  // namespace location
