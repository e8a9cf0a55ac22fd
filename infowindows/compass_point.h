// The 16-point compass name of an azimuth, as the astronomical and moon
// data dialogs show it after the degrees: "(NNE)".
#pragma once

#include <string>

namespace infowindows {

// Azimuth in degrees from north through east. Each of the sixteen sectors
// of 22.5 degrees is centred on its point and includes its lower bound:
// 11.25 is "(NNE)", 11.2499 "(N)", 348.75 "(N)". Anything outside
// 11.25..348.75 (negative values and 360 or more included) is "(N)".
std::string CompassPointText(long double azimuth);

}  // namespace infowindows
