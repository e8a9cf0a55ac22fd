/*
 * Builds the status band lines by joining calendar results to fixed wording, with the settings
 * deciding what is shown. DateText and WeekAndDayText supply the parts both top lines share, while
 * the two event functions test the same sources in different orders. The X functions turn a line's
 * pixel width into its start, so a text has to be measured before it is placed. Nothing is stored
 * between calls.
 */
#include "mainwindow/status_lines.h"

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "model/no_event_mark.h"
#include "calendar/month_layout.h"

namespace mainwindow {

namespace {

// Band widths the lines are centred over, and the start used for lines
// that are very short or too wide to centre.
constexpr int kTopLineSpan = 284;
constexpr int kTopLineFixedX = 11;
constexpr int kSunLineSpan = 287;
constexpr int kSunLineFixedX = 10;
constexpr int kEventLineSpan = 287;
constexpr int kSelectedLineSpan = 288;
constexpr int kSelectedLineFixedX = 10;
constexpr int kLeapDayX = 108;
constexpr int kNarrowLine = 100;
constexpr int kWideLine = 256;

constexpr const char* kLeapYearDay = "Leap Year Day";

// Widths from 100 to 255 are centred and others start at fixedX. With span 284, a width of 184
// gives (284 - 184) / 2 = 50, while 256 takes the fixed start.
int CentredOrFixed(int width, int span, int fixedX) {
  if (width < kNarrowLine || width >= kWideLine) return fixedX;
  return (span - width) / 2;
}

// ", Week: 23, Day: 155-211" for a date.
std::string WeekAndDayText(int day, int month, int year) {
  const calendar::MonthGridLayout layout = calendar::MonthLayout(month, year);
  // The cells before day 1 count towards the grid row, which indexes Weeks. With FirstWeekday 5,
  // day 2 gives 6 / 7 = 0 and day 3 gives 7 / 7 = 1, the second row.
  const int row = (layout.FirstWeekday + day - 1) / 7;
  const int dayOfYear = calendar::DayOfYear(day, month, year);
  return ", Week: " + std::to_string(layout.Weeks[static_cast<std::size_t>(row)]) +
         ", Day: " + std::to_string(dayOfYear) + "-" +
         std::to_string(calendar::DaysLeftInYear(dayOfYear, year));
}

bool IsLeapDay(int day, int month) { return day == 29 && month == 2; }

// The daily table's entry, if its kind is one the settings show.
std::string ShownDailyEntry(const settings::Settings& s, const calendar::DailyEntry& entry) {
  // An entry of another kind, or one whose switch is off, ends as empty text.
  if (entry.Kind == calendar::DailyEntryKind::kEvent && s.ShowWorldwideEvents) return entry.Text;
  if (entry.Kind == calendar::DailyEntryKind::kSaint && s.ShowSaints) return entry.Text;
  return "";
}

// Either switch lets the day's event through; which kind of event it is plays no part here.
bool ShowsDayEvents(const settings::Settings& s) {
  return s.ShowNationalEvents || s.ShowChristianEvents;
}

}  // namespace

std::string DateText(const settings::Settings& s, int day, int month, int year) {
  const int weekday = calendar::WeekdayOfDate(day, month, year, calendar::WeekdayOfJan1(year));
  // The weekday counts from Monday = 0 but the name table from Sunday = 0, so Sunday's 6 becomes
  // (6 + 1) % 7 = 0.
  const std::string dayName = calendar::ShortDayName((weekday + 1) % 7);
  const std::string monthName = calendar::ShortMonthName(month);
  const std::string dayAndMonth = s.DayMonthOrder ? std::to_string(day) + " " + monthName
                                                  : monthName + " " + std::to_string(day);
  return dayName + ", " + dayAndMonth + ", " + std::to_string(year);
}

std::string TopLineText(const settings::Settings& s, const calendar::ClockReading& now) {
  const calendar::CalendarDate& d = now.Date;
  return DateText(s, d.Day, d.Month, d.Year) + ", " +
         calendar::ClockText(now.Hour, now.Minute, s.Use24HourClock) +
         WeekAndDayText(d.Day, d.Month, d.Year);
}

std::string SelectedTopLineText(const settings::Settings& s, int day, int month, int year,
                                int daysFromToday) {
  return DateText(s, day, month, year) + WeekAndDayText(day, month, year) + " (" +
         std::to_string(daysFromToday) + ")";
}

std::string SunLineText(const settings::Settings& s, const location::HomeLocation& home,
                        const TodaySun& sun) {
  std::string line = s.ShowEarthPosition ? home.LatitudeText : "";
  // RiseHour alone decides this; at -1 the other time fields are not read.
  if (sun.RiseHour == -1) {
    line += sun.AlwaysAbove ? " Sun constantly above the horizon!"
                            : " Sun constantly below the horizon!";
  } else {
    line += s.ShowEarthPosition ? " Sunrise: " : "Sunrise: ";
    line += calendar::ClockText(sun.RiseHour, sun.RiseMinute, s.Use24HourClock) + ", Sunset: " +
            calendar::ClockText(sun.SetHour, sun.SetMinute, s.Use24HourClock);
  }
  if (s.ShowEarthPosition) line += " " + home.LongitudeText;
  return line;
}

std::string SelectedBodyLineText(bool use24HourClock, const DayRiseSet& r) {
  const std::string body = r.IsSun ? "Sun" : "Moon";
  if (r.Status == 1) {
    return "The " + body + (r.AlwaysAbove ? " is constantly above the horizon!"
                                          : " is constantly below the horizon!");
  }
  // Status 2 counts only for the moon: the First fields then hold its set time and the Second
  // fields its rise, so the labels swap while the fields are read in the same order.
  const bool setFirst = !r.IsSun && r.Status == 2;
  std::string line = r.IsSun ? "Sunrise: " : (setFirst ? "Moonset: " : "Moonrise: ");
  line += calendar::ClockText(r.FirstHour, r.FirstMinute, use24HourClock);
  line += r.IsSun ? ", Sunset: " : (setFirst ? ", Moonrise: " : ", Moonset: ");
  // The mark stands for a missing event and must not reach ClockText as an hour. Both branches end
  // in a space to keep RiseSetText apart.
  if (r.SecondHour == calendar::kNoEventMark) {
    line += "N/A ";
  } else {
    line += calendar::ClockText(r.SecondHour, r.SecondMinute, use24HourClock) + " ";
  }
  return line + r.RiseSetText;
}

EventLine TodayEventLine(const settings::Settings& s, const std::string& dayEvent, int day,
                         int month, const calendar::DailyEntry& dailyEntry) {
  if (!dayEvent.empty() && ShowsDayEvents(s)) return {dayEvent, false};
  if (!s.ShowWorldwideEvents && !s.ShowSaints) return {};
  // The true flag makes EventLineX ignore the text's width.
  if (IsLeapDay(day, month) && s.ShowWorldwideEvents) return {kLeapYearDay, true};
  return {ShownDailyEntry(s, dailyEntry), false};
}

EventLine SelectedEventLine(const settings::Settings& s, const std::string& dayEvent, int day,
                            int month, const calendar::DailyEntry& dailyEntry) {
  if (IsLeapDay(day, month) && s.ShowWorldwideEvents) return {kLeapYearDay, true};
  if (!dayEvent.empty() && ShowsDayEvents(s)) return {dayEvent, false};
  if (s.ShowWorldwideEvents || s.ShowSaints) return {ShownDailyEntry(s, dailyEntry), false};
  return {};
}

int TopLineX(int width) { return CentredOrFixed(width, kTopLineSpan, kTopLineFixedX); }
int SunLineX(int width) { return CentredOrFixed(width, kSunLineSpan, kSunLineFixedX); }
int EventLineX(const EventLine& line, int width) {
  // Narrow text is centred here too: a width of 87 gives (287 - 87) / 2 = 100.
  return line.AtLeapDayPosition ? kLeapDayX : (kEventLineSpan - width) / 2;
}
int SelectedBodyLineX(int width) {
  return CentredOrFixed(width, kSelectedLineSpan, kSelectedLineFixedX);
}

}  // namespace mainwindow
