// The year's almanac as an iCalendar file (RFC 5545) for the user's own
// calendar program: the entries of the events list of the home country
// (whose national days come from the one holiday table) as all-day events
// (public holidays in the category "Holiday"), the days
// the clocks change, the equinoxes and solstices and every moon phase of the
// year as instants in UTC. Each happening is one event: a season or a
// clock change that the list names is given once, as the instant or the
// change day, under the list's name ("Spring Begins", "BST Begins").
//
// Every event's UID is made of what it is (kind, country, date or instant
// and, for list entries, a hash of the name) and a fixed domain, so a second
// export of the same year carries the same UIDs and a calendar that imports
// it updates its events instead of doubling them.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "reports/report_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

inline constexpr const char* kIcalUidDomain = "almanac.zodiax.invalid";

struct AlmanacEvent {
  std::string Uid;
  bool AllDay = true;  // a day (Year, Month, Day), else an instant in UTC
  int Year = 0, Month = 0, Day = 0;
  int Hour = 0, Minute = 0;  // UTC, for an instant
  std::string Summary;       // UTF-8
  std::string Description;   // UTF-8; may be empty
  std::string Category;      // may be empty
};

// The events of `inputs.Year` for the inputs' country and home place, in
// this order: the events list, the clock changes, the seasons, the moon
// phases. A moon phase belongs to the year by its local date, as in the
// moon report; its UTC instant is that report's local time less the zone
// and, where it applies, the hour of summer time.
std::vector<AlmanacEvent> AlmanacEvents(const platform::EngineLibrary& engine,
                                        const ReportInputs& inputs);

// The whole file as physical lines without their CR LF: the calendar with
// its name, PRODID and `events`, each with DTSTAMP `now` (in UTC), text
// values escaped and every line folded to 75 octets.
std::vector<std::string> IcalCalendarLines(const std::vector<AlmanacEvent>& events,
                                           const ReportInputs& inputs,
                                           std::chrono::system_clock::time_point now);

// Writes the calendar file of `inputs.Year` at `path`, whole or not at all
// (a temporary file beside it, renamed into place). Returns "" when it is
// written, else why not; an old file at `path` is then left as it was. The
// program's window and zx_reports --ics both come here.
std::string WriteAlmanacCalendar(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                                 const std::string& path,
                                 std::chrono::system_clock::time_point now);

}  // namespace reports
