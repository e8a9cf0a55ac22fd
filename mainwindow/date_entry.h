// A date as the user types it in the "Days between dates" box: day, month
// and year as three numbers with anything but digits between them, day or
// month first as the preferences order them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/calendar_date.h"

namespace mainwindow {

// The date `text` names, or nothing when it is not three numbers making a
// day of the calendar's years (1753 to 2153).
std::optional<calendar::CalendarDate> ParseDateEntry(std::string_view text, bool dayMonthOrder);

// `date` as the box shows it: "3 3 1996", day or month first.
std::string DateEntryText(const calendar::CalendarDate& date, bool dayMonthOrder);

// What the box says of a date it cannot read.
std::string DateEntryProblem(std::string_view text, bool dayMonthOrder);

}  // namespace mainwindow
