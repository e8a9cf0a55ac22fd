// Where the month grid puts its moon-phase marks ("nm", "fq", "fm", "lq").
#pragma once

#include "mainwindow/calendar_mouse_rules.h"

namespace mainwindow {

// The mark's text for a phase code 0..3.
const char* PhaseMarkText(int phaseKind);

// The mark of a phase on `phaseDay` in a month whose 1st falls on weekday
// `firstWeekday` (0 = Monday): quarters stand 2 pixels right, a new moon 2
// left, and a new moon on the day after today (`todayInMonth`, 0 when today
// is in another month) back 2 right, clear of today's box.
Point PhaseMarkAt(int firstWeekday, int phaseDay, int phaseKind, int todayInMonth);

}  // namespace mainwindow
