// Turning a city record into the home location.
#pragma once

#include <cstdint>
#include <string_view>

#include "location/city_record.h"
#include "model/home_location.h"

namespace location {

// The ranges the engine is defined for; ApplyCityRecord keeps the home
// location inside them.
inline constexpr long double kLatitudeLimit = 90;
inline constexpr long double kLongitudeLimit = 360;
inline constexpr long double kLowestZone = -12;
inline constexpr long double kHighestZone = 13;

// A record's degree, minute or country field as a number: 0 when it does not
// read as a decimal integer.
int32_t RecordInteger(std::string_view field);

// A record's zone text as hours: the text read as a signed decimal number
// ("+05.5" is 5.5, "-05.0 " is -5), 0 when it does not read as one.
long double RecordZone(std::string_view zoneText);

// A record's position in degrees, latitude positive north and longitude
// positive WEST, as ApplyCityRecord reads it (held within the ranges above).
struct Coordinates {
  long double latitude = 0;
  long double longitude = 0;
};
Coordinates RecordCoordinates(const CityRecord& record);

// Sets every field of `home` from `record`, and `country` (the settings'
// Country) from its country field; a country outside 0..10 counts as 0, and
// coordinates or a zone outside the ranges above are held at their limits.
// The same wherever a place is applied: at start-up, in the
// Position-on-Earth dialog and when switching to a recent place. The
// caller sets HomeContinent and HomeCityIndex. `timeZoneName` is the
// place's zone of the tz database (CityTimeZoneName; "" for a place without
// one), kept as the home location's TimeZoneName; with them the record's
// name and place give the home location's AustralianState.
void ApplyCityRecord(const CityRecord& record, HomeLocation& home, int16_t& country,
                     std::string_view timeZoneName = {});

}  // namespace location
