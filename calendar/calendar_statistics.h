// The calendar statistics of a period between two dates: the days between
// them, and the weekends, working days and each weekday among the days of
// the period, both end dates included. These are the twelve lines of the
// "Calendar Statistics" dialog.
#pragma once

#include <array>
#include <string>

#include "calendar/date_helpers.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

// The dialog's static controls 15000..15011, one line each.
inline constexpr int kStatisticsFirstId = 15000;
inline constexpr int kStatisticsLineCount = 12;

// Indexed by control id - kStatisticsFirstId:
//   0 "Start Date: ...", 1 "End Date: ...", 2 "Days: ...",
//   3 "Weekends: ...", 4 "Working Days: ...", 5..11 "Mondays: " .. "Sundays: ".
using StatisticsLines = std::array<std::string, kStatisticsLineCount>;

// The lines for the period from `start` (on weekday `startWeekday`) to
// `end`. The end date's weekday comes from GREGTOJUL, the signed day
// count (end minus start) from DATEDIFFERENCE, each looked up by name just
// before its call. An end before the start keeps both texts and the signed
// count, and counts the weekdays of the period from the end to the start.
// Dates of 1753..2153; counts do not overflow over that whole span.
StatisticsLines CalendarStatisticsLines(const platform::EngineLibrary& engine,
                                        const CalendarDate& start, Weekday startWeekday,
                                        const CalendarDate& end);

}  // namespace calendar
