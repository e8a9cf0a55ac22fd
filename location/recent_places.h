// The list of the five places used most recently, newest first.
#pragma once

#include <array>
#include <cstdint>

#include "settings/recent_place_list.h"
#include "settings/settings.h"

namespace location {

using settings::RecentPlaceList;

// The four places a first run adds after the chosen one: Paris, New York,
// Tokyo and Canberra; London, the default home, stands in for one of them
// that is the chosen place.
inline constexpr std::array<settings::RecentPlace, 4> kFirstRunPlaces = {
    {{9, 108}, {1, 83}, {6, 38}, {4, 5}}};
inline constexpr settings::RecentPlace kFirstRunStandIn{2, 135};

// Puts the place (continent, cityIndex) at the head of `places`, so that
// the list holds five different places, newest first: on the first run the
// list becomes that place and the four first-run places (London in place of
// the chosen one); on later runs the place leaves the entry it had, if any,
// the places before it move down one (the last drops out when it was not
// listed), and repeats a file brought in are removed.
void UpdateRecentPlaces(RecentPlaceList& places, int32_t continent, int32_t cityIndex,
                        bool firstRun);

}  // namespace location
