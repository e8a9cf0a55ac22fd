// What the keys do on the calendar: the arrows move the selected day a day
// or a week, Page Up and Page Down turn the month, with Ctrl the year, Home
// goes back to today, and Enter with or without Shift or Alt opens the
// selected day as a modified press on it would. The selection stays within
// the calendar's years, as the scroll bars do.
#pragma once

#include "model/calendar_date.h"

namespace mainwindow {

enum class CalendarKey {
  kNone,
  kPreviousDay,     // Left
  kNextDay,         // Right
  kPreviousWeek,    // Up
  kNextWeek,        // Down
  kPreviousMonth,   // Page Up
  kNextMonth,       // Page Down
  kPreviousYear,    // Ctrl+Page Up
  kNextYear,        // Ctrl+Page Down
  kToday,           // Home
  kAstronomicalData,  // Enter, as a Ctrl press on the day
  kOnThisDay,         // Shift+Enter, as a Shift press
  kTwoDates,          // Alt+Enter: starts a two-date count, or ends the one started
};

// The calendar key of a virtual key with the modifiers held.
CalendarKey CalendarKeyOf(int virtualKey, bool alt, bool ctrl, bool shift);

// True for the keys that move the selection (the others act on it).
bool MovesSelection(CalendarKey key);

// The day `key` moves `selected` to; `today` for kToday. A month or year
// turn keeps the day of the month, the month's last day where it is
// shorter. A move that would leave 1 January 1753 .. 31 December 2153
// leaves the selection where it is.
calendar::CalendarDate MovedSelection(CalendarKey key, calendar::CalendarDate selected,
                                      calendar::CalendarDate today);

// The day the keyboard starts from when nothing is selected yet: today in
// today's month, else the first of the month on show.
calendar::CalendarDate FirstKeyboardDay(int displayedMonth, int displayedYear,
                                        calendar::CalendarDate today);

struct GridCell {
  int Column = 0;  // 1 = Monday .. 7 = Sunday
  int Row = 0;     // 1..6; 0 when the day is not in the grid
};

// Where `day` stands in the six-week grid of the displayed month, whose 1st
// falls on `firstWeekday` (0 = Monday).
GridCell CellOfDay(calendar::CalendarDate day, int displayedMonth, int displayedYear,
                   int firstWeekday);

}  // namespace mainwindow
