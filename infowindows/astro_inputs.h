// What the astronomical data and moon data depend on besides the moment:
// the settings fields and the home location they read. Callers fill it
// from the settings record, the home location and the home city's name.
#pragma once

#include <string>

#include "engine/ephem.h"

namespace settings {
struct Settings;
}
namespace location {
struct HomeLocation;
}

namespace infowindows {

struct AstroDataInputs {
  // Settings.
  int Country = 0;  // CountryCode
  bool DisableDst = false;
  bool Use24HourClock = false;
  bool DayMonthOrder = true;
  bool ApproximatePhases = false;
  int DistanceUnit = 0;  // 0 miles, 1 kilometres, 2 Earth radii, 3 astronomical units
  int TwilightType = 0;  // 0 civil, 1 nautical, 2 astronomical
  // The home location.
  Real48 Latitude{};          // degrees, north positive
  Real48 Longitude{};         // degrees, WEST positive, as the engine expects
  Real48 Zone{};              // hours east of Greenwich
  std::string LatitudeText;   // "[51°30'N]" (the degree sign is byte 176)
  std::string LongitudeText;  // "[000°10'W]"
  std::string HomeCityName;
};

// The fields of the settings record and the home location, with the home
// city's display name (location::HomeCityName).
AstroDataInputs AstroDataInputsFrom(const settings::Settings& settings,
                                    const location::HomeLocation& home,
                                    const std::string& homeCityName);

// The degree sign of the Windows ANSI character set.
inline constexpr const char* kDegreeSign = "\xB0";

}  // namespace infowindows
