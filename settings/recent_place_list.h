// The recent-places list as it is kept: five different places, newest
// first, entries never filled at its end.
#pragma once

#include <array>

#include "settings/settings.h"

namespace settings {

using RecentPlaceList = std::array<RecentPlace, kRecentPlaceCount>;

// `places` with each place at its first (newest) entry only, in their
// order, the entries freed and those never filled moved to the end as
// never filled. A list read from a file that repeats a place is cleaned so
// when it is next written.
RecentPlaceList WithoutRepeats(const RecentPlaceList& places);

}  // namespace settings
