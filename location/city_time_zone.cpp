/*
 * Looks up a city's tz zone by position, by name or by continent and index. All three end in
 * CityTimeZoneNameAt, whose range check guards the compiled array.
 */
#include "location/city_time_zone.h"

#include "location/city_record.h"
#include "resources/compiled_strings.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <functional>
#include <map>

namespace location {

std::string_view CityTimeZoneNameAt(int position) {
  if (position < 0 || position >= resources::kCityCount) return {};
  return resources::compiled::kCityZoneNames[position];
}

std::string_view CityTimeZoneNameOf(std::string_view name) {
  // Built on the first call and kept for the rest of the run. The keys are views, so the compiled
  // table's text must outlive the map; emplace keeps the first position if a name occurs twice.
  static const std::map<std::string_view, int, std::less<>> positions = [] {
    std::map<std::string_view, int, std::less<>> byName;
    const platform::StringTable& compiled = resources::CompiledStringTable();
    for (int position = 0; position < resources::kCityCount; ++position) {
      byName.emplace(compiled.Find(resources::kCityFirstId + resources::kCityFieldCount * position),
                     position);
    }
    return byName;
  }();
  const auto found = positions.find(name);
  return found == positions.end() ? std::string_view{} : CityTimeZoneNameAt(found->second);
}

std::string_view CityTimeZoneName(int continent, int cityIndex) {
  // A bad continent or index arrives as position -1, which becomes an empty name.
  return CityTimeZoneNameAt(CityDatabasePosition(continent, cityIndex));
}

}  // namespace location
