#include "location/apply_city_record.h"

#include <string>

#include "engine/real48.h"
#include "location/australian_state.h"
#include "settings/settings.h"
#include "settings/text_numbers.h"

namespace location {

namespace {

constexpr char kDegreeSign = '\xb0';  // cp1252

// `field` with zeros put in front up to `width` characters, or its first
// `width` characters when it is longer.
std::string ZeroPadded(const std::string& field, std::size_t width) {
  if (field.size() >= width) return field.substr(0, width);
  return std::string(width - field.size(), '0') + field;
}

long double Degrees(const std::string& degrees, const std::string& minutes) {
  return RecordInteger(degrees) + RecordInteger(minutes) / 60.0L;
}

// The engine is defined only for latitudes within 90 degrees, longitudes
// within 360 degrees and zones from -12 to +13 hours, and turns these into
// integers on the way: a value beyond a limit (possible only from a damaged
// record) is held at the limit before it gets there.
long double Within(long double value, long double low, long double high) {
  if (!(value >= low)) return value > high ? high : low;  // also for NaN
  return value > high ? high : value;
}

// Letter `i` of the hemisphere field: "N" or "S", then "W" or "E"; 0 when
// the field is shorter.
char Hemisphere(const CityRecord& record, std::size_t i) {
  const std::string& hemispheres = record[kHemispheres];
  return i < hemispheres.size() ? hemispheres[i] : '\0';
}

}  // namespace

int32_t RecordInteger(std::string_view field) {
  return settings::DecimalInteger(field).value_or(0);
}

long double RecordZone(std::string_view zoneText) {
  return settings::DecimalNumber(zoneText).value_or(0.0L);
}

Coordinates RecordCoordinates(const CityRecord& record) {
  long double latitude = Degrees(record[kLatitudeDegrees], record[kLatitudeMinutes]);
  long double longitude = Degrees(record[kLongitudeDegrees], record[kLongitudeMinutes]);
  if (Hemisphere(record, 0) == 'S') latitude = -latitude;
  if (Hemisphere(record, 1) == 'E') longitude = -longitude;
  return {Within(latitude, -kLatitudeLimit, kLatitudeLimit),
          Within(longitude, -kLongitudeLimit, kLongitudeLimit)};
}

void ApplyCityRecord(const CityRecord& record, HomeLocation& home, int16_t& country,
                     std::string_view timeZoneName) {
  home.TimeZoneName = timeZoneName;
  home.LatitudeText = "[" + ZeroPadded(record[kLatitudeDegrees], 2) + kDegreeSign +
                      ZeroPadded(record[kLatitudeMinutes], 2) + "'";
  home.LongitudeText = "[" + ZeroPadded(record[kLongitudeDegrees], 3) + kDegreeSign +
                       ZeroPadded(record[kLongitudeMinutes], 2) + "'";
  home.Zone = real48::Make(Within(RecordZone(record[kCityZone]), kLowestZone, kHighestZone));
  home.PickedZoneText = record[kCityZone].substr(0, settings::kZoneTextLength);

  const char northSouth = Hemisphere(record, 0);
  const char westEast = Hemisphere(record, 1);
  if (northSouth == 'N' || northSouth == 'S') home.LatitudeText += std::string(1, northSouth) + "]";
  if (westEast == 'W' || westEast == 'E') home.LongitudeText += std::string(1, westEast) + "]";
  const Coordinates at = RecordCoordinates(record);
  home.Latitude = real48::Make(at.latitude);
  home.Longitude = real48::Make(at.longitude);

  const int32_t countryField = RecordInteger(record[kCityCountry]);
  country = countryField >= 0 && countryField <= settings::kLastCountry ? static_cast<int16_t>(countryField) : 0;
  home.AustralianState = AustralianStateOf(record[kCityName], timeZoneName, at.latitude, at.longitude,
                                           country);
}

}  // namespace location
