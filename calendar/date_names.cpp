/*
 * Looks up day and month names in fixed tables and builds clock and date texts from them. Both
 * lookup forms share one bounds check: the reference form keeps the caller's text for a bad
 * number, the returning form gives an empty string. Monday-based weekdays are shifted to the
 * tables' Sunday-based order first.
 */
#include "calendar/date_names.h"

#include <array>

namespace calendar {

namespace {

constexpr std::array<const char*, 7> kShortDayNames = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kShortMonthNames = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The table's length is part of its type, so the same check serves the 7 days and the 12 months.
template <std::size_t N>
void NameAt(const std::array<const char*, N>& names, int index, std::string& text) {
  if (index >= 0 && index < static_cast<int>(N)) text = names[static_cast<std::size_t>(index)];
}

template <std::size_t N>
std::string NameAt(const std::array<const char*, N>& names, int index) {
  std::string text;
  NameAt(names, index, text);
  return text;
}

}  // namespace

void ShortDayName(int weekdayFromSunday, std::string& text) {
  NameAt(kShortDayNames, weekdayFromSunday, text);
}
void DayName(int weekdayFromSunday, std::string& text) {
  NameAt(kDayNames, weekdayFromSunday, text);
}
// Months count from 1 and the table from 0; month 0 becomes -1 and is rejected by the lookup.
void ShortMonthName(int month, std::string& text) { NameAt(kShortMonthNames, month - 1, text); }
void MonthName(int month, std::string& text) { NameAt(kMonthNames, month - 1, text); }

std::string ShortDayName(int weekdayFromSunday) {
  return NameAt(kShortDayNames, weekdayFromSunday);
}
std::string DayName(int weekdayFromSunday) { return NameAt(kDayNames, weekdayFromSunday); }
std::string ShortMonthName(int month) { return NameAt(kShortMonthNames, month - 1); }
std::string MonthName(int month) { return NameAt(kMonthNames, month - 1); }

std::string ShortWeekdayName(int weekdayFromMonday) {
  // Monday 0 becomes 1, and Sunday 6 wraps to 0, the first name in the table.
  return ShortDayName((weekdayFromMonday + 1) % 7);
}

std::string WeekdayName(int weekdayFromMonday) { return DayName((weekdayFromMonday + 1) % 7); }

std::string TwoDigitText(int number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

std::string AmPmHour(bool use24HourClock, int& hour) {
  if (use24HourClock) return "";
  // The suffix has to be chosen before the hour is reduced: 14 gives pm and then becomes 2.
  const char* suffix = hour > 11 ? " pm" : " am";
  if (hour > 12) hour -= 12;
  // Midnight, 0, is shown as 12 am; noon stays 12 and is pm.
  if (hour == 0) hour = 12;
  return suffix;
}

std::string ClockText(int hour, int minute, bool use24HourClock) {
  // This stands as its own statement because AmPmHour changes hour, and the text below must use
  // the changed value. The hour is a by-value parameter, so the caller's stays as it was.
  const std::string suffix = AmPmHour(use24HourClock, hour);
  return (use24HourClock ? TwoDigitText(hour) : std::to_string(hour)) + ":" +
         TwoDigitText(minute) + suffix;
}

std::string LongDateText(int weekdayFromSunday, int day, int month, int year,
                         bool dayMonthOrder) {
  const std::string dayText = std::to_string(day);
  const std::string monthText = MonthName(month);
  return DayName(weekdayFromSunday) + ", " +
         (dayMonthOrder ? dayText + " " + monthText : monthText + " " + dayText) + ", " +
         std::to_string(year);
}

}  // namespace calendar
