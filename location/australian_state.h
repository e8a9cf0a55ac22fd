// Which state or territory of Australia a place belongs to, for the
// holidays of its law. Each city of the database in Australia carries its
// state; another place takes it from its tz zone where the zone decides it
// (all of Australia/Sydney is not New South Wales: Canberra is the Capital
// Territory), else from the nearest city of the database in Australia.
#pragma once

#include <string_view>

#include "model/australian_state.h"

namespace location {

// The state of the database's city named `name` ("Canberra, Australia");
// kNoAustralianState for a name that is not one of them.
calendar::AustralianState DatabaseCityState(std::string_view name);

// The state a tz zone lies in, when the zone lies in one only.
calendar::AustralianState ZoneState(std::string_view timeZoneName);

// The state of a place named `name` in zone `timeZoneName` at `latitude`
// (degrees north) and `longitudeWest` (degrees west), whose events are
// those of `country`: a database city's or its zone's, so that it holds
// when Australia is chosen later; else, when `country` is Australia, the
// nearest database city's; else kNoAustralianState.
calendar::AustralianState AustralianStateOf(std::string_view name, std::string_view timeZoneName,
                                            long double latitude, long double longitudeWest,
                                            int country);

}  // namespace location
