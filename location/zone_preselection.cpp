/*
 * Picks a tz zone for a typed city by comparing standard offsets, first among the database's
 * cities by distance and then, if that finds nothing, among the zone names of the tz database.
 * Both searches take the instant to judge by, because a zone's standard offset can differ between
 * dates. An empty result means that there is no zone to offer.
 */
#include "location/zone_preselection.h"

#include "location/central_angle.h"
#include "location/city_record.h"
#include "location/city_time_zone.h"
#include "location/time_zone_name.h"
#include "location/user_city_entry.h"
#include "location/zone_text_minutes.h"

namespace location {

namespace {

// Zones named after no place: the fixed offsets and the old abbreviations
// ("Etc/GMT-5", "EST", "CET", "Factory").
bool IsLastResort(std::string_view name) {
  // The prefix test is needed because "Etc/GMT-5" has a slash, as zones named after places do.
  return name.starts_with("Etc/") || name.find('/') == std::string_view::npos;
}

}  // namespace

std::string_view NearestCityZoneWithStandardOffset(const platform::StringTable& strings,
                                                   Coordinates place, int standardMinutes,
                                                   platform::UtcSeconds utc) {
  std::string_view nearest;
  long double nearestAngle = 0;
  for (int continent = kFirstDatabaseContinent; continent <= kLastDatabaseContinent; ++continent) {
    for (int i = 0; i < CityGroupOf(continent)->cityCount; ++i) {
      const CityRecord record = CityRecordAt(strings, continent, i);
      const long double angle = CentralAngle(place, RecordCoordinates(record));
      // The empty test lets the first match in, since nearestAngle starts at 0. With >= the
      // earlier of two equally near cities stays, and farther ones skip the zone lookup.
      if (!nearest.empty() && angle >= nearestAngle) continue;
      const std::string_view zone = CityTimeZoneNameOf(record[kCityName]);
      if (StandardMinutesAt(zone, utc) != standardMinutes) continue;
      nearest = zone;
      nearestAngle = angle;
    }
  }
  return nearest;
}

std::string FirstTimeZoneWithStandardOffset(int minutes, platform::UtcSeconds utc) {
  // Two passes over the names, so "EST" is considered only after the zones named after places have
  // failed.
  for (const bool lastResort : {false, true}) {
    for (const std::string& name : platform::TimeZoneNames()) {
      if (IsLastResort(name) == lastResort && StandardMinutesAt(name, utc) == minutes) return name;
    }
  }
  return {};
}

std::string PreselectedTimeZone(const platform::StringTable& strings, const TypedCity& city,
                                bool north, bool west, platform::UtcSeconds now) {
  const std::optional<int> minutes = ZoneTextMinutes(city.zone);
  if (!minutes) return {};
  if (CoordinatesInRange(city)) {
    const std::string_view nearest = NearestCityZoneWithStandardOffset(
        strings, RecordCoordinates(TypedCityRecord(city, north, west, 0)), *minutes, now);
    if (!nearest.empty()) return std::string(nearest);
  }
  return FirstTimeZoneWithStandardOffset(*minutes, now);
}

}  // namespace location
