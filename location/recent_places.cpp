/*
 * Adds a newly used place to the front of a fixed-size list; a place already listed ends the call
 * early and keeps its position.
 */
#include "location/recent_places.h"

#include <algorithm>

namespace location {

void UpdateRecentPlaces(RecentPlaceList& places, int32_t continent, int32_t cityIndex,
                        bool firstRun) {
  const settings::RecentPlace place{static_cast<int16_t>(continent),
                                    static_cast<int16_t>(cityIndex)};
  if (std::find(places.begin(), places.end(), place) != places.end()) return;
  if (firstRun) {
    std::copy(kFirstRunPlaces.begin(), kFirstRunPlaces.end(), places.begin() + 1);
  } else {
    // Copying from the back protects the overlapping range: a forward copy would spread places[0]
    // over the list.
    std::copy_backward(places.begin(), places.end() - 1, places.end());
  }
  places[0] = place;
}

}  // namespace location
