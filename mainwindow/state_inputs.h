// The inputs records of the calendar rules, filled from the program's
// state: the settings record and the home location.
#pragma once

#include "calendar/event_inputs.h"
#include "calendar/month_phases.h"
#include "mainwindow/app_state.h"

namespace mainwindow {

// What the named days and the events list depend on.
calendar::EventInputs EventInputsOf(const AppState& state);
// What a month's moon phases depend on.
calendar::PhaseInputs PhaseInputsOf(const AppState& state);

}  // namespace mainwindow
