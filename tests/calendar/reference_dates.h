// Independent reference dates for the calendar tests, from std::chrono's
// proleptic Gregorian calendar.
#pragma once

#include <chrono>

namespace calendar_test {

inline std::chrono::sys_days Days(int day, int month, int year) {
  return std::chrono::year_month_day{std::chrono::year{year},
                                     std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
}

// 0 = Monday .. 6 = Sunday.
inline int Weekday(std::chrono::sys_days date) {
  return static_cast<int>(std::chrono::weekday{date}.iso_encoding()) - 1;
}
inline int Weekday(int day, int month, int year) { return Weekday(Days(day, month, year)); }

inline std::chrono::year_month_day Date(std::chrono::sys_days date) {
  return std::chrono::year_month_day{date};
}

// ISO 8601 week number of a date: the week of its Thursday, counted in the
// Thursday's own year.
inline int IsoWeek(std::chrono::sys_days date) {
  const std::chrono::sys_days thursday = date + std::chrono::days{3 - Weekday(date)};
  const std::chrono::year_month_day ymd{thursday};
  const std::chrono::sys_days jan1 = std::chrono::year_month_day{ymd.year(), std::chrono::January,
                                                                 std::chrono::day{1}};
  return static_cast<int>((thursday - jan1).count()) / 7 + 1;
}

}  // namespace calendar_test
