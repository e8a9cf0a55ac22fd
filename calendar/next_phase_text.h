// The one-line description of the next principal phase of the moon after a
// local moment: its name, weekday, date and local clock time. The wide form
// fills the calendar's event band, the narrow form ends the astronomical
// data lines.
//
//   narrow: "Full Moon: Tue, 5 Mar at 9:23 am"
//   wide:   "Full Moon:  Tue,  5  Mar  at  9:23 am"
#pragma once

#include <string>

#include "calendar/month_phases.h"
#include "model/clock_reading.h"

namespace calendar {

enum class PhaseTextForm { kNarrow, kWide };

// The next phase after `moment` among `phases` (the phases of the moment's
// month): the first one on a later day, or on the same day at a clock time
// after the moment's (a phase at the very minute counts as past), else the
// first phase of the following month.
std::string NextPhaseText(const MonthPhases& phases, const ClockReading& moment,
                          bool use24HourClock, bool dayMonthOrder, PhaseTextForm form);

// The same for the phases CALCNEXTMOONPHASES gives for the moment's month.
std::string NextPhaseText(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                          bool dayMonthOrder, PhaseTextForm form, const ClockReading& moment);

}  // namespace calendar
