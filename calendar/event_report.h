// The events list as the calendar report prints it: a centred title and
// lines of two columns, fourteen for 28 entries (1..14 on the left, 15..28
// on the right) and one more for every two entries a long year has beyond.
#pragma once

#include <string>
#include <vector>

#include "calendar/event_list.h"

namespace calendar {

using EventReport = std::vector<std::string>;

// `title` is the title text followed by the year ("Events (England): 1996").
// With `reportIndent` every line starts six columns further right.
EventReport EventReportLines(const EventList& list, const std::string& title,
                             bool reportIndent);

}  // namespace calendar
