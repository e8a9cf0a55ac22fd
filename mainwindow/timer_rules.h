// What the one-second timer does at a tick: whether the date or the minute
// changed, and whether the hourly chime is due.
#pragma once

#include "model/calendar_date.h"
#include "model/clock_reading.h"

namespace mainwindow {

struct TickDecision {
  bool dateChanged = false;
  bool minuteChanged = false;
  bool chimeDue = false;  // minute 0, second 0, with the chime on
};

// `lastHour`/`lastMinute` are the values stored at the previous tick; while
// the left button is held on the calendar nothing counts as changed.
TickDecision DecideTick(const calendar::ClockReading& tick, const calendar::ClockDate& today,
                        int lastHour, int lastMinute, bool calendarButtonDown, bool hourlyChime);

}  // namespace mainwindow
