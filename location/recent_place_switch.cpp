#include "location/recent_place_switch.h"

#include "location/apply_city_record.h"
#include "location/city_time_zone.h"
#include "location/user_city_file.h"
#include "settings/settings_file.h"

namespace location {

bool SwitchToRecentPlace(int entry, const resources::StringTable& strings, settings::Settings& settings,
                         HomeLocation& home) {
  if (entry < 1 || entry > settings::kRecentPlaceCount) return false;
  const settings::RecentPlace place = settings.RecentPlaces[static_cast<std::size_t>(entry - 1)];
  settings.HomeContinent = place.Continent;
  settings.HomeCityIndex = place.CityIndex;
  const CityRecord record = place.Continent < settings::kUserCityContinent
                                ? CityRecordAt(strings, place.Continent, place.CityIndex)
                                : ReadUserCity();
  const bool userCity = place.Continent >= settings::kUserCityContinent;
  ApplyCityRecord(record, home, settings.Country,
                  userCity ? std::string_view{} : CityTimeZoneNameOf(record[kCityName]));
  settings.HomeZoneText = home.PickedZoneText;
  return settings::WriteSettingsFile(settings, settings.HomeZoneText);
}

}  // namespace location
