// The calendar statistics with the real engine, in both builds.
#include "calendar/calendar_statistics.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine_fixture.h"

namespace calendar {
namespace {

class CalendarStatistics : public zx_test::EngineBuildTest {
 protected:
  StatisticsLines Lines(CalendarDate start, Weekday startWeekday, CalendarDate end) const {
    return CalendarStatisticsLines(engine().library(), start, startWeekday, end);
  }
};
ZX_FOR_BOTH_ENGINE_BUILDS(CalendarStatistics);

// Lines 5..11 are the weekday counts, Monday first.
std::string Counts(const StatisticsLines& lines) {
  std::string counts;
  // Keeps each line from its first blank on, the blank included, so "Mondays: 0" adds " 0" and the
  // seven lines join into a string such as " 0 0 0 0 0 0 1".
  for (int i = 5; i < kStatisticsLineCount; ++i) counts += lines[i].substr(lines[i].find(' '));
  return counts;
}

TEST_P(CalendarStatistics, OneDayPeriod) {
  const StatisticsLines lines = Lines({3, 3, 1996}, Weekday::kSunday, {3, 3, 1996});
  EXPECT_EQ(lines[0], "Start Date: Sunday, 3 March 1996");
  EXPECT_EQ(lines[1], "End Date: Sunday, 3 March 1996");
  // Days is the difference between the two dates, while the weekday counts include both ends, so a
  // single date gives 0 days and yet one Sunday.
  EXPECT_EQ(lines[2], "Days: 0 (0 Weeks, 0 Days)");
  EXPECT_EQ(lines[3], "Weekends: 0");
  EXPECT_EQ(lines[4], "Working Days: 0 (0 Weeks, 0 Days)");
  EXPECT_EQ(lines[5], "Mondays: 0");
  EXPECT_EQ(lines[11], "Sundays: 1");
  EXPECT_EQ(Counts(lines), " 0 0 0 0 0 0 1");
}

TEST_P(CalendarStatistics, Periods) {
  struct Case {
    CalendarDate start;
    Weekday startWeekday;
    CalendarDate end;
    const char *endText, *days, *weekends, *working, *counts;
  };
  // The figures of a case check each other. In 1996 the 366 dates span 365 days, 52 * 7 + 1.
  // Working days are the Monday to Friday counts, 53 + 53 + 3 * 52 = 262, in weeks of five: 52 * 5
  // + 2. A weekend needs a Saturday and the Sunday after it: 2 to 9 March has two Saturdays but
  // one Sunday, hence one weekend.
  const Case cases[] = {
      {{1, 1, 1996}, Weekday::kMonday, {31, 12, 1996}, "End Date: Tuesday, 31 December 1996",
       "Days: 365 (52 Weeks, 1 Day)", "Weekends: 52", "Working Days: 262 (52 Weeks, 2 Days)",
       " 53 53 52 52 52 52 52"},
      {{2, 3, 1996}, Weekday::kSaturday, {9, 3, 1996}, "End Date: Saturday, 9 March 1996",
       "Days: 7 (1 Week, 0 Days)", "Weekends: 1", "Working Days: 5 (1 Week, 0 Days)",
       " 1 1 1 1 1 2 1"},
      {{2, 3, 1996}, Weekday::kSaturday, {3, 3, 1996}, "End Date: Sunday, 3 March 1996",
       "Days: 1 (0 Weeks, 1 Day)", "Weekends: 1", "Working Days: 0 (0 Weeks, 0 Days)",
       " 0 0 0 0 0 1 1"},
      // An end before the start: the texts keep the dates as given, the
      // counts are those of 3 to 4 March.
      {{4, 3, 1996}, Weekday::kMonday, {3, 3, 1996}, "End Date: Sunday, 3 March 1996",
       "Days: -1 (0 Weeks, 1 Day)", "Weekends: 0", "Working Days: 1 (0 Weeks, 1 Day)",
       " 1 0 0 0 0 0 1"},
      {{1, 1, 1753}, Weekday::kMonday, {31, 12, 2153}, "End Date: Monday, 31 December 2153",
       "Days: 146461 (20923 Weeks, 0 Days)", "Weekends: 20923",
       "Working Days: 104616 (20923 Weeks, 1 Day)",
       " 20924 20923 20923 20923 20923 20923 20923"},
  };
  for (const Case& c : cases) {
    const StatisticsLines lines = Lines(c.start, c.startWeekday, c.end);
    // Failures below then show the start date, which tells the cases apart.
    SCOPED_TRACE(lines[0]);
    EXPECT_EQ(lines[1], c.endText);
    EXPECT_EQ(lines[2], c.days);
    EXPECT_EQ(lines[3], c.weekends);
    EXPECT_EQ(lines[4], c.working);
    EXPECT_EQ(Counts(lines), c.counts);
  }
}

// A start comes from a grid column or from the clock's today; neither count
// can stand for the weekday itself without its conversion.
static_assert(!std::is_convertible_v<int, Weekday>);

// The two sources number Sunday differently: it is column 7 in a grid that starts with Monday as
// 1, but count 0 on the clock, where Saturday is 6.
TEST(CalendarStatisticsStart, StoredWeekdaysOfGridAndClockAgree) {
  EXPECT_EQ(WeekdayOfGridColumn(1), Weekday::kMonday);
  EXPECT_EQ(WeekdayOfGridColumn(7), Weekday::kSunday);
  EXPECT_EQ(WeekdayFromClockCount(0), Weekday::kSunday);
  EXPECT_EQ(WeekdayFromClockCount(6), Weekday::kSaturday);
}

}  // namespace
}  // namespace calendar
