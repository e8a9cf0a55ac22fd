// The "On This Day" dialog (resource "HISTORY"): a date's four events in
// history and four births, and the choice of showing the dialog at start.
#pragma once

#include "calendar/date_helpers.h"
#include "platform/window.h"

namespace platform {
class StringTable;
}  // namespace platform

namespace calendar {

inline constexpr const char* kOnThisDayTemplate = "HISTORY";
inline constexpr int kOnThisDayHeadingId = 810;
inline constexpr int kOnThisDayFirstEntryId = 801;  // 801..804 events, 805..808 births
inline constexpr int kOnThisDayAtStartupId = 809;

void RegisterOnThisDayTemplate();

// Runs the dialog modally for `date` with the entries of `table`. The
// check box starts as `showAtStartup`, which takes its state only when
// the dialog ends with OK. Returns whether that changed it.
bool RunOnThisDayDialog(platform::Window* owner, const platform::StringTable& table,
                        const CalendarDate& date, bool& showAtStartup);

}  // namespace calendar
