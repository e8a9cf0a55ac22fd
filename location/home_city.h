// The home city named by the settings (HomeContinent, HomeCityIndex): its
// record, its name, and loading it into the home location.
#pragma once

#include <string>

#include "location/city_record.h"
#include "model/home_location.h"
#include "settings/settings.h"

namespace location {

// A place as it becomes the home location: its record and its zone of the
// tz database ("" for none).
struct Place {
  CityRecord record;
  std::string timeZoneName;
};

// The place at `cityIndex` of `continent`: a city of the database and its
// zone for continents 1..9 (empty fields for an index outside the group);
// for 10 and above the user city of the home-location file with the zone
// stored with it (empty fields and no zone when the file is not usable).
Place PlaceAt(const platform::StringTable& strings, int continent, int cityIndex);

// The record of the home city: from the database for continents 1..9, from
// the home-location file for continent 10 (empty fields for any other
// value).
CityRecord HomeCityRecord(const platform::StringTable& strings, const settings::Settings& settings);

// The display name of the home city: the first line of the home-location
// file when HomeCityIndex is -1, else the database name.
std::string HomeCityName(const platform::StringTable& strings, const settings::Settings& settings);

enum class HomeLoad {
  Loaded,
  // The home city is the user city and its file is missing, unreadable or
  // damaged: nothing was applied; the caller shows UserCityFileFailure()
  // with the caption of kUserCityFileMissing and ends the program.
  UserCityFileUnusable,
};

// The start-up's load: applies the home city's place (PlaceAt) to
// `home` (and the settings' Country), then commits the picked zone text as
// HomeZoneText. Nothing is written.
HomeLoad LoadHomeLocation(const platform::StringTable& strings, settings::Settings& settings,
                          HomeLocation& home);

}  // namespace location
