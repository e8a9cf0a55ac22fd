// What the named days of a date depend on besides the date: a few settings
// and the home place. Callers fill it from the settings record and the
// home location.
#pragma once

#include "engine/ephem.h"

namespace calendar {

struct EventInputs {
  int Country = 0;  // CountryCode
  bool ShowChristianEvents = true;
  bool ShowNationalEvents = true;
  bool Use24HourClock = false;
  bool DisableDst = false;
  Real48 Zone{};      // home zone, hours east of Greenwich
  Real48 Latitude{};  // home latitude, degrees, north positive
};

}  // namespace calendar
