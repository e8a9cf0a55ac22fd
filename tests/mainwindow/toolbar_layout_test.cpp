// Where a toolbar stands along each edge of the free client rectangle and
// what it leaves free.
#include <gtest/gtest.h>

#include "mainwindow/toolbar_layout.h"

namespace mainwindow {
namespace {

using platform::RECT;

// The main window's client area below which nothing is taken yet.
constexpr RECT kClient{0, 0, 285, 240};
// A new toolbar along the top (13 x 32) and along a side (32 x 13).
constexpr RECT kNewRow{-1, -1, 12, 31};
constexpr RECT kNewColumn{-1, -1, 31, 12};

struct Case {
  const char* name;
  int orientation;
  bool apply;
  RECT window;
  bool reposition;
  RECT placed;
  bool invalidateAll;
  RECT exposed;
  RECT free;
};

const Case kCases[] = {
    {"TopFirstLayoutStretchesToTheRightEdge", kAlongTop, true, kNewRow, true, {-1, -1, 286, 31},
     false, {11, -1, 288, 33}, {0, 31, 285, 240}},
    {"TopAgainKeepsItsPlaceAndExposesNothing", kAlongTop, true, {-1, -1, 286, 31}, true,
     {-1, -1, 286, 31}, false, {}, {0, 31, 285, 240}},
    {"TopWithoutApplyOnlyTakesItsRows", kAlongTop, false, kNewRow, false, kNewRow, false, {},
     {0, 31, 285, 240}},
    {"LeftGrowsDownInPlace", kAlongLeft, true, kNewColumn, true, {-1, -1, 31, 241}, false,
     {-1, 11, 33, 243}, {31, 0, 285, 240}},
    {"RightMovesToTheRightEdge", kAlongRight, true, kNewColumn, true, {254, -1, 286, 241}, true,
     {}, {0, 0, 254, 240}},
    {"LeftWithoutApplyOnlyTakesItsColumns", kAlongLeft, false, kNewColumn, false, kNewColumn,
     false, {}, {31, 0, 285, 240}},
};

class PlaceToolbarTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceToolbarTest, PlacesAndShrinksTheFreeRectangle) {
  const Case& c = GetParam();
  const ToolbarPlacement placement = PlaceToolbar(c.orientation, c.apply, c.window, kClient);
  EXPECT_EQ(placement.reposition, c.reposition);
  EXPECT_EQ(placement.window, c.placed);
  EXPECT_EQ(placement.invalidateAll, c.invalidateAll);
  EXPECT_EQ(placement.exposed, c.exposed);
  EXPECT_EQ(placement.free, c.free);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlaceToolbarTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mainwindow
