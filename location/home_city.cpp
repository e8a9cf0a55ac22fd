/*
 * Resolves the home city in the settings to a place and applies it to the home location. PlaceAt
 * chooses between the database and the user's file, and the start-up load builds on it. The user's
 * file is read afresh on each request; nothing is cached here.
 */
#include "location/home_city.h"

#include "location/apply_city_record.h"
#include "location/city_time_zone.h"
#include "location/user_city_file.h"

namespace location {

Place PlaceAt(const platform::StringTable& strings, int continent, int cityIndex) {
  if (continent < settings::kUserCityContinent) {
    CityRecord record = CityRecordAt(strings, continent, cityIndex);
    // Found by the record's name, not by index, so the zone goes with the text read from
    // `strings`. The name must be read before the record is moved away below.
    std::string zone(CityTimeZoneNameOf(record[kCityName]));
    return {std::move(record), std::move(zone)};
  }
  UserCityFile file = ReadUserCityFile();
  if (file.state != UserCityFileState::kUsable) return {};
  return {std::move(file.record), std::move(file.timeZoneName)};
}

CityRecord HomeCityRecord(const platform::StringTable& strings,
                          const settings::Settings& settings) {
  return PlaceAt(strings, settings.HomeContinent, settings.HomeCityIndex).record;
}

std::string HomeCityName(const platform::StringTable& strings, const settings::Settings& settings) {
  // The index decides here, whereas PlaceAt goes by the continent, so the two settings must be
  // changed together.
  if (settings.HomeCityIndex == settings::kUserCityIndex) return ReadUserCity()[kCityName];
  return CityRecordAt(strings, settings.HomeContinent, settings.HomeCityIndex)[kCityName];
}

HomeLoad LoadHomeLocation(const platform::StringTable& strings, settings::Settings& settings,
                          HomeLocation& home) {
  // Checked before anything is applied: PlaceAt answers an unusable file with empty fields, which
  // ApplyCityRecord would turn into a position and zone of 0.
  if (settings.HomeContinent == settings::kUserCityContinent &&
      ReadUserCityFile().state != UserCityFileState::kUsable) {
    return HomeLoad::UserCityFileUnusable;
  }
  const Place place = PlaceAt(strings, settings.HomeContinent, settings.HomeCityIndex);
  ApplyCityRecord(place.record, home, settings.Country, place.timeZoneName);
  // Must follow ApplyCityRecord, which fills PickedZoneText for the new place.
  settings.HomeZoneText = home.PickedZoneText;
  return HomeLoad::Loaded;
}

}  // namespace location
