/*
 * Checks the fixed clock through three things: the weekday it works out for a date, the carry into
 * the date when it is moved by seconds, and the turning of a reading into the calendar's own
 * types. The weekday test runs once for each listed date, the others once. Each test builds its
 * own clock, so no state passes between them and their order does not matter.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace platform {
namespace {

// Weekdays count from Sunday as 0, so Monday is 1 and Saturday 6.
struct DayOfWeekCase {
  int year, month, day, dayOfWeek;
};

class FixedClockDays : public ::testing::TestWithParam<DayOfWeekCase> {};

TEST_P(FixedClockDays, GivesTheDayOfWeekFromSunday) {
  const auto& c = GetParam();
  const FixedClock clock(c.year, c.month, c.day);
  EXPECT_EQ(clock.Now().date, (SystemDate{c.year, c.month, c.day, c.dayOfWeek}));
}

// The list takes in a leap day in a century year and dates as far apart as 1753 and 2153.
INSTANTIATE_TEST_SUITE_P(Dates, FixedClockDays,
                         ::testing::Values(DayOfWeekCase{1996, 6, 3, 1},     // Monday
                                           DayOfWeekCase{2000, 2, 29, 2},    // Tuesday
                                           DayOfWeekCase{1753, 1, 1, 1},     // Monday
                                           DayOfWeekCase{2153, 12, 31, 1},   // Monday
                                           DayOfWeekCase{1995, 9, 23, 6}),   // Saturday
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, hence
                           // 1996_6_3 rather than dashes.
                           return std::to_string(info.param.year) + "_" +
                                  std::to_string(info.param.month) + "_" +
                                  std::to_string(info.param.day);
                         });

TEST(FixedClock, AdvancesAcrossTheYearEnd) {
  FixedClock clock(1999, 12, 31, 23, 59, 59, 42);
  clock.AdvanceSeconds(1);
  EXPECT_EQ(clock.Now().date, (SystemDate{2000, 1, 1, 6}));
  EXPECT_EQ(clock.Now().time, (SystemTime{0, 0, 0, 42}));
  // Two seconds back from midnight borrows from the date: 0:00:00 becomes 23:59:58, Saturday
  // becomes Friday and the hundredths stay at 42.
  clock.AdvanceSeconds(-2);
  EXPECT_EQ(clock.Now().date, (SystemDate{1999, 12, 31, 5}));
  EXPECT_EQ(clock.Now().time, (SystemTime{23, 59, 58, 42}));
}

// The program's terms for a reading: the clock's Sunday-first weekday
// becomes the Weekday of the date, the hundredths are left behind.
TEST(FixedClock, ReadingInTheProgramsTerms) {
  const FixedClock clock(1996, 3, 3, 14, 30, 15, 42);  // a Sunday
  EXPECT_EQ(ClockDateOf(clock.Now()),
            (calendar::ClockDate{1996, 3, 3, calendar::Weekday::kSunday}));
  // The date inside a reading has its year last, while the ClockDate above has it first.
  EXPECT_EQ(ReadingOf(clock.Now()), (calendar::ClockReading{{3, 3, 1996}, 14, 30, 15}));
  const FixedClock saturday(1995, 9, 23);
  EXPECT_EQ(ClockDateOf(saturday.Now()).DayOfWeek, calendar::Weekday::kSaturday);
}

}  // namespace
}  // namespace platform
