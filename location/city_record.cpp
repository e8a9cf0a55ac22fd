/*
 * Turns a continent and city index into string ids and reads a city's fields from the table the
 * caller passes. The group table supplies each group's first id and size, and both lookups check
 * the index against that size, so a bad index never reaches a neighbouring group's strings.
 */
#include "location/city_record.h"

#include "resources/string_ids.h"

namespace location {

namespace {

// In continent order; each group starts where the one before it ends.
constexpr CityGroup kCityGroups[] = {
    {1, "North America", 3294, 130},  {2, "GB and Eire", 4334, 221},
    {3, "Africa", 6102, 44},          {4, "Australasia", 6454, 25},
    {5, "South America", 6654, 25},   {6, "Asia", 6854, 42},
    {7, "Caribbean Islands", 7190, 12}, {8, "Oceanic Islands", 7286, 17},
    {9, "Europe", 7422, 166},
};

}  // namespace

const CityGroup* CityGroupOf(int continent) {
  if (continent < kFirstDatabaseContinent || continent > kLastDatabaseContinent) return nullptr;
  // Indexed by continent number, so the rows must stay in continent order without gaps.
  return &kCityGroups[continent - kFirstDatabaseContinent];
}

int CityDatabasePosition(int continent, int cityIndex) {
  const CityGroup* group = CityGroupOf(continent);
  if (group == nullptr || cityIndex < 0 || cityIndex >= group->cityCount) return -1;
  // For the first city of group 2: (4334 - 3294) / 8 + 0 = 130, just after the 130 cities of group
  // 1.
  return (group->firstId - resources::kCityFirstId) / resources::kCityFieldCount + cityIndex;
}

CityRecord CityRecordAt(const platform::StringTable& strings, int continent, int cityIndex) {
  CityRecord record;
  const CityGroup* group = CityGroupOf(continent);
  if (group == nullptr || cityIndex < 0 || cityIndex >= group->cityCount) return record;
  // City 2 of Australasia starts at 6454 + 8 * 2 = 6470 and ends at 6477.
  const int first = group->firstId + static_cast<int>(kCityFieldCount) * cityIndex;
  for (std::size_t k = 0; k < kCityFieldCount; ++k) {
    record[k] = platform::LoadString(strings, first + static_cast<int>(k), kCityFieldRoom);
  }
  return record;
}

}  // namespace location
