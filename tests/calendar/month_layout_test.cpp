/*
 * Pins the month grid in two ways. Hand-worked months fix the weekday, length and first-shown
 * fields and the six week numbers, including first rows that belong to the previous year. A sweep
 * then compares each row's week number from 1753 to 2153 with one worked out through std::chrono.
 * Weekdays count from 0 for Monday throughout.
 */
#include "calendar/month_layout.h"

#include <gtest/gtest.h>

#include "reference_dates.h"

namespace calendar {
namespace {

TEST(MonthLayout, January1996BeginsOnAMonday) {
  const MonthGridLayout layout = MonthLayout(1, 1996);
  EXPECT_EQ(layout.Jan1Weekday, 0);
  EXPECT_EQ(layout.FirstWeekday, 0);
  EXPECT_EQ(layout.DaysInMonth, 31);
  EXPECT_EQ(layout.FirstShown, 32);  // no day of December shown
  EXPECT_EQ(layout.PrevDays, 31);
  EXPECT_EQ(layout.Weeks, (RowWeekNumbers{1, 2, 3, 4, 5, 6}));
}

TEST(MonthLayout, December1996EndsInWeekOneOfTheNextYear) {
  const MonthGridLayout layout = MonthLayout(12, 1996);
  EXPECT_EQ(layout.FirstWeekday, 6);
  // November has 30 days and six of them precede the 1st in the grid, so the first shown is 30 - 6
  // + 1 = 25.
  EXPECT_EQ(layout.FirstShown, 25);  // Monday 25 November
  EXPECT_EQ(layout.Weeks, (RowWeekNumbers{48, 49, 50, 51, 52, 1}));
}

TEST(MonthLayout, JanuaryFirstRowBelongsToThePreviousYear) {
  struct Case { int year, row1, row2; };
  for (const Case c : {Case{1999, 53, 1}, {2000, 52, 1}, {2005, 53, 1}, {1758, 52, 1}}) {
    const MonthGridLayout layout = MonthLayout(1, c.year);
    EXPECT_EQ(layout.Weeks[0], c.row1) << c.year;
    EXPECT_EQ(layout.Weeks[1], c.row2) << c.year;
  }
}

// Every row of every month shown, against ISO 8601 computed independently.
TEST(MonthLayout, WeekNumbersAreIsoWeeksFrom1753To2153) {
  using namespace std::chrono;
  for (int year = 1753; year <= 2153; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const MonthGridLayout layout = MonthLayout(month, year);
      // Going back FirstWeekday days from the 1st reaches the Monday of row 1.
      const sys_days firstMonday =
          calendar_test::Days(1, month, year) - days{layout.FirstWeekday};
      for (int row = 0; row < 6; ++row)
        ASSERT_EQ(layout.Weeks[row], calendar_test::IsoWeek(firstMonday + days{7 * row}))
            << "row " << row + 1 << " of " << month << "/" << year;
    }
  }
}

}  // namespace
}  // namespace calendar
