// The beginnings of the seasons: the local dates and clock times of the
// equinoxes and solstices (FIRSTEQUINOX of the engine), and their names.
#pragma once

#include <array>
#include <string>

#include "calendar/date_helpers.h"
#include "calendar/event_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

enum SeasonEvent { kMarchEquinox, kJuneSolstice, kSeptemberEquinox, kDecemberSolstice };

// Local date and clock time (zone and daylight saving applied).
struct SeasonInstant {
  int Day = 0;
  int Month = 0;
  int Hour = 0;
  int Minute = 0;
};

using SeasonInstants = std::array<SeasonInstant, 4>;  // indexed by SeasonEvent

// The four instants of `year` at the home zone, under the country's
// daylight-saving rule. Looks FIRSTEQUINOX up once for the four calls; an
// engine without that export gives instants on day 0, which match no date.
SeasonInstants SeasonInstantsOfYear(const platform::EngineLibrary& engine,
                                    const EventInputs& inputs, int year, int jan1Weekday);

// The day an event is listed on: the engine's day, in the event's own month
// (March, June, September, December), whatever month the engine returned.
inline DayMonth SeasonDay(SeasonEvent event, const SeasonInstants& instants) {
  return {instants[event].Day, 3 * (event + 1)};
}

// South of the equator, or Australia or New Zealand whatever the latitude:
// the seasons' names are swapped there.
bool IsSouthern(const EventInputs& inputs);

// "Spring Begins", "Summer Begins", "Autumn Begins" or "Winter Begins".
const char* SeasonName(SeasonEvent event, bool southern);

// The day-event text, e.g. "Spring Begins (8:09 am)" or, on the 24-hour
// clock, "Spring Begins (08:09)"; the U.S.A has "Fall Begins (".
std::string SeasonText(SeasonEvent event, const SeasonInstant& instant,
                       const EventInputs& inputs);

}  // namespace calendar
