// The home place of the information-dialog tests: Greenwich, 51 deg 30 min
// north, 0 deg 6 min west, zone 0, England; or a place on the same
// meridian at another latitude (its texts still read Greenwich's).
#pragma once

#include "model/country_code.h"
#include "engine/real48.h"
#include "infowindows/astro_inputs.h"

namespace infowindows {

inline AstroDataInputs OnGreenwichMeridian(long double latitude = 51.5L) {
  AstroDataInputs inputs;
  inputs.Country = calendar::kEngland;
  inputs.Latitude = real48::Make(latitude);
  inputs.Longitude = real48::Make(0.1L);
  inputs.Zone = real48::Make(0);
  inputs.HomeCityName = "Greenwich";
  inputs.LatitudeText = "[51\xB0" "30'N]";
  inputs.LongitudeText = "[000\xB0" "06'W]";
  return inputs;
}

}  // namespace infowindows
