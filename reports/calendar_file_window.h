// "Save as calendar file..." from the main window: the displayed year's
// almanac for the home place as an iCalendar file, at a place the user
// picks in the desktop's file chooser.
#pragma once

#include <string>

#include "reports/reports_window.h"

namespace reports {

inline constexpr const char* kCalendarFileCaption = "Save as calendar file";
inline constexpr const char* kCalendarFileFilter = "iCalendar files (*.ics)";

// Where the chooser starts: "Zodiax-<year>.ics" in the user's documents
// folder, or in the home folder when there is none.
std::string SuggestedCalendarFile(int year);

// Asks for the file, then writes the calendar of `context.DisplayedYear`
// there, whole or not at all. Cancel writes nothing; a file that cannot be
// written is named in a message box with the reason.
void SaveCalendarFile(platform::Window& owner, const ReportsContext& context);

}  // namespace reports
