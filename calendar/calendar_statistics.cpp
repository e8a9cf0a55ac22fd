#include "calendar/calendar_statistics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "calendar/date_names.h"
#include "engine/real48.h"
#include "platform/engine_library.h"

namespace calendar {

namespace {

constexpr int kWorkingDaysPerWeek = 5;

constexpr const char* kWeekdayCountLabels[kDaysPerWeek] = {
    "Mondays: ", "Tuesdays: ",  "Wednesdays: ", "Thursdays: ",
    "Fridays: ", "Saturdays: ", "Sundays: "};

// "Monday, 1 January 1996": day first whatever the date-order setting.
std::string DateText(const CalendarDate& date, int weekday) {
  return WeekdayName(weekday) + ", " + std::to_string(date.Day) + " " + MonthName(date.Month) +
         " " + std::to_string(date.Year);
}

// "52 Weeks, 1 Day" for a count split into whole periods of `perWeek` days.
std::string WeeksAndDaysText(int32_t count, int perWeek) {
  const int32_t weeks = count / perWeek;
  const int32_t days = count % perWeek;
  return std::to_string(weeks) + (weeks == 1 ? " Week, " : " Weeks, ") + std::to_string(days) +
         (days == 1 ? " Day" : " Days");
}

// Weekday (0 = Monday) of a Julian Day at 0h: the day number from noon.
int WeekdayOfJulianDay(long double jd) {
  return static_cast<int>(static_cast<int64_t>(std::trunc(jd - 0.5L + 1.5L)) % kDaysPerWeek);
}

}  // namespace

StatisticsLines CalendarStatisticsLines(const platform::EngineLibrary& engine,
                                        const CalendarDate& start, Weekday startWeekday,
                                        const CalendarDate& end) {
  Real48 jd{};
  engine.Call<GREGTOJUL_PROC>("GREGTOJUL", real48::Make(end.Day), end.Month, end.Year, &jd);
  const int endWeekday = WeekdayOfJulianDay(real48::ToLongDouble(jd));
  int32_t days = 0;
  engine.Call<DATEDIFFERENCE_PROC>("DATEDIFFERENCE", start.Day, start.Month, start.Year, end.Day,
                                   end.Month, end.Year, &days);

  StatisticsLines lines;
  lines[0] = "Start Date: " + DateText(start, EngineCountOf(startWeekday));
  lines[1] = "End Date: " + DateText(end, endWeekday);
  const int32_t span = std::abs(days);
  lines[2] = "Days: " + std::to_string(days) + " (" + WeeksAndDaysText(span, kDaysPerWeek) + ")";

  // The period runs from the earlier date to the later one, both included.
  int first = EngineCountOf(startWeekday);
  int last = endWeekday;
  if (days < 0) std::swap(first, last);
  int32_t counts[kDaysPerWeek];
  for (int w = 0; w < kDaysPerWeek; ++w) {
    const int offset = (w - first + kDaysPerWeek) % kDaysPerWeek;
    counts[w] = (span - offset + kDaysPerWeek) / kDaysPerWeek;
  }
  const int32_t working = span + 1 - counts[kSaturday] - counts[kSunday];
  // A Saturday that ends the period has no Sunday in it.
  const int32_t weekends = counts[kSaturday] - (last == kSaturday ? 1 : 0);
  lines[3] = "Weekends: " + std::to_string(weekends);
  lines[4] = "Working Days: " + std::to_string(working) + " (" +
             WeeksAndDaysText(working, kWorkingDaysPerWeek) + ")";
  for (int w = 0; w < kDaysPerWeek; ++w)
    lines[static_cast<std::size_t>(5 + w)] = kWeekdayCountLabels[static_cast<std::size_t>(w)] +
                                             std::to_string(counts[static_cast<std::size_t>(w)]);
  return lines;
}

}  // namespace calendar
