/*
 * Pins down to the pixel how mouse positions and modifier keys on the calendar turn into dates and
 * actions. Two helpers turn a grid cell into a pixel inside it, and the hit test must turn that
 * pixel back into the same cell and its date. The grid has 7 columns of 32 pixels from x 11 and 6
 * rows of 16 pixels from y 89, with weeks that start on Monday. The rules are called with plain
 * coordinates and key states, so no window is needed.
 */
#include "mainwindow/calendar_mouse_rules.h"

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

using calendar::CalendarDate;

// A pixel inside grid cell (column, row).
int CellX(int column) { return 11 + 32 * (column - 1) + 10; }
// Rows count from one: row 6 covers y 169 to 184, and this gives 174.
int CellY(int row) { return 89 + 16 * (row - 1) + 5; }

// Cell (4, 5) lies 4 * 7 + 3 = 31 days after the first cell, and 31 days after 29 January is 29
// February.
TEST(CalendarHitTest, February1996) {
  struct Case { int column, row; CalendarDate date; };
  const Case cases[] = {
      {1, 1, {29, 1, 1996}},  // the grid begins with Monday 29 January
      {4, 1, {1, 2, 1996}},
      {4, 5, {29, 2, 1996}},
      {7, 6, {10, 3, 1996}},
  };
  for (const Case& c : cases) {
    const CalendarHit hit = HitTestCalendar(CellX(c.column), CellY(c.row), 2, 1996);
    EXPECT_EQ(hit.Kind, HitKind::kDay);
    EXPECT_EQ(hit.Date, c.date) << c.column << "," << c.row;
    EXPECT_EQ(hit.Column, c.column);
    EXPECT_EQ(hit.Row, c.row);
  }
}

TEST(CalendarHitTest, MonthsAcrossTheYearEnd) {
  // January 1997 begins on a Wednesday; December 1996 ends on a Tuesday.
  EXPECT_EQ(HitTestCalendar(CellX(1), CellY(1), 1, 1997).Date, (CalendarDate{30, 12, 1996}));
  // Cell (3, 6) is 5 * 7 + 2 = 37 days after the first cell, which is Monday 25 November.
  EXPECT_EQ(HitTestCalendar(CellX(3), CellY(6), 12, 1996).Date, (CalendarDate{1, 1, 1997}));
  // January 1996 begins on a Monday: row 1 column 1 is its first day.
  EXPECT_EQ(HitTestCalendar(CellX(1), CellY(1), 1, 1996).Date, (CalendarDate{1, 1, 1996}));
}

TEST(CalendarHitTest, EdgesOfTheGridAndTheTopBand) {
  struct Case { int x, y; HitKind kind; };
  // Edges are tested from both sides: x 10 is outside and 11 inside, 234 is inside and 235
  // outside.
  const Case cases[] = {
      {10, CellY(1), HitKind::kOutside},   {235, CellY(1), HitKind::kOutside},
      {11, CellY(1), HitKind::kDay},       {234, CellY(1), HitKind::kDay},
      {CellX(1), 88, HitKind::kOutside},   {CellX(1), 185, HitKind::kOutside},
      {CellX(1), 89, HitKind::kDay},       {CellX(1), 184, HitKind::kDay},
      {CellX(1), 29, HitKind::kOutside},   {CellX(1), 30, HitKind::kTopBand},
      {CellX(1), 50, HitKind::kTopBand},   {CellX(1), 51, HitKind::kOutside},
      {300, 40, HitKind::kTopBand},  // whatever the column
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitTestCalendar(c.x, c.y, 2, 1996).Kind, c.kind) << c.x << "," << c.y;
  // Columns and rows change every 32 and 16 pixels.
  EXPECT_EQ(HitTestCalendar(42, CellY(1), 2, 1996).Column, 1);
  EXPECT_EQ(HitTestCalendar(43, CellY(1), 2, 1996).Column, 2);
  EXPECT_EQ(HitTestCalendar(CellX(1), 104, 2, 1996).Row, 1);
  EXPECT_EQ(HitTestCalendar(CellX(1), 105, 2, 1996).Row, 2);
}

// Only y decides here. The sun band takes 186 to 207 and the event band begins at 225; 60 lies
// between the top band and the grid.
TEST(CalendarMouseRules, PressesOutsideTheGrid) {
  struct Case { int y; OutsidePress target; };
  for (const Case c : {Case{185, OutsidePress::kNothing}, {186, OutsidePress::kSunBand},
                       {207, OutsidePress::kSunBand}, {208, OutsidePress::kNothing},
                       {224, OutsidePress::kNothing}, {225, OutsidePress::kEventBand},
                       {60, OutsidePress::kNothing}})
    EXPECT_EQ(OutsidePressTarget(c.y), c.target) << c.y;
}

// The press survives within x 10 to 235 and y 34 to 185. That is one pixel more than the grid at
// the left, right and bottom, and it reaches up into the top band.
TEST(CalendarMouseRules, MovingOutOfTheAreaEndsThePress) {
  EXPECT_TRUE(PointerLeavesCalendar(100, 33));
  EXPECT_FALSE(PointerLeavesCalendar(100, 34));
  EXPECT_FALSE(PointerLeavesCalendar(100, 185));
  EXPECT_TRUE(PointerLeavesCalendar(100, 186));
  EXPECT_TRUE(PointerLeavesCalendar(9, 100));
  EXPECT_FALSE(PointerLeavesCalendar(10, 100));
  EXPECT_FALSE(PointerLeavesCalendar(235, 100));
  EXPECT_TRUE(PointerLeavesCalendar(236, 100));
}

TEST(CalendarMouseRules, ModifierKeysChooseTheAction) {
  struct Case { bool alt, ctrl, shift; DayPressAction action; };
  // Alt with Ctrl starts a selection whether or not Shift is down, while with Ctrl alone Shift
  // changes the action.
  const Case cases[] = {
      {true, true, false, DayPressAction::kStartTwoDateSelection},
      {true, true, true, DayPressAction::kStartTwoDateSelection},
      {true, false, true, DayPressAction::kStatistics},
      {false, true, false, DayPressAction::kAstronomicalData},
      {false, true, true, DayPressAction::kMoonRiseAndSet},
      {false, false, true, DayPressAction::kOnThisDay},
      {false, false, false, DayPressAction::kSunRiseAndSet},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DayPressActionFor(c.alt, c.ctrl, c.shift), c.action)
        << c.alt << c.ctrl << c.shift;
}

TEST(CalendarMouseRules, SelectionBracketOfTheFirstCell) {
  const SelectionBracket b = SelectionBracketAt(1, 1);
  EXPECT_EQ(b.Origin, (Point{11, 89}));
  // Measured from the cell's origin the bracket spans x 12 to 32 and y 0 to 15, so its right edge
  // at 43 is already the first pixel column of the next cell.
  EXPECT_EQ(b.Top, (std::array<Point, 3>{Point{23, 89}, {43, 89}, {43, 92}}));
  EXPECT_EQ(b.RightAndBottom,
            (std::array<Point, 4>{Point{43, 102}, {43, 104}, {23, 104}, {23, 101}}));
  EXPECT_EQ(b.LeftTop, (std::array<Point, 2>{Point{23, 91}, {23, 89}}));
  EXPECT_EQ(SelectionBracketAt(7, 6).Origin, (Point{203, 169}));
}

}  // namespace
}  // namespace mainwindow
