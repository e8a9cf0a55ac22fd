/*
 * Fills one value from the settings and the home place, the moon-phase part first.
 */
#include "calendar/event_inputs.h"

#include "model/home_location.h"
#include "settings/settings.h"

namespace calendar {

EventInputs EventInputsFrom(const settings::Settings& settings,
                            const location::HomeLocation& home) {
  EventInputs in;
  // The cast assigns the base part alone; the fields EventInputs adds are set below.
  static_cast<PhaseInputs&>(in) = PhaseInputsFrom(settings, home);
  in.ShowChristianEvents = settings.ShowChristianEvents;
  in.ShowNationalEvents = settings.ShowNationalEvents;
  in.Latitude = home.Latitude;
  in.AustralianState = home.AustralianState;
  return in;
}

}  // namespace calendar
