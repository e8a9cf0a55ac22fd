// The tz zone the Position-on-Earth dialog offers first for a city the user
// types: found from the typed zone text and the nearest city of the
// database.
#pragma once

#include <string>
#include <string_view>

#include "location/apply_city_record.h"
#include "location/user_city_validation.h"
#include "platform/time_zone.h"
#include "resources/string_table.h"

namespace location {

// The zone of the database city nearest to `place` along the Earth's
// surface among those whose zone's standard offset at `utc` is
// `standardMinutes` east (the first in database order when two are as
// near). "" when no city's zone has that offset.
std::string_view NearestCityZoneWithStandardOffset(const platform::StringTable& strings,
                                                   Coordinates place, int standardMinutes,
                                                   platform::UtcSeconds utc);

// The first zone of the tz database, in name order, whose standard offset
// at `utc` is `minutes` east of Greenwich: a zone named after a place
// ("Asia/Kolkata") when there is one, else a fixed-offset or abbreviated
// zone ("Etc/GMT-14", "EST"). "" when none has it, or there is no database.
std::string FirstTimeZoneWithStandardOffset(int minutes, platform::UtcSeconds utc);

// The zone offered for `city` as typed (its hemispheres by the buttons):
// the zone of the database city nearest to the typed place among those
// whose zone's standard offset at `now` is the typed zone text
// (ZoneTextMinutes), so that a place keeps the law of its neighbours; when
// no city keeps that offset, the first zone with it. "" when the zone text
// does not read as an offset or no zone has it; without the nearest city
// while a degree or minute field is out of range.
std::string PreselectedTimeZone(const platform::StringTable& strings, const TypedCity& city,
                                bool north, bool west, platform::UtcSeconds now);

}  // namespace location
