// English names of days and months, and the small number texts of clock
// times. Texts are byte strings in the Windows ANSI character set.
//
// The three name helpers leave `text` untouched when the number is outside
// their range, so a caller's default survives.
#pragma once

#include <string>

namespace calendar {

// "Sun" .. "Sat" for 0 = Sunday .. 6 = Saturday (the one helper counting
// from Sunday; callers convert from Monday-based weekdays).
void ShortDayName(int weekdayFromSunday, std::string& text);

// "Sunday" .. "Saturday" for 0 = Sunday .. 6 = Saturday.
void DayName(int weekdayFromSunday, std::string& text);

// "Jan" .. "Dec".
void ShortMonthName(int month, std::string& text);

// "January" .. "December".
void MonthName(int month, std::string& text);

// Convenience forms for numbers known to be in range.
std::string ShortDayName(int weekdayFromSunday);
std::string DayName(int weekdayFromSunday);
std::string ShortMonthName(int month);
std::string MonthName(int month);

// The three-letter name of a Monday-based weekday (0 = Monday).
std::string ShortWeekdayName(int weekdayFromMonday);

// The full name of a Monday-based weekday (0 = Monday).
std::string WeekdayName(int weekdayFromMonday);

// The number in decimal, with "0" put in front when it is below 10.
std::string TwoDigitText(int number);

// On the 12-hour clock turns `hour` (0..23) into 1..12 and returns " am" or
// " pm"; on the 24-hour clock leaves it and returns an empty suffix.
std::string AmPmHour(bool use24HourClock, int& hour);

}  // namespace calendar
