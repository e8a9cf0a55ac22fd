// What a screen reader says of a day of the month grid and of a toolbar
// button: the words a sighted user reads off the drawing.
#pragma once

#include <string>
#include <string_view>

#include "model/calendar_date.h"

namespace mainwindow {

// "new moon", "first quarter", "full moon" or "last quarter" for the phase
// codes 0 to 3; empty for any other.
std::string PhaseName(int phaseKind);

// "Sunday 3 March 1996, new moon, Mothering Sunday": the weekday
// (0 = Monday), the date, and the phase and the event when the day has
// them (`phaseKind` -1 and an empty `event` when not).
std::string DayCellName(const calendar::CalendarDate& date, int weekdayFromMonday, int phaseKind,
                        std::string_view event);

// A toolbar button's name and key, as its menu item gives them: "Moon
// phases" and "F2" for command 202; context help, which has no item, is
// "Context help" on "Shift+F1".
struct CommandLabel {
  std::string Name;
  std::string Key;
};
CommandLabel ToolbarCommandLabel(int command);
// Its tooltip: "Moon phases (F2)".
std::string ToolbarCommandTip(int command);

}  // namespace mainwindow
