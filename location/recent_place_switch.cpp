/*
 * Makes an entry of the recent-places list the home place, first in memory and then in the
 * settings file.
 */
#include "location/recent_place_switch.h"

#include "location/apply_city_record.h"
#include "location/home_city.h"
#include "settings/settings_file.h"

namespace location {

bool SwitchToRecentPlace(int entry, const platform::StringTable& strings,
                         settings::Settings& settings, HomeLocation& home) {
  if (entry < 1 || entry > settings::kRecentPlaceCount) return false;
  // Entries count from 1, so entry 1 is element 0.
  const settings::RecentPlace place = settings.RecentPlaces[static_cast<std::size_t>(entry - 1)];
  settings.HomeContinent = place.Continent;
  settings.HomeCityIndex = place.CityIndex;
  const Place chosen = PlaceAt(strings, place.Continent, place.CityIndex);
  ApplyCityRecord(chosen.record, home, settings.Country, chosen.timeZoneName);
  // Read after ApplyCityRecord, so that the file gets the zone text belonging to the new place.
  settings.HomeZoneText = home.PickedZoneText;
  return settings::WriteSettingsFile(settings, settings.HomeZoneText);
}

}  // namespace location
