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

// A clock time as the program shows it: "2:30 pm" (12-hour clock, hour
// without leading zero) or "14:30" (24-hour clock, two-digit hour). The hour
// is 0..23.
std::string ClockText(int hour, int minute, bool use24HourClock);

// "Sunday, 3 March, 1996" (day first) or "Sunday, March 3, 1996", for a
// weekday counted from 0 = Sunday.
std::string LongDateText(int weekdayFromSunday, int day, int month, int year, bool dayMonthOrder);

}  // namespace calendar
