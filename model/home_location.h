// The home location: the one place on Earth every astronomical figure of the
// program is computed for.
#pragma once

#include <string>

#include "model/australian_state.h"
#include "engine/ephem.h"

namespace location {

struct HomeLocation {
  Real48 Latitude{};   // degrees, positive north
  Real48 Longitude{};  // degrees, positive WEST, as the engine expects
  Real48 Zone{};       // hours, positive east of Greenwich
  std::string LatitudeText;   // "[51°30'N]" (the degree sign is byte 176)
  std::string LongitudeText;  // "[000°10'W]"
  // The zone text of the place applied last; it becomes the settings'
  // committed HomeZoneText when the choice is confirmed.
  std::string PickedZoneText;
  // The place's zone of the tz database ("Europe/London"); "" when it has
  // none, and then the zone above and the country's rule set its clock.
  std::string TimeZoneName;
  // For a place in Australia, the state or territory whose holidays apply
  // (calendar::AustralianState); kNoAustralianState elsewhere.
  int AustralianState = calendar::kNoAustralianState;
};

}  // namespace location
