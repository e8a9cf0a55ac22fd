// A zone name of the tz database as a city carries it ("Europe/London",
// "America/Argentina/Buenos_Aires", "Etc/GMT-14"): the form the
// home-location file keeps, and the standard offset it stands for.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/time_zone.h"

namespace location {

// Longer than any name of the tz database (the longest are about 30
// characters).
inline constexpr std::size_t kMaxTimeZoneNameLength = 64;

// Whether `name` has the form of a zone name: 1 to kMaxTimeZoneNameLength
// characters, a letter first, then letters, digits, "/", "_", "+" and "-".
// Whether this computer's tz database has it is another question
// (platform::TimeZone::Find).
bool IsPlausibleTimeZoneName(std::string_view name);

// The standard offset of zone `name` at the instant `utc`, in minutes east
// of Greenwich; nothing when this computer's tz database lacks the zone.
std::optional<int> StandardMinutesAt(std::string_view name, platform::UtcSeconds utc);

}  // namespace location
