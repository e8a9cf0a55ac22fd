// The zone text of a city of the user's own read as an offset in minutes.
//
// The zone text the program stores keeps its old form: sign, two digits,
// ".", "0" or "5", from -12.0 to +13.0 (five characters in the
// home-location file and the settings). A city whose tz zone is chosen may
// also be typed with an offset that form cannot hold: quarter hours in two
// decimals ("+05.75" for Nepal, "+12.75" for the Chatham Islands) and up to
// +14.0 (Kiritimati). Such a city keeps the nearest text of the old form,
// and its zone gives the clock the exact offset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace location {

// The offsets the world's clocks keep.
inline constexpr int kLowestOffsetMinutes = -12 * 60;
inline constexpr int kHighestOffsetMinutes = 14 * 60;

// `zoneText` in minutes east of Greenwich: a text of the old form
// (settings::IsValidZoneText), or sign, two digits, "." and "0", "5", "00",
// "25", "50" or "75" with nothing after but blanks, from -12 to +14 hours.
// Nothing for any other text.
std::optional<int> ZoneTextMinutes(std::string_view zoneText);

// The text of the old form nearest to `minutes` east: to the half hour, a
// quarter hour halfway between two going away from zero ("+06.0" for
// +5:45), and held within -12.0 .. +13.0.
std::string NearestZoneText(int minutes);

// The zone text kept for `typed`: as typed when it has the old form; else,
// for a quarter-hour or +14 offset, the nearest text of the old form; any
// other text as typed.
std::string StoredZoneText(std::string_view typed);

}  // namespace location
