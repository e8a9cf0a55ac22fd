// What the three yearly reports are computed from: the displayed month and
// year, the report options, a few settings and the home location. The
// program fills it from its settings record and home location; tests build
// their own.
#pragma once

#include <string>

#include "calendar/event_inputs.h"
#include "engine/ephem.h"
#include "model/home_location.h"
#include "location/place_inputs.h"
#include "settings/settings.h"

namespace reports {

struct ReportInputs : location::PlaceInputs {
  int Year = 1996;  // the displayed year, 1753..2153
  int Month = 1;    // the displayed month; the sunrise report starts with it
  bool ReportIndent = true;  // report option: every line starts with extra spaces
  bool UserCity = false;     // the home city is the user-defined one
};

// The inputs for the displayed `month` and `year` from the program's
// records: the settings, the home location as applied, and the home city's
// name (HomeCityName).
ReportInputs ReportInputsFrom(const settings::Settings& settings,
                              const location::HomeLocation& home, const std::string& homeCityName,
                              int month, int year, bool reportIndent);

// What the named days of the year are computed from: the country, the clock
// format, summer time and the home zone and latitude; all events shown.
calendar::EventInputs EventInputsOf(const ReportInputs& inputs);

}  // namespace reports
