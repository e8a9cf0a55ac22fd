/*
 * Reads the machine's local time, or keeps a settable one, as the same LocalDateTime, and turns
 * that into the calendar's own date and time types. FixedClock works out the weekday itself
 * whenever it is set, so callers cannot give one that disagrees with the date.
 */
#include "clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

int WeekdayFromSunday(int year, int month, int day) {
  using namespace std::chrono;
  // The date is taken as a plain calendar day with no time zone, and c_encoding counts from 0 for
  // Sunday.
  const sys_days days{std::chrono::year{year} / month / day};
  return static_cast<int>(weekday{days}.c_encoding());
}

}  // namespace

calendar::ClockDate ClockDateOf(const LocalDateTime& now) {
  return {now.date.year, now.date.month, now.date.day,
          calendar::WeekdayFromClockCount(now.date.dayOfWeek)};
}

calendar::ClockReading ReadingOf(const LocalDateTime& now) {
  return {{now.date.day, now.date.month, now.date.year},
          now.time.hour,
          now.time.minute,
          now.time.second};
}

LocalDateTime SystemClock::Now() const {
  timespec now{};
  // A single reading supplies both the seconds and the fraction, so the two belong to the same
  // instant.
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0. Dividing nanoseconds by 10,000,000 gives
  // hundredths, rounded down: 987,654,321 becomes 98.
  return LocalDateTime{
      SystemDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday},
      SystemTime{local.tm_hour, local.tm_min, local.tm_sec,
                 static_cast<int>(now.tv_nsec / 10'000'000)}};
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second,
                       int hundredths) {
  Set(year, month, day, hour, minute, second, hundredths);
}

void FixedClock::Set(int year, int month, int day, int hour, int minute, int second,
                     int hundredths) {
  now_ = LocalDateTime{SystemDate{year, month, day, WeekdayFromSunday(year, month, day)},
                       SystemTime{hour, minute, second, hundredths}};
}

void FixedClock::AdvanceSeconds(long long seconds) {
  using namespace std::chrono;
  const SystemDate& d = now_.date;
  const SystemTime& t = now_.time;
  const sys_seconds start = sys_days{std::chrono::year{d.year} / d.month / d.day} +
                            hours{t.hour} + minutes{t.minute} + std::chrono::seconds{t.second};
  const sys_seconds moved = start + std::chrono::seconds{seconds};
  // floor keeps the time of day from going negative for instants before 1970. Moving 00:00:10 back
  // by 20 seconds gives 23:59:50 on the day before.
  const sys_days day = floor<days>(moved);
  const year_month_day ymd{day};
  const hh_mm_ss clock{moved - day};
  Set(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
      static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(clock.hours().count()),
      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
      t.hundredths);
}

}  // namespace platform
