// The home-location file as every reader of it sees it: any bytes either
// refused as damaged, with a reason, or a city the stored-city rules accept,
// with no zone or a name of a zone's form, which applies to a home location
// inside the engine's ranges.
#include <cstddef>
#include <cstdint>

#include "engine/real48.h"
#include "fuzz_directory.h"
#include "location/apply_city_record.h"
#include "location/time_zone_name.h"
#include "location/user_city_file.h"
#include "location/user_city_validation.h"
#include "settings/zone_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  zx_fuzz::EnterScratchDirectory();
  zx_fuzz::PutFile(location::kUserCityFileName, data, size);
  const location::UserCityFile file = location::ReadUserCityFile();
  if (file.state != location::UserCityFileState::kUsable) {
    zx_fuzz::Require(file.state == location::UserCityFileState::kDamaged);
    zx_fuzz::Require(!file.problem.empty() && !location::UserCityFileFailure(file).empty());
    zx_fuzz::Require(location::ReadUserCity() == location::CityRecord{});
    return 0;
  }
  const location::CityRecord& r = file.record;
  zx_fuzz::Require(!location::ValidateStoredUserCity({r[location::kCityName], r[location::kLatitudeDegrees],
                                                      r[location::kLatitudeMinutes],
                                                      r[location::kLongitudeDegrees],
                                                      r[location::kLongitudeMinutes],
                                                      r[location::kCityZone]}));
  zx_fuzz::Require(file.timeZoneName.empty() ||
                   location::IsPlausibleTimeZoneName(file.timeZoneName));
  location::HomeLocation home;
  int16_t country = -1;
  location::ApplyCityRecord(r, home, country, file.timeZoneName);
  zx_fuzz::Require(home.TimeZoneName == file.timeZoneName);
  const long double latitude = real48::ToLongDouble(home.Latitude);
  const long double longitude = real48::ToLongDouble(home.Longitude);
  const long double zone = real48::ToLongDouble(home.Zone);
  zx_fuzz::Require(latitude >= -90 && latitude <= 90);
  zx_fuzz::Require(longitude >= -360 && longitude <= 360);
  zx_fuzz::Require(zone >= -12 && zone <= 13);
  zx_fuzz::Require(country >= 0 && country <= 10);
  zx_fuzz::Require(settings::IsValidZoneText(home.PickedZoneText));
  return 0;
}
