// What the named days of a date depend on besides the date: a few settings
// and the home place, on top of what the moon phases depend on.
// EventInputsFrom builds it from the settings record and the home location.
#pragma once

#include "model/australian_state.h"
#include "calendar/month_phases.h"
#include "engine/ephem.h"

namespace calendar {

struct EventInputs : PhaseInputs {
  bool ShowChristianEvents = true;
  bool ShowNationalEvents = true;
  Real48 Latitude{};  // home latitude, degrees, north positive
  // The home place's state or territory, for Australia's holidays.
  int AustralianState = kNoAustralianState;
};

EventInputs EventInputsFrom(const settings::Settings& settings, const location::HomeLocation& home);

}  // namespace calendar
