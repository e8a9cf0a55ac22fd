/*
 * Checks YearScrollRule and MonthScrollRule as plain functions that take a scroll code, the month
 * shown and the month the bars point to, and return a ScrollOutcome. The year table expects a
 * handled code to show the bars' month and redraw the events window. The month rule has one test
 * for steps across a year end, which move the year bar too, and a table for steps that stay inside
 * a year.
 */
#include "mainwindow/scroll_rules.h"

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

using C = ScrollCode;

TEST(YearScrollRule, EachCode) {
  struct Case { C code; ShownMonth shown, bars; bool handled; };
  const Case cases[] = {
      {C::kLineDown, {6, 1996}, {6, 1997}, true},
      {C::kLineUp, {6, 1996}, {6, 1995}, true},
      {C::kPageDown, {6, 1996}, {6, 2006}, true},
      {C::kThumbTrack, {6, 1996}, {6, 2050}, true},
      {C::kLineDown, {6, 2152}, {6, 2153}, true},
      {C::kLineDown, {6, 2153}, {6, 2153}, false},
      {C::kLineUp, {6, 1753}, {6, 1753}, false},
      {C::kThumbPosition, {6, 1996}, {6, 2050}, false},
      {C::kEndScroll, {6, 1996}, {6, 1996}, false},
      {C::kTop, {6, 1996}, {6, 1753}, false},
  };
  // A refused code must leave the shown month alone even when the bars differ: kTop with the bars
  // at 1753 still yields 1996.
  for (const Case& c : cases) {
    const ScrollOutcome out = YearScrollRule(c.code, c.shown, c.bars);
    EXPECT_EQ(out.Handled, c.handled) << static_cast<int>(c.code) << " " << c.shown.Year;
    EXPECT_EQ(out.Shown, c.handled ? c.bars : c.shown);
    EXPECT_EQ(out.RedrawEventsWindow, c.handled);
    EXPECT_FALSE(out.SetMonthBar);
  }
}

// At a year end the month bar cannot go further, so bars and shown month are equal on entry. Line
// down from 12/1999 must give 1/2000, put the month bar back to 1 and move the year bar by +1.
TEST(MonthScrollRule, CrossingTheYearMovesTheYearBar) {
  const ScrollOutcome down = MonthScrollRule(C::kLineDown, {12, 1999}, {12, 1999});
  EXPECT_TRUE(down.Handled);
  EXPECT_EQ(down.Shown, (ShownMonth{1, 2000}));
  EXPECT_EQ(down.SetMonthBar, 1);
  EXPECT_EQ(down.YearBarDelta, 1);
  EXPECT_TRUE(down.RedrawEventsWindow);

  const ScrollOutcome up = MonthScrollRule(C::kLineUp, {1, 2000}, {1, 2000});
  EXPECT_EQ(up.Shown, (ShownMonth{12, 1999}));
  EXPECT_EQ(up.SetMonthBar, 12);
  EXPECT_EQ(up.YearBarDelta, -1);
}

TEST(MonthScrollRule, EachCodeWithinAYearAndAtTheEnds) {
  struct Case { C code; ShownMonth shown, bars; bool handled; ShownMonth result; };
  const Case cases[] = {
      {C::kLineDown, {5, 1996}, {6, 1996}, true, {6, 1996}},
      {C::kPageUp, {5, 1996}, {1, 1996}, true, {1, 1996}},
      {C::kPageDown, {12, 1996}, {12, 1996}, true, {12, 1996}},  // no year crossing
      {C::kThumbTrack, {5, 1996}, {9, 1996}, true, {9, 1996}},
      {C::kLineDown, {12, 2153}, {12, 2153}, false, {12, 2153}},
      {C::kLineUp, {1, 1753}, {1, 1753}, false, {1, 1753}},
      {C::kLineDown, {11, 2153}, {12, 2153}, true, {12, 2153}},
      {C::kEndScroll, {5, 1996}, {5, 1996}, false, {5, 1996}},
  };
  // The last year blocks a step once December is shown: 11/2153 still moves to 12/2153, but
  // 12/2153 is refused.
  for (const Case& c : cases) {
    const ScrollOutcome out = MonthScrollRule(c.code, c.shown, c.bars);
    EXPECT_EQ(out.Handled, c.handled) << static_cast<int>(c.code) << " " << c.shown.Month;
    EXPECT_EQ(out.Shown, c.result) << static_cast<int>(c.code) << " " << c.shown.Month;
    EXPECT_FALSE(out.RedrawEventsWindow);
    EXPECT_EQ(out.YearBarDelta, 0);
  }
}

}  // namespace
}  // namespace mainwindow
