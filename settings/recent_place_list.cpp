/*
 * Builds the cleaned list in one pass, appending each filled place not yet among those kept; the
 * unused tail keeps its default -2.
 */
#include "settings/recent_place_list.h"

#include <algorithm>

namespace settings {

RecentPlaceList WithoutRepeats(const RecentPlaceList& places) {
  RecentPlaceList kept{};
  std::size_t count = 0;
  for (const RecentPlace& place : places) {
    const bool neverFilled = place == RecentPlace{};
    if (neverFilled || std::find(kept.begin(), kept.begin() + count, place) != kept.begin() + count) {
      continue;
    }
    kept[count++] = place;
  }
  return kept;
}

}  // namespace settings
