/*
 * Puts the caption, list and highlight range together for one year; the list must be built first,
 * because the range holds positions in that list.
 */
#include "calendar/events_view.h"

namespace calendar {

EventsView EventsViewOf(const platform::EngineLibrary& engine, int year,
                        const EventInputs& inputs, const CalendarDate& today,
                        DaylightSavingDays& savingDays) {
  EventsView view;
  view.Caption = EventListTitle(inputs.Country) + std::to_string(year);
  view.List = BuildEventList(engine, year, WeekdayOfJan1(year), inputs, savingDays);
  view.Next = NextEventRange(view.List, year, today);
  return view;
}

}  // namespace calendar
