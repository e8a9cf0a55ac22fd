/*
 * Checks the date arithmetic and the naming functions with fixed examples and, for weekdays, with
 * a sweep of the years 1753 to 2153 against the separate Weekday function of the reference header.
 * In the arithmetic a weekday of 0 is a Monday, while some naming functions count from Sunday, so
 * the two numberings must not be mixed. The weekday of 1 January is worked out first and then
 * handed on, because FirstWeekdayOfMonth and DayOfYearToDate take it from their caller.
 */
#include "calendar/date_helpers.h"

#include <gtest/gtest.h>

#include "calendar/date_names.h"
#include "reference_dates.h"

namespace calendar {
namespace {

using calendar_test::Weekday;

TEST(DateHelpers, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(1996));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(1997));
  EXPECT_EQ(DaysInMonth(2, 1996), 29);
  EXPECT_EQ(DaysInMonth(2, 2100), 28);
  EXPECT_EQ(DaysInMonth(9, 1996), 30);
  EXPECT_EQ(DaysInMonth(12, 1996), 31);
}

TEST(DateHelpers, WeekdayOfJan1NamedYears) {
  struct Case { int year, weekday; };
  for (const Case c : {Case{1753, 0}, {1990, 0}, {1996, 0}, {2000, 5}, {2153, 0}, {1700, 0}})
    EXPECT_EQ(WeekdayOfJan1(c.year), c.weekday) << c.year;
}

TEST(DateHelpers, WeekdaysMatchTheGregorianCalendarFrom1753To2153) {
  for (int year = 1753; year <= 2153; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    // ASSERT ends the test at the first wrong date, and checking jan1 first matters because the
    // month checks below build on it.
    ASSERT_EQ(jan1, Weekday(1, 1, year)) << year;
    for (int month = 1; month <= 12; ++month)
      ASSERT_EQ(FirstWeekdayOfMonth(month, year, jan1), Weekday(1, month, year))
          << month << "/" << year;
  }
}

TEST(DateHelpers, DayOfYearBothWays) {
  EXPECT_EQ(DayOfYear(1, 1, 1996), 1);
  EXPECT_EQ(DayOfYear(1, 3, 1996), 61);
  EXPECT_EQ(DayOfYear(31, 12, 1996), 366);
  EXPECT_EQ(DayOfYear(31, 12, 1997), 365);
  EXPECT_EQ(DaysLeftInYear(366, 1996), 0);
  EXPECT_EQ(DaysLeftInYear(1, 1997), 364);

  struct Case { int n, jan1, year, weekday, day, month; };
  // Day 60 tells leap years apart: it is 29 February in 1996 but 1 March in 1997. The weekday is
  // (jan1 + n - 1) % 7, so 1996 gives 59 % 7 = 3, a Thursday.
  for (const Case c : {Case{60, 0, 1996, 3, 29, 2}, {60, 2, 1997, 5, 1, 3},
                       {366, 0, 1996, 1, 31, 12}, {1, 2, 1997, 2, 1, 1}}) {
    const WeekdayDate date = DayOfYearToDate(c.n, c.jan1, c.year);
    EXPECT_EQ(date.Weekday, c.weekday) << c.n << "/" << c.year;
    EXPECT_EQ(date.Day, c.day) << c.n << "/" << c.year;
    EXPECT_EQ(date.Month, c.month) << c.n << "/" << c.year;
  }
}

// DayName and ShortDayName take 0 as Sunday, WeekdayName and ShortWeekdayName take 0 as Monday,
// and months count from 1.
TEST(DateNames, NamesCountSundayFromZeroOnlyInShortDayName) {
  EXPECT_EQ(ShortDayName(0), "Sun");
  EXPECT_EQ(ShortDayName(6), "Sat");
  EXPECT_EQ(ShortWeekdayName(0), "Mon");
  EXPECT_EQ(ShortWeekdayName(6), "Sun");
  EXPECT_EQ(ShortMonthName(1), "Jan");
  EXPECT_EQ(MonthName(9), "September");
  EXPECT_EQ(DayName(0), "Sunday");
  EXPECT_EQ(DayName(3), "Wednesday");
  EXPECT_EQ(WeekdayName(0), "Monday");
  EXPECT_EQ(WeekdayName(6), "Sunday");
}

TEST(DateNames, NumbersOutsideTheRangeLeaveTheTextAlone) {
  std::string text = "kept";
  ShortDayName(7, text);
  DayName(-1, text);
  ShortMonthName(0, text);
  MonthName(13, text);
  EXPECT_EQ(text, "kept");
}

TEST(DateNames, ClockTexts) {
  EXPECT_EQ(TwoDigitText(5), "05");
  EXPECT_EQ(TwoDigitText(0), "00");
  EXPECT_EQ(TwoDigitText(23), "23");

  struct Case { bool use24; int hour, shown; const char* suffix; };
  for (const Case c : {Case{false, 0, 12, " am"}, {false, 11, 11, " am"}, {false, 12, 12, " pm"},
                       {false, 13, 1, " pm"}, {false, 23, 11, " pm"}, {true, 0, 0, ""},
                       {true, 23, 23, ""}}) {
    // AmPmHour rewrites the hour it is given, 13 becoming 1, so it works on a copy and c.hour
    // stays intact for the failure message.
    int hour = c.hour;
    EXPECT_EQ(AmPmHour(c.use24, hour), c.suffix) << c.hour;
    EXPECT_EQ(hour, c.shown) << c.hour;
  }

  struct Clock { int hour, minute; bool use24; const char* text; };
  for (const Clock c : {Clock{0, 7, false, "12:07 am"}, {0, 7, true, "00:07"},
                        {12, 30, false, "12:30 pm"}, {12, 30, true, "12:30"},
                        {14, 30, false, "2:30 pm"}, {9, 5, true, "09:05"}})
    EXPECT_EQ(ClockText(c.hour, c.minute, c.use24), c.text) << c.hour << ":" << c.minute;
}

TEST(DateNames, LongDates) {
  EXPECT_EQ(LongDateText(0, 3, 3, 1996, true), "Sunday, 3 March, 1996");
  EXPECT_EQ(LongDateText(3, 13, 3, 1996, false), "Wednesday, March 13, 1996");
}

}  // namespace
}  // namespace calendar
