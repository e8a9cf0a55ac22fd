/*
 * Puts a place at the head of a newest-first list while keeping it from appearing twice.
 */
#include "location/recent_places.h"

#include <algorithm>

namespace location {

namespace {

// `place`, then `others` without it, as many as the list holds.
template <typename Others>
RecentPlaceList PlaceFirst(const settings::RecentPlace& place, const Others& others) {
  // With A B C D E stored, choosing C gives C A B D E; choosing a new F gives F A B C D, and E
  // drops out.
  RecentPlaceList list{};
  list[0] = place;
  std::size_t count = 1;
  for (const settings::RecentPlace& other : others) {
    if (count == list.size()) break;
    if (!(other == place)) list[count++] = other;
  }
  return settings::WithoutRepeats(list);
}

}  // namespace

void UpdateRecentPlaces(RecentPlaceList& places, int32_t continent, int32_t cityIndex,
                        bool firstRun) {
  const settings::RecentPlace place{static_cast<int16_t>(continent),
                                    static_cast<int16_t>(cityIndex)};
  if (firstRun) {
    // One seed more than the four free slots, so the list still fills when the chosen place is
    // itself a seed.
    std::array<settings::RecentPlace, kFirstRunPlaces.size() + 1> seeds{};
    std::copy(kFirstRunPlaces.begin(), kFirstRunPlaces.end(), seeds.begin());
    seeds.back() = kFirstRunStandIn;
    places = PlaceFirst(place, seeds);
  } else {
    places = PlaceFirst(place, settings::WithoutRepeats(places));
  }
}

}  // namespace location
