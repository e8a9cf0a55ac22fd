// The calendar keys: which key does what, where the selection goes and
// where a day stands in the grid.
#include <gtest/gtest.h>

#include "mainwindow/calendar_key_rules.h"
#include "platform/virtual_keys.h"

namespace mainwindow {
namespace {

using calendar::CalendarDate;

TEST(CalendarKeys, KeysAndModifiers) {
  // The modifiers are listed in the order CalendarKeyOf takes them: Alt, Ctrl, Shift.
  struct Case {
    int key;
    bool alt, ctrl, shift;
    CalendarKey expected;
  };
  // The same key appears with different modifiers on purpose: Page Down moves a month, with Ctrl a
  // year, and Return has three meanings. F5 stands for the keys the calendar leaves alone.
  const Case cases[] = {
      {platform::VK_LEFT, false, false, false, CalendarKey::kPreviousDay},
      {platform::VK_DOWN, false, false, false, CalendarKey::kNextWeek},
      {platform::VK_NEXT, false, false, false, CalendarKey::kNextMonth},
      {platform::VK_NEXT, false, true, false, CalendarKey::kNextYear},
      {platform::VK_PRIOR, false, true, false, CalendarKey::kPreviousYear},
      {platform::VK_HOME, false, false, false, CalendarKey::kToday},
      {platform::VK_RETURN, false, false, false, CalendarKey::kAstronomicalData},
      {platform::VK_RETURN, false, false, true, CalendarKey::kOnThisDay},
      {platform::VK_RETURN, true, false, false, CalendarKey::kTwoDates},
      {platform::VK_F5, false, false, false, CalendarKey::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(CalendarKeyOf(c.key, c.alt, c.ctrl, c.shift), c.expected);
  }
}

TEST(CalendarKeys, MovesCrossMonthsAndYearsAndStopAtTheCalendarsEnds) {
  // Only the "home" case depends on this date; the other moves count from their own start day.
  const CalendarDate today{3, 3, 1996};
  struct Case {
    const char* name;
    CalendarKey key;
    CalendarDate from, expected;
  };
  // Dates are written day, month, year. A month or year move keeps the day number if it can and
  // otherwise takes the month's last day: 31 January becomes 29 February 1996. A move that would
  // leave 1753 to 2153 is dropped whole, not shortened: 27 December 2153 + 7 days stays on the
  // 27th rather than going to the 31st.
  const Case cases[] = {
      {"right over a month end", CalendarKey::kNextDay, {31, 3, 1996}, {1, 4, 1996}},
      {"left over a year end", CalendarKey::kPreviousDay, {1, 1, 1997}, {31, 12, 1996}},
      {"down into a leap day", CalendarKey::kNextWeek, {22, 2, 1996}, {29, 2, 1996}},
      {"up out of March", CalendarKey::kPreviousWeek, {3, 3, 1996}, {25, 2, 1996}},
      {"month onto a shorter month", CalendarKey::kNextMonth, {31, 1, 1996}, {29, 2, 1996}},
      {"month back over a year", CalendarKey::kPreviousMonth, {15, 1, 1996}, {15, 12, 1995}},
      {"year from a leap day", CalendarKey::kNextYear, {29, 2, 1996}, {28, 2, 1997}},
      {"home", CalendarKey::kToday, {9, 8, 2040}, today},
      {"not before 1753", CalendarKey::kPreviousDay, {1, 1, 1753}, {1, 1, 1753}},
      {"not before January 1753", CalendarKey::kPreviousMonth, {31, 1, 1753}, {31, 1, 1753}},
      {"not after 2153", CalendarKey::kNextWeek, {27, 12, 2153}, {27, 12, 2153}},
      {"not after December 2153", CalendarKey::kNextYear, {1, 6, 2153}, {1, 6, 2153}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MovedSelection(c.key, c.from, today), c.expected);
  }
}

TEST(CalendarKeys, TheFirstKeyStartsFromTodayOrTheFirstOfTheMonthOnShow) {
  // With March on show, today is visible and is the start; with April on show, today is not in
  // that month, so the 1st is taken.
  EXPECT_EQ(FirstKeyboardDay(3, 1996, {3, 3, 1996}), (CalendarDate{3, 3, 1996}));
  EXPECT_EQ(FirstKeyboardDay(4, 1996, {3, 3, 1996}), (CalendarDate{1, 4, 1996}));
}

TEST(CalendarKeys, DaysInTheGridOfFebruary1996) {
  // February 1996 begins on a Thursday (3): the grid runs from Monday 29
  // January to Sunday 10 March.
  struct Case {
    CalendarDate day;
    int column, row;
  };
  // Columns and rows count from 1 here, and 0, 0 means the day is not in the grid. 10 March is 41
  // days after 29 January: five full weeks and six days, so row 6, column 7. The last case has the
  // right day and month but another year, so the year must be compared too.
  const Case cases[] = {
      {{29, 1, 1996}, 1, 1}, {{1, 2, 1996}, 4, 1}, {{29, 2, 1996}, 4, 5},
      {{10, 3, 1996}, 7, 6}, {{28, 1, 1996}, 0, 0}, {{11, 3, 1996}, 0, 0},
      {{1, 2, 1997}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day.Day);
    // The last argument is the weekday of the 1st, with Monday as 0, so 1 February stands in
    // column 3 + 1 = 4.
    const GridCell cell = CellOfDay(c.day, 2, 1996, 3);
    EXPECT_EQ(cell.Column, c.column);
    EXPECT_EQ(cell.Row, c.row);
  }
}

}  // namespace
}  // namespace mainwindow
