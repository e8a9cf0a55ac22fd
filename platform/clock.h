// The system date and time as the program reads them, behind a clock that
// tests can set. There is no program-wide clock: the program owns one
// (AppState::Clock) and passes it to whatever reads the time.
#pragma once

#include "model/calendar_date.h"
#include "model/clock_reading.h"

namespace platform {

struct SystemDate {
  int year = 0;
  int month = 0;      // 1..12
  int day = 0;        // 1..31
  int dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
  friend bool operator==(const SystemDate&, const SystemDate&) = default;
};

struct SystemTime {
  int hour = 0;        // 0..23
  int minute = 0;      // 0..59
  int second = 0;      // 0..59
  int hundredths = 0;  // 0..99
  friend bool operator==(const SystemTime&, const SystemTime&) = default;
};

struct LocalDateTime {
  SystemDate date;
  SystemTime time;
};

// The reading in the program's own terms: the date with its weekday (the
// clock's count turned into a Weekday here), and the date and time to the
// second.
calendar::ClockDate ClockDateOf(const LocalDateTime& now);
calendar::ClockReading ReadingOf(const LocalDateTime& now);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// The local wall clock of the machine.
class SystemClock final : public Clock {
 public:
  LocalDateTime Now() const override;
};

// A clock that stands still at the instant it is set to, until moved.
class FixedClock final : public Clock {
 public:
  FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int hundredths = 0);
  void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int hundredths = 0);
  // Moves the clock on (or back, for negative counts), across days,
  // months and years.
  void AdvanceSeconds(long long seconds);
  LocalDateTime Now() const override { return now_; }

 private:
  LocalDateTime now_;
};

}  // namespace platform
