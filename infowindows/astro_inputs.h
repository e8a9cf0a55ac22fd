// What the astronomical data and moon data depend on besides the moment:
// the settings fields and the home location they read, with the unit the
// distances are shown in. AstroDataInputsFrom builds it.
#pragma once

#include <string>

#include "location/place_inputs.h"

namespace infowindows {

struct AstroDataInputs : location::PlaceInputs {
  int DistanceUnit = 0;  // 0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units
};

// The fields of the settings record and the home location, with the home
// city's display name (location::HomeCityName).
AstroDataInputs AstroDataInputsFrom(const settings::Settings& settings,
                                    const location::HomeLocation& home,
                                    const std::string& homeCityName);

// The degree sign of the Windows ANSI character set.
inline constexpr const char* kDegreeSign = "\xB0";

}  // namespace infowindows
