// The one event named for a date: a Christian feast, a national holiday of
// the chosen country, a daylight-saving change, the beginning of a season,
// or nothing (an empty text). The caller keeps the result as the day's
// event text (`DayEvent`) until it asks again.
#pragma once

#include <string>

#include "calendar/event_inputs.h"
#include "calendar/seasons.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

// The event of `day`.`month`.`year` with the season instants of that year
// already known.
std::string DayEventTextFor(int day, int month, int year, const EventInputs& inputs,
                            const SeasonInstants& seasons);

// The same, computing the season instants with the engine (four
// FIRSTEQUINOX calls, one look-up).
std::string DayEventText(int day, int month, int year, const EventInputs& inputs,
                         const platform::EngineLibrary& engine);

}  // namespace calendar
