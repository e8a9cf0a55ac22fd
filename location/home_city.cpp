#include "location/home_city.h"

#include "location/apply_city_record.h"
#include "location/city_time_zone.h"
#include "location/user_city_file.h"

namespace location {

CityRecord HomeCityRecord(const resources::StringTable& strings, const settings::Settings& settings) {
  if (settings.HomeContinent == settings::kUserCityContinent) return ReadUserCity();
  return CityRecordAt(strings, settings.HomeContinent, settings.HomeCityIndex);
}

std::string HomeCityName(const resources::StringTable& strings, const settings::Settings& settings) {
  if (settings.HomeCityIndex == settings::kUserCityIndex) return ReadUserCity()[kCityName];
  return CityRecordAt(strings, settings.HomeContinent, settings.HomeCityIndex)[kCityName];
}

HomeLoad LoadHomeLocation(const resources::StringTable& strings, settings::Settings& settings,
                          HomeLocation& home) {
  if (settings.HomeContinent == settings::kUserCityContinent &&
      ReadUserCityFile().state != UserCityFileState::kUsable) {
    return HomeLoad::UserCityFileUnusable;
  }
  const CityRecord record = HomeCityRecord(strings, settings);
  const bool userCity = settings.HomeContinent == settings::kUserCityContinent;
  ApplyCityRecord(record, home, settings.Country,
                  userCity ? std::string_view{} : CityTimeZoneNameOf(record[kCityName]));
  settings.HomeZoneText = home.PickedZoneText;
  return HomeLoad::Loaded;
}

}  // namespace location
