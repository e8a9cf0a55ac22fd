// What the one-second timer does at a tick: whether the date or the minute
// changed, and whether the hourly chime is due.
#pragma once

#include "settings/run_state.h"

namespace mainwindow {

struct ClockTick {
  calendar::ClockDate date;
  int hour = 0, minute = 0, second = 0;
};

struct TickDecision {
  bool dateChanged = false;
  bool minuteChanged = false;
  bool chimeDue = false;  // minute 0, second 0, with the chime on
};

// `lastHour`/`lastMinute` are the values stored at the previous tick; while
// the left button is held on the calendar nothing counts as changed.
TickDecision DecideTick(const ClockTick& tick, const calendar::ClockDate& today, int lastHour,
                        int lastMinute, bool calendarButtonDown, bool hourlyChime);

}  // namespace mainwindow
