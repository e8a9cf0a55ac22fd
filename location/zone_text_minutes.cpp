/*
 * Converts between zone texts and minutes east of Greenwich, in both directions. Reading accepts
 * quarter hours and a wider range than writing, which rounds to half hours and holds the result
 * within the old form's limits. Storing a typed text joins the two, so the stored text can differ
 * from the exact offset.
 */
#include "location/zone_text_minutes.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "settings/text_numbers.h"
#include "settings/zone_text.h"

namespace location {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerQuarter = 15;
constexpr int kMinutesPerHalf = 30;
// The old form's range.
constexpr int kLowestZoneTextMinutes = -12 * kMinutesPerHour;
constexpr int kHighestZoneTextMinutes = 13 * kMinutesPerHour;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimals after the point and the quarter hours they stand for.
constexpr std::array<std::pair<std::string_view, int>, 6> kDecimals = {
    {{"0", 0}, {"5", 2}, {"00", 0}, {"25", 1}, {"50", 2}, {"75", 3}}};

}  // namespace

std::optional<int> ZoneTextMinutes(std::string_view zoneText) {
  // The old form looks at its first five characters only.
  const std::string_view text =
      settings::IsValidZoneText(zoneText) ? zoneText.substr(0, 5) : settings::TrimTrailingBlanks(zoneText);
  // The length test comes first, as it makes the indexes up to 3 valid and leaves at least one
  // character for the decimals.
  if (text.size() < 5 || (text[0] != '+' && text[0] != '-') || !IsDigit(text[1]) ||
      !IsDigit(text[2]) || text[3] != '.') {
    return std::nullopt;
  }
  for (const auto& [decimals, quarters] : kDecimals) {
    if (text.substr(4) != decimals) continue;
    // "+05.75" gives 5 * 60 + 3 * 15 = 345.
    const int magnitude =
        ((text[1] - '0') * 10 + (text[2] - '0')) * kMinutesPerHour + quarters * kMinutesPerQuarter;
    const int minutes = text[0] == '-' ? -magnitude : magnitude;
    // "+14.25" has an accepted shape but gives 855, above 840, and is refused.
    if (minutes < kLowestOffsetMinutes || minutes > kHighestOffsetMinutes) return std::nullopt;
    return minutes;
  }
  return std::nullopt;
}

std::string NearestZoneText(int minutes) {
  const int magnitude = std::abs(minutes);
  int halves = (magnitude + kMinutesPerQuarter) / kMinutesPerHalf;  // a quarter rounds up
  int zone = minutes < 0 ? -halves * kMinutesPerHalf : halves * kMinutesPerHalf;
  if (zone < kLowestZoneTextMinutes) zone = kLowestZoneTextMinutes;
  if (zone > kHighestZoneTextMinutes) zone = kHighestZoneTextMinutes;
  // Counted again from the limited value: 840 minutes were 28 halves but are held to 780, so 26
  // halves and "+13.0".
  halves = std::abs(zone) / kMinutesPerHalf;
  const int hours = halves / 2;
  // The sign comes from the rounded value, so -10 minutes give "+00.0".
  std::string text(1, zone < 0 ? '-' : '+');
  text += static_cast<char>('0' + hours / 10);
  text += static_cast<char>('0' + hours % 10);
  text += halves % 2 == 1 ? ".5" : ".0";
  return text;
}

std::string StoredZoneText(std::string_view typed) {
  if (settings::IsValidZoneText(typed)) return std::string(typed);
  const std::optional<int> minutes = ZoneTextMinutes(typed);
  return minutes ? NearestZoneText(*minutes) : std::string(typed);
}

}  // namespace location
