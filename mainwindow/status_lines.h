// The texts of the calendar's three status bands (date and time, sun, event)
// for today and for a day the user pressed, and where each line starts.
// Plain computation: the window draws what these return.
#pragma once

#include <string>

#include "calendar/daily_entries.h"
#include "model/clock_reading.h"
#include "model/home_location.h"
#include "settings/settings.h"

namespace mainwindow {

// "Mon, 3 Jun, 1996" (day first with DayMonthOrder, else "Mon, Jun 3, 1996").
std::string DateText(const settings::Settings& s, int day, int month, int year);

// Today's top line at `now`: "Mon, 3 Jun, 1996, 10:23 am, Week: 23, Day: 155-211".
std::string TopLineText(const settings::Settings& s, const calendar::ClockReading& now);

// A pressed day's top line: "Fri, 25 Dec, 1998, Week: 52, Day: 359-6 (937)",
// the last number being the days from today.
std::string SelectedTopLineText(const settings::Settings& s, int day, int month, int year,
                                int daysFromToday);

// Today's sunrise and sunset; riseHour -1 means the sun neither rises nor
// sets today, and `alwaysAbove` says which.
struct TodaySun {
  int RiseHour = -1, RiseMinute = 0, SetHour = 0, SetMinute = 0;
  bool AlwaysAbove = false;
};
std::string SunLineText(const settings::Settings& s, const location::HomeLocation& home,
                        const TodaySun& sun);

// What RISEANDSET said for a pressed day.
struct DayRiseSet {
  bool IsSun = true;
  int Status = 0;  // 0 normal, 1 no rise and set, 2 the moon sets first
  bool AlwaysAbove = false;
  int FirstHour = 0, FirstMinute = 0, SecondHour = 0, SecondMinute = 0;
  std::string RiseSetText;  // day length, or the moon's azimuths
};
std::string SelectedBodyLineText(bool use24HourClock, const DayRiseSet& r);

// The event band: the text and whether it stands at the fixed x of the
// leap-day text instead of being centred.
struct EventLine {
  std::string Text;
  bool AtLeapDayPosition = false;
};
// Today: the day's event first, then the leap day, then the daily table.
EventLine TodayEventLine(const settings::Settings& s, const std::string& dayEvent, int day,
                         int month, const calendar::DailyEntry& dailyEntry);
// A pressed day: the leap day first, then the day's event, then the table.
EventLine SelectedEventLine(const settings::Settings& s, const std::string& dayEvent, int day,
                            int month, const calendar::DailyEntry& dailyEntry);

// Where a line of pixel width w starts.
int TopLineX(int width);
int SunLineX(int width);
int EventLineX(const EventLine& line, int width);
int SelectedBodyLineX(int width);  // also the next-phases line

}  // namespace mainwindow
