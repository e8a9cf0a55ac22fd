// Checking a user-defined city typed into the Position-on-Earth dialog
// before "&Use" accepts it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time_zone.h"

namespace location {

// Ids of the dialog's entry fields, where the focus goes after an error.
inline constexpr int kCityNameEdit = 103;
inline constexpr int kLatitudeDegreesEdit = 5001;
inline constexpr int kLatitudeMinutesEdit = 5002;
inline constexpr int kLongitudeDegreesEdit = 5003;
inline constexpr int kLongitudeMinutesEdit = 5004;
inline constexpr int kZoneEdit = 5005;
// The choice of the city's tz zone, a drop-down to type in.
inline constexpr int kZoneNameBox = 5006;

// The six texts as typed.
struct TypedCity {
  std::string name;
  std::string latitudeDegrees;
  std::string latitudeMinutes;
  std::string longitudeDegrees;
  std::string longitudeMinutes;
  std::string zone;
};

// Shown in a message box with this caption, the stop icon and an OK button,
// after the stop beep; then the focus moves to `focusId`.
inline constexpr std::string_view kInputErrorCaption = "Input error";
struct InputError {
  std::string_view message;
  int focusId;
};

// Whether `zone` is a zone text the dialog accepts: sign, two digits, ".",
// "0" or "5" (characters after the fifth are not looked at), from -12.0 to
// +13.0.
bool IsValidZoneText(std::string_view zone);

// The first check that `city` as typed fails, in this order: name,
// latitude degrees (0..90) and minutes (0..59, and 0 at 90 degrees),
// longitude degrees (0..180) and minutes (0..59, and 0 at 180 degrees),
// zone. Degrees and minutes must be decimal integers; an empty field or
// one that is not a number fails as one out of range. Nothing when all
// pass.
std::optional<InputError> ValidateUserCity(const TypedCity& city);

// The same checks for a city read back from the home-location file, with
// the ranges a city was once accepted with: longitude degrees up to 359,
// any minutes at 90 and 180 degrees, and degrees or minutes that are not
// numbers read as 0. So a file written before stays usable.
std::optional<InputError> ValidateStoredUserCity(const TypedCity& city);

// Whether the four degree and minute fields of `city` pass their checks.
bool CoordinatesInRange(const TypedCity& city);

// The message for a zone name that is neither empty nor a zone one may
// choose; the focus goes to kZoneNameBox.
inline constexpr std::string_view kZoneNameError =
    "Choose the zone name from the list, or leave it empty";

// The checks of a typed city with `zoneName`, the tz zone chosen for it
// (blanks around it not counted): those of ValidateUserCity, except that the
// zone text may also be the chosen zone's standard offset at `now` as
// ZoneTextMinutes reads it (a quarter-hour or +14 offset the old form cannot
// hold); then the zone name, which must be empty (no zone), a zone of this
// computer's tz database, or `storedZoneName`, the one the city was stored
// with, kept as it is though the database lacks it. A zone text that reads
// as an offset but is refused for want of a known zone gives the zone
// name's error instead.
std::optional<InputError> ValidateUserCityAndZone(const TypedCity& city,
                                                  std::string_view zoneName,
                                                  std::string_view storedZoneName,
                                                  platform::UtcSeconds now);

}  // namespace location
