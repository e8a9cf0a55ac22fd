/*
 * Copies the settings and home values that the calendar rules need out of the program state, so
 * that those rules can work from small records of their own.
 */
#include "mainwindow/state_inputs.h"

namespace mainwindow {

calendar::EventInputs EventInputsOf(const AppState& state) {
  calendar::EventInputs in;
  in.Country = state.Settings.Country;
  in.ShowChristianEvents = state.Settings.ShowChristianEvents;
  in.ShowNationalEvents = state.Settings.ShowNationalEvents;
  in.Use24HourClock = state.Settings.Use24HourClock;
  in.DisableDst = state.Settings.DisableDst;
  in.Zone = state.Home.Zone;
  in.Latitude = state.Home.Latitude;
  return in;
}

// Unlike the events record, this one carries the choice of approximate phases, but no latitude and
// no event switches.
calendar::PhaseInputs PhaseInputsOf(const AppState& state) {
  calendar::PhaseInputs in;
  in.Country = state.Settings.Country;
  in.DisableDst = state.Settings.DisableDst;
  in.Use24HourClock = state.Settings.Use24HourClock;
  in.ApproximatePhases = state.Settings.ApproximatePhases;
  in.Zone = state.Home.Zone;
  return in;
}

}  // namespace mainwindow
