/*
 * Repacks a stored record as a typed city for the shared checks, then tests the fields those leave
 * out, stopping at the first failure with its message and focus id.
 */
#include "location/user_city_check.h"

#include "location/apply_city_record.h"
#include "location/time_zone_name.h"
#include "settings/settings.h"
#include "settings/text_numbers.h"

namespace location {

TypedCity TypedCityOf(const CityRecord& record) {
  return {record[kCityName],         record[kLatitudeDegrees],  record[kLatitudeMinutes],
          record[kLongitudeDegrees], record[kLongitudeMinutes], record[kCityZone]};
}

std::optional<InputError> CheckUserCityRecord(const CityRecord& record,
                                              std::string_view timeZoneName) {
  if (auto error = ValidateStoredUserCity(TypedCityOf(record))) return error;
  const std::string& h = record[kHemispheres];
  // The size test guards h[0] and h[1]; "NW" passes, "N" and "WN" do not.
  if (h.size() != 2 || (h[0] != 'N' && h[0] != 'S') || (h[1] != 'W' && h[1] != 'E')) {
    return InputError{"The hemispheres must be N or S and W or E", kLatitudeDegreesEdit};
  }
  const auto country = settings::DecimalInteger(record[kCityCountry]);
  if (!country || *country < 0 || *country > settings::kLastCountry) {
    // The country has no entry field id of its own, so the focus goes to the name.
    return InputError{"The events country must be a number from 0 to 10", kCityNameEdit};
  }
  if (!timeZoneName.empty() && !IsPlausibleTimeZoneName(timeZoneName)) {
    return InputError{kZoneNameError, kZoneNameBox};
  }
  return std::nullopt;
}

}  // namespace location
