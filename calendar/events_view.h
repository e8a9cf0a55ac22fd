// What the events window shows for a year: its caption, the year's sorted
// events list and the entries of the next coming date.
#pragma once

#include <string>

#include "calendar/date_helpers.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/event_inputs.h"
#include "calendar/event_list.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

// The events window's size for a list of 28 entries, frame included.
inline constexpr int kEventsWindowWidth = 260;
inline constexpr int kEventsWindowHeight = 395;
// The distance between the window's lines.
inline constexpr int kEventLineStep = 13;

// The window's height, frame included, for a list of `entries`: one line
// more for each entry beyond 28, so that every entry of a long year shows.
constexpr int EventsWindowHeightFor(int entries) {
  const int extra = entries > kEventListSize ? entries - kEventListSize : 0;
  return kEventsWindowHeight + kEventLineStep * extra;
}

struct EventsView {
  std::string Caption;  // "Events (England): 1996"
  EventList List;
  EventRange Next;      // nothing highlighted unless `year` is today's year
};

// The view of `year` for the inputs' country and home place, built afresh
// (four FIRSTEQUINOX calls). Stores the year's daylight-saving pairs into
// `savingDays`, as building the list always does.
EventsView EventsViewOf(const platform::EngineLibrary& engine, int year,
                        const EventInputs& inputs, const CalendarDate& today,
                        DaylightSavingDays& savingDays);

}  // namespace calendar
