// The events list as the calendar report prints it: a centred title and
// fourteen lines of two columns (entries 1..14 on the left, 15..28 on the
// right).
#pragma once

#include <array>
#include <string>

#include "calendar/event_list.h"

namespace calendar {

using EventReport = std::array<std::string, 15>;

// `title` is the title text followed by the year ("Events (England): 1996").
// With `reportIndent` every line starts six columns further right.
EventReport EventReportLines(const EventList& list, const std::string& title,
                             bool reportIndent);

}  // namespace calendar
