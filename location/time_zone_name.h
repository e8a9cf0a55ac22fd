// The form of a tz database zone name as the home-location file keeps it:
// "Europe/London", "America/Argentina/Buenos_Aires", "Etc/GMT-14".
#pragma once

#include <cstddef>
#include <string_view>

namespace location {

// Longer than any name of the tz database (the longest are about 30
// characters).
inline constexpr std::size_t kMaxTimeZoneNameLength = 64;

// Whether `name` has the form of a zone name: 1 to kMaxTimeZoneNameLength
// characters, a letter first, then letters, digits, "/", "_", "+" and "-".
// Whether this computer's tz database has it is another question
// (platform::TimeZone::Find).
bool IsPlausibleTimeZoneName(std::string_view name);

}  // namespace location
