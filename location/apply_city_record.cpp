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

}  // namespace

int32_t RecordInteger(std::string_view field) {
  return settings::DecimalInteger(field).value_or(0);
}

long double RecordZone(std::string_view zoneText) {
  return settings::DecimalNumber(zoneText).value_or(0.0L);
}

void ApplyCityRecord(const CityRecord& record, HomeLocation& home, int16_t& country,
                     std::string_view timeZoneName) {
  home.TimeZoneName = timeZoneName;
  home.LatitudeText = "[" + ZeroPadded(record[kLatitudeDegrees], 2) + kDegreeSign +
                      ZeroPadded(record[kLatitudeMinutes], 2) + "'";
  long double latitude = Degrees(record[kLatitudeDegrees], record[kLatitudeMinutes]);
  long double longitude = Degrees(record[kLongitudeDegrees], record[kLongitudeMinutes]);
  home.LongitudeText = "[" + ZeroPadded(record[kLongitudeDegrees], 3) + kDegreeSign +
                       ZeroPadded(record[kLongitudeMinutes], 2) + "'";
  home.Zone = real48::Make(Within(RecordZone(record[kCityZone]), kLowestZone, kHighestZone));
  home.PickedZoneText = record[kCityZone].substr(0, settings::kZoneTextLength);

  const std::string& hemispheres = record[kHemispheres];
  const char northSouth = hemispheres.size() > 0 ? hemispheres[0] : '\0';
  const char westEast = hemispheres.size() > 1 ? hemispheres[1] : '\0';
  if (northSouth == 'N') home.LatitudeText += "N]";
  if (northSouth == 'S') {
    latitude = -latitude;
    home.LatitudeText += "S]";
  }
  if (westEast == 'W') home.LongitudeText += "W]";
  if (westEast == 'E') {
    longitude = -longitude;
    home.LongitudeText += "E]";
  }
  home.Latitude = real48::Make(Within(latitude, -kLatitudeLimit, kLatitudeLimit));
  home.Longitude = real48::Make(Within(longitude, -kLongitudeLimit, kLongitudeLimit));

  const int32_t countryField = RecordInteger(record[kCityCountry]);
  country = countryField >= 0 && countryField <= settings::kLastCountry ? static_cast<int16_t>(countryField) : 0;
  home.AustralianState = AustralianStateOf(record[kCityName], timeZoneName, latitude, longitude,
                                           country);
}

}  // namespace location
