// The events list: the dated events of a year for a country (public
// holidays, church feasts, the seasons and the daylight-saving changes),
// sorted by date, as the events window shows them and the calendar report
// prints them. A list has 28 entries, or more when the year's law gives
// more holidays.
#pragma once

#include <string>
#include <vector>

#include "calendar/date_helpers.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/event_inputs.h"
#include "calendar/seasons.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

// The entries a list has at the least.
inline constexpr int kEventListSize = 28;

// Pixel column of every date text in the events window.
inline constexpr int kEventDateX = 166;

struct EventEntry {
  // Leading spaces, the event name, ":", two spaces and the weekday ("Mon");
  // the spaces line the colons up in the window's proportional font.
  std::string Label;
  // The day as two digits, two spaces and the month name: "01  January".
  std::string DateText;
  int LabelX = 0;  // pixel column of the label
  int DateX = kEventDateX;
  int Day = 0;
  int Month = 0;
  bool IsHoliday = false;
};

// Positions 1..28 are elements 0..27.
using EventList = std::vector<EventEntry>;

// "Events (England): " .. "Events (New Zealand): "; the caption and the
// report title are this text followed by the year. Empty for another value.
std::string EventListTitle(int country);

// The name of an entry without its leading spaces and colon, and the
// three-letter weekday of its label.
std::string EventName(const EventEntry& entry);
std::string EventWeekday(const EventEntry& entry);

// The list of `year` with the season instants of that year already known,
// the clock changes on the days of `saving` (a change whose day is 0 is
// left out) or of the year's rules; for Australia the holidays of `state`.
EventList BuildEventListFor(int year, int jan1Weekday, int country, bool southern,
                            const SeasonInstants& seasons, const DaylightSavingDays& saving,
                            int state = kNoAustralianState);
EventList BuildEventListFor(int year, int jan1Weekday, int country, bool southern,
                            const SeasonInstants& seasons, int state = kNoAustralianState);

// The list for the inputs' country and home place, with the engine's
// season instants and the home place's clock changes (SavingDaysOfHome).
// Also stores the year's five daylight-saving pairs into `savingDays`,
// whatever the country.
EventList BuildEventList(const platform::EngineLibrary& engine, int year, int jan1Weekday,
                         const EventInputs& inputs, DaylightSavingDays& savingDays);

// The positions (1-based) of the next coming date's entries.
struct EventRange {
  int First = 30;  // 30 and -1: nothing is highlighted
  int Last = -1;
  friend bool operator==(const EventRange&, const EventRange&) = default;
};

// The first entry on or after today and the entries directly after it with
// the same date; only when the displayed year is today's year.
EventRange NextEventRange(const EventList& list, int displayedYear, const CalendarDate& today);

}  // namespace calendar
