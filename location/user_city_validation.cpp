#include "location/user_city_validation.h"

#include "location/apply_city_record.h"

namespace location {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty field, or one that reads outside low..high, fails.
bool InRange(const std::string& field, int low, int high) {
  if (field.empty()) return false;
  const int32_t value = RecordInteger(field);
  return value >= low && value <= high;
}

}  // namespace

bool IsValidZoneText(std::string_view zone) {
  if (zone.size() < 5) return false;
  const char sign = zone[0];
  if (sign != '+' && sign != '-') return false;
  if (!IsDigit(zone[1]) || !IsDigit(zone[2]) || zone[3] != '.') return false;
  if (zone[4] != '0' && zone[4] != '5') return false;
  const int tens = zone[1] - '0', units = zone[2] - '0';
  const bool half = zone[4] == '5';
  // The last whole hour allowed, on the side of the sign: +13.0 and -12.0.
  const int lastUnits = sign == '+' ? 3 : 2;
  if (tens > 1) return false;
  if (tens == 1 && (units > lastUnits || (units == lastUnits && half))) return false;
  return true;
}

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
