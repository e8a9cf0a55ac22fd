// The list of the five places used most recently, newest first.
#pragma once

#include <array>
#include <cstdint>

#include "settings/settings.h"

namespace location {

using RecentPlaceList = std::array<settings::RecentPlace, settings::kRecentPlaceCount>;

// The four places a first run adds after the chosen one: Paris, New York,
// Tokyo and Canberra.
inline constexpr std::array<settings::RecentPlace, 4> kFirstRunPlaces = {
    {{9, 108}, {1, 83}, {6, 38}, {4, 5}}};

// Puts the place (continent, cityIndex) at the head of `places` when it is
// not in the list yet: on the first run the list becomes that place and the
// four first-run places; on later runs the others move down one and the
// last drops out. A place already in the list leaves it unchanged.
void UpdateRecentPlaces(RecentPlaceList& places, int32_t continent, int32_t cityIndex,
                        bool firstRun);

}  // namespace location
