/*
 * Checks a typed city field by field and returns the first failure, paired with the id of the
 * entry field that should get the focus. The four numeric fields go through InRange, and the zone
 * rule is left to the settings code. Each check returns at once, so the order of the tests decides
 * which error the user sees first.
 */
#include "location/user_city_validation.h"

#include "location/apply_city_record.h"
#include "settings/zone_text.h"

namespace location {

namespace {

// An empty field, or one that reads outside low..high, fails.
bool InRange(const std::string& field, int low, int high) {
  // Must come before the number is read: 0 lies inside each range used below, so a blank field
  // read as 0 would pass.
  if (field.empty()) return false;
  const int32_t value = RecordInteger(field);
  return value >= low && value <= high;
}

}  // namespace

bool IsValidZoneText(std::string_view zone) { return settings::IsValidZoneText(zone); }

std::optional<InputError> ValidateUserCity(const TypedCity& city) {
  if (city.name.empty()) return InputError{"You must give your city a name", kCityNameEdit};
  if (!InRange(city.latitudeDegrees, 0, 90)) {
    return InputError{"Latitude degrees must be between 0 and 90", kLatitudeDegreesEdit};
  }
  if (!InRange(city.latitudeMinutes, 0, 59)) {
    return InputError{"Latitude minutes must be between 0 and 59", kLatitudeMinutesEdit};
  }
  if (!InRange(city.longitudeDegrees, 0, 359)) {
    return InputError{"Longitude degrees must be between 0 and 359", kLongitudeDegreesEdit};
  }
  if (!InRange(city.longitudeMinutes, 0, 59)) {
    return InputError{"Longitude minutes must be between 0 and 59", kLongitudeMinutesEdit};
  }
  if (!IsValidZoneText(city.zone)) return InputError{"Invalid zone entered!", kZoneEdit};
  return std::nullopt;
}

}  // namespace location
