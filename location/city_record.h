// The city database: 682 cities in nine continent groups, held in the string
// resources from id 3294 to id 8749, eight consecutive strings per city.
// Field k of the city at position i of a group has id first + 8 * i + k.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "resources/string_table.h"

namespace location {

// The eight text fields of a city, in this order.
enum CityField : std::size_t {
  kCityName,           // "London, England"
  kLatitudeDegrees,    // "51"
  kLatitudeMinutes,    // "30"
  kHemispheres,        // "NW": "N" or "S", then "W" or "E"
  kLongitudeDegrees,   // "0"
  kLongitudeMinutes,   // "10"
  kCityCountry,        // "0": the country whose events apply
  kCityZone,           // "+00.0"
  kCityFieldCount
};

using CityRecord = std::array<std::string, kCityFieldCount>;

// Continent values: 1 North America, 2 GB and Eire, 3 Africa, 4 Australasia,
// 5 South America, 6 Asia, 7 Caribbean Islands, 8 Oceanic Islands, 9 Europe,
// 10 Other (the user-defined city, which is not in the database).
inline constexpr int kFirstDatabaseContinent = 1;
inline constexpr int kLastDatabaseContinent = 9;

struct CityGroup {
  int continent;
  const char* name;  // the continent's button text
  int firstId;       // string id of field 0 of the group's first city
  int cityCount;
};

// The group of `continent` 1..9, or nullptr for any other value.
const CityGroup* CityGroupOf(int continent);

// The position of the city at `cityIndex` of `continent`'s group over the
// whole database, 0..681 in continent order; -1 for a continent outside
// 1..9 or an index outside its group.
int CityDatabasePosition(int continent, int cityIndex);

// Room given to LoadString for one field: the text limit of the dialog's
// edit fields. Names in the database are at most 34 characters.
inline constexpr int kCityFieldRoom = 80;

// The record of the city at `cityIndex` (0-based, alphabetical order) of
// `continent`'s group. A continent outside 1..9 or an index outside its
// group gives a record of empty fields.
CityRecord CityRecordAt(const platform::StringTable& strings, int continent, int cityIndex);

}  // namespace location
