#include "location/city_time_zone.h"

#include "location/city_record.h"
#include "resources/compiled_strings.h"

namespace location {

std::string_view CityTimeZoneNameAt(int position) {
  if (position < 0 || position >= resources::kCityCount) return {};
  return resources::compiled::kCityZoneNames[position];
}

std::string_view CityTimeZoneName(int continent, int cityIndex) {
  return CityTimeZoneNameAt(CityDatabasePosition(continent, cityIndex));
}

}  // namespace location
