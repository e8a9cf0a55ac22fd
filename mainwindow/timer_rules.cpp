/*
 * Compares a clock tick with the last known date and time and reports what changed; updating those
 * values is left to the caller.
 */
#include "mainwindow/timer_rules.h"

namespace mainwindow {

TickDecision DecideTick(const ClockTick& tick, const calendar::ClockDate& today, int lastHour,
                        int lastMinute, bool calendarButtonDown, bool hourlyChime) {
  TickDecision d;
  // While the button is held, nothing is reported as changed or due.
  if (calendarButtonDown) return d;
  d.dateChanged = tick.date.Day != today.Day || tick.date.Month != today.Month ||
                  tick.date.Year != today.Year;
  // Second 0 counts even when hour and minute equal the last ones.
  d.minuteChanged = tick.hour != lastHour || tick.minute != lastMinute || tick.second == 0;
  d.chimeDue = d.minuteChanged && hourlyChime && tick.minute == 0 && tick.second == 0;
  return d;
}

}  // namespace mainwindow
