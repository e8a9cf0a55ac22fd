/*
 * Judges a zone name by its characters alone and, separately, looks one up for its offset, so a
 * well-formed name can still yield none.
 */
#include "location/time_zone_name.h"

namespace location {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '_' || c == '+' || c == '-';
}

}  // namespace

bool IsPlausibleTimeZoneName(std::string_view name) {
  // The empty test comes first because front() on an empty view is undefined.
  if (name.empty() || name.size() > kMaxTimeZoneNameLength || !IsLetter(name.front())) {
    return false;
  }
  for (const char c : name) {
    if (!IsNameCharacter(c)) return false;
  }
  return true;
}

std::optional<int> StandardMinutesAt(std::string_view name, platform::UtcSeconds utc) {
  const platform::TimeZone* zone = platform::TimeZone::Find(name);
  if (zone == nullptr) return std::nullopt;
  return zone->At(utc).standardMinutes;
}

}  // namespace location
