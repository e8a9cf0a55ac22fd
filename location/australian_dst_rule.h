// Parts of Australia keep no daylight saving: Western Australia (zone +08.0),
// the Northern Territory (+09.5 north of 26°S) and Queensland (+10.0 north
// of 29°S).
#pragma once

#include "location/home_location.h"
#include "settings/settings.h"

namespace location {

// When a place is confirmed in the Position-on-Earth dialog: switches
// DisableDst on when the home location lies in one of those regions and
// Country is Australia. It never switches DisableDst off.
void ApplyAustralianDstRule(const HomeLocation& home, settings::Settings& settings);

}  // namespace location
