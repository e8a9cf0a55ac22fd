#include "location/user_city_validation.h"

#include "location/apply_city_record.h"
#include "location/time_zone_name.h"
#include "location/zone_text_minutes.h"
#include "settings/text_numbers.h"
#include "settings/zone_text.h"

namespace location {

namespace {

// An empty field, or one that reads outside low..high, fails; with
// `numbersOnly`, so does one that is not a decimal integer (else it reads
// as 0, as a city stored before that check does).
bool InRange(const std::string& field, int low, int high, bool numbersOnly) {
  if (field.empty()) return false;
  if (numbersOnly && !settings::DecimalInteger(field)) return false;
  const int32_t value = RecordInteger(field);
  return value >= low && value <= high;
}

bool IsZero(const std::string& field) { return RecordInteger(field) == 0; }

// The first of the degree and minute checks that `city` fails. A city as
// typed must hold numbers and a place on the Earth (at most 90° 00' of
// latitude and 180° 00' of longitude); a stored one is held to the wider
// ranges it was once accepted with, so that a file written then still reads.
std::optional<InputError> CoordinatesError(const TypedCity& city, bool typed) {
  if (!InRange(city.latitudeDegrees, 0, 90, typed)) {
    return InputError{"Latitude degrees must be between 0 and 90", kLatitudeDegreesEdit};
  }
  if (!InRange(city.latitudeMinutes, 0, 59, typed)) {
    return InputError{"Latitude minutes must be between 0 and 59", kLatitudeMinutesEdit};
  }
  if (typed && RecordInteger(city.latitudeDegrees) == 90 && !IsZero(city.latitudeMinutes)) {
    return InputError{"Latitude minutes must be 0 at 90 degrees", kLatitudeMinutesEdit};
  }
  if (typed && !InRange(city.longitudeDegrees, 0, 180, true)) {
    return InputError{"Longitude degrees must be between 0 and 180", kLongitudeDegreesEdit};
  }
  if (!typed && !InRange(city.longitudeDegrees, 0, 359, false)) {
    return InputError{"Longitude degrees must be between 0 and 359", kLongitudeDegreesEdit};
  }
  if (!InRange(city.longitudeMinutes, 0, 59, typed)) {
    return InputError{"Longitude minutes must be between 0 and 59", kLongitudeMinutesEdit};
  }
  if (typed && RecordInteger(city.longitudeDegrees) == 180 && !IsZero(city.longitudeMinutes)) {
    return InputError{"Longitude minutes must be 0 at 180 degrees", kLongitudeMinutesEdit};
  }
  return std::nullopt;
}

// The checks in their order; the zone text also passes when it reads as
// `zoneMinutes`.
std::optional<InputError> CityError(const TypedCity& city, std::optional<int> zoneMinutes,
                                    bool typed) {
  if (city.name.empty()) return InputError{"You must give your city a name", kCityNameEdit};
  if (auto error = CoordinatesError(city, typed)) return error;
  if (!IsValidZoneText(city.zone) && !(zoneMinutes && ZoneTextMinutes(city.zone) == zoneMinutes)) {
    return InputError{"Invalid zone entered!", kZoneEdit};
  }
  return std::nullopt;
}

}  // namespace

bool IsValidZoneText(std::string_view zone) { return settings::IsValidZoneText(zone); }

std::optional<InputError> ValidateUserCity(const TypedCity& city) {
  return CityError(city, std::nullopt, true);
}

std::optional<InputError> ValidateStoredUserCity(const TypedCity& city) {
  return CityError(city, std::nullopt, false);
}

bool CoordinatesInRange(const TypedCity& city) { return !CoordinatesError(city, true); }

std::optional<InputError> ValidateUserCityAndZone(const TypedCity& city,
                                                  std::string_view zoneName,
                                                  std::string_view storedZoneName,
                                                  platform::UtcSeconds now) {
  const std::string_view name = settings::TrimBlanks(zoneName);
  const std::optional<int> standard = StandardMinutesAt(name, now);
  const bool kept = name == storedZoneName && IsPlausibleTimeZoneName(name);
  const bool nameRefused = !name.empty() && !standard && !kept;
  if (auto error = CityError(city, standard, true)) {
    // An offset only a zone allows ("+05.75") points at the zone name when
    // that is the one refused.
    const bool offsetOfAZone = error->focusId == kZoneEdit && ZoneTextMinutes(city.zone);
    if (!(nameRefused && offsetOfAZone)) return error;
  }
  if (nameRefused) return InputError{kZoneNameError, kZoneNameBox};
  return std::nullopt;
}

}  // namespace location
