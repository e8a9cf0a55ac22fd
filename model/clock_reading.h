// A local date and wall-clock time: what the clock read at a tick or a
// press, or the moment of a day the program computes for.
#pragma once

#include "model/calendar_date.h"

namespace calendar {

struct ClockReading {
  CalendarDate Date;
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
  int Second = 0;  // 0..59
  friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

}  // namespace calendar
