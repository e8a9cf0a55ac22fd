// The days a place's clocks change, from its zone of the tz database: the
// local date on which summer time begins in a year and the one on which it
// ends, as the named days and the events list show them.
#pragma once

#include "calendar/daylight_saving_rules.h"
#include "calendar/month_phases.h"

namespace platform {
class TimeZone;
}

namespace calendar {

// The first change into summer time and the first change out of it in
// `year`, each as the local date on the clock before the change; a change
// the year does not hold stays 0 (day and month).
SavingDays LegalSavingDays(const platform::TimeZone& zone, int year);

// The five rules' days of `year`, with the pair of the rule that the
// country follows taken from the home place's zone when it has one (see
// PhaseInputs::LegalZone): so the home place's own changes are the ones
// named, and a place that keeps no summer time names none.
DaylightSavingDays SavingDaysOfHome(const PhaseInputs& inputs, int year, int jan1Weekday);

}  // namespace calendar
