// The "Days between dates" box: asks for the two dates of a count from the
// Options menu, for whoever cannot press Alt on the calendar.
#pragma once

#include <optional>
#include <utility>

#include "model/calendar_date.h"
#include "platform/window.h"

namespace mainwindow {

inline constexpr const char* kDaysBetweenTemplate = "DAYSBETWEEN";
inline constexpr int kFirstDateEdit = 101;
inline constexpr int kSecondDateEdit = 102;

// Shows the box with `first` and `second` filled in; the two dates the
// user gave, or nothing when the box was cancelled. A date the box cannot
// read is said so, and the box stays open.
std::optional<std::pair<calendar::CalendarDate, calendar::CalendarDate>> AskDaysBetweenDates(
    platform::Window* owner, calendar::CalendarDate first, calendar::CalendarDate second,
    bool dayMonthOrder);

}  // namespace mainwindow
