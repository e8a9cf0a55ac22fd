#include "calendar/easter.h"

namespace calendar {

namespace {
// Days from Easter Sunday, in EasterFeast order.
constexpr std::array<int, kEasterFeastCount> kFeastOffsets = {-47, -46, -21, -7, -2, 0, 1,
                                                              39,  49,  56,  60, -3, 50, -1};
}  // namespace

// Knuth's Algorithm E (The Art of Computer Programming, volume 1)
// in this integer form; the epact E is corrected for the two cases where
// the full moon would otherwise fall a day late.
DayMonth EasterDate(int year) {
  const int century = year / 100;
  const int x = (3 * century + 3) / 4 - 12;  // years the Gregorian reform dropped
  int epact = (11 * (year % 19) + (8 * century + 13) / 25 - x + 26) % 30;
  if (epact < 0) epact += 30;
  if ((epact == 25 && year % 19 > 10) || epact == 24) ++epact;
  int n = 44 - epact;  // the paschal full moon, as a day of March
  if (n <= 20) n = 74 - epact;
  n = n - ((5 * year / 4 + n - x - 10) % 7) + 7;  // the Sunday after it
  if (n >= 32) return {n - 31, 4};
  return {n, 3};
}

EasterFeastDates EasterFeasts(int year, int jan1Weekday) {
  const DayMonth easter = EasterDate(year);
  const int easterDay = DayOfYear(easter.Day, easter.Month, year);
  EasterFeastDates feasts{};
  for (int i = 0; i < kEasterFeastCount; ++i) {
    const WeekdayDate date =
        DayOfYearToDate(easterDay + kFeastOffsets[static_cast<std::size_t>(i)], jan1Weekday, year);
    feasts[static_cast<std::size_t>(i)] = {date.Day, date.Month};
  }
  return feasts;
}

}  // namespace calendar
