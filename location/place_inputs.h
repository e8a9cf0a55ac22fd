// What the astronomical data and the yearly reports depend on besides the
// moment: the named days' and phases' inputs, and the rest of the settings
// and the home place they show. PlaceInputsFrom builds it from the settings
// record, the home location and the home city's name.
#pragma once

#include <string>

#include "calendar/event_inputs.h"
#include "engine/ephem.h"

namespace location {

struct PlaceInputs : calendar::EventInputs {
  bool DayMonthOrder = true;  // "5 Jan" rather than "Jan 5"
  int TwilightType = 0;       // 0 civil, 1 nautical, 2 astronomical
  Real48 Longitude{};         // degrees, WEST positive, as the engine expects
  std::string LatitudeText;   // "[51°30'N]" (the degree sign is byte 176)
  std::string LongitudeText;  // "[000°10'W]"
  std::string HomeCityName;   // "London, England"
};

PlaceInputs PlaceInputsFrom(const settings::Settings& settings, const HomeLocation& home,
                            const std::string& homeCityName);

}  // namespace location
