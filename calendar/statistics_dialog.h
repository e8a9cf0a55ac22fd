// The "Calendar Statistics" dialog (resource "STATISTICS"): the twelve
// lines of the counts between two dates, and OK.
#pragma once

#include "calendar/calendar_statistics.h"
#include "platform/window.h"

namespace calendar {

inline constexpr const char* kStatisticsTemplate = "STATISTICS";

void RegisterStatisticsTemplate();

// Shows `lines` modally until the user closes the dialog.
void RunStatisticsDialog(platform::Window* owner, const StatisticsLines& lines);

}  // namespace calendar
