/*
 * Compares a clock reading with the stored date and time and reports what changed, leaving the
 * stored values to the caller.
 */
#include "mainwindow/timer_rules.h"

namespace mainwindow {

TickDecision DecideTick(const calendar::ClockReading& tick, const calendar::ClockDate& today,
                        int lastHour, int lastMinute, bool calendarButtonDown, bool hourlyChime) {
  TickDecision d;
  if (calendarButtonDown) return d;
  d.dateChanged = tick.Date != calendar::DateOf(today);
  // Second 0 counts as a change even when hour and minute match.
  d.minuteChanged = tick.Hour != lastHour || tick.Minute != lastMinute || tick.Second == 0;
  d.chimeDue = d.minuteChanged && hourlyChime && tick.Minute == 0 && tick.Second == 0;
  return d;
}

}  // namespace mainwindow
