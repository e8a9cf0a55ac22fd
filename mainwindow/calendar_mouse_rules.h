// What a press on the calendar area of the main window means: which day,
// band or nothing lies under the pointer, what the held modifier keys turn
// the press into, and when moving the pointer ends the press. Client
// coordinates in pixels of the fixed-size window.
#pragma once

#include <array>

#include "calendar/date_helpers.h"

namespace mainwindow {

enum class HitKind { kDay, kTopBand, kOutside };

struct CalendarHit {
  HitKind Kind = HitKind::kOutside;
  calendar::CalendarDate Date;  // for a day: the day pressed, possibly of the month
                                // before or after the one displayed
  int Column = 0;               // for a day: 1 = Monday .. 7 = Sunday
  int Row = 0;                  // for a day: grid row 1..6
};

// The day cell, top band or nothing at (x, y) in the grid of the displayed
// month.
CalendarHit HitTestCalendar(int x, int y, int displayedMonth, int displayedYear);

// A press outside the grid and the top band opens the recent-places menu on
// the sun band, the Moon Data dialog on the event band, or nothing.
enum class OutsidePress { kSunBand, kEventBand, kNothing };
OutsidePress OutsidePressTarget(int y);

// While a press is held, moving the pointer here ends it like a release.
bool PointerLeavesCalendar(int x, int y);

// What a press on a day does, by the modifier keys held (first match).
enum class DayPressAction {
  kStartTwoDateSelection,  // Alt and Ctrl
  kStatistics,             // Alt
  kAstronomicalData,       // Ctrl without Shift
  kMoonRiseAndSet,         // Ctrl and Shift
  kOnThisDay,              // Shift
  kSunRiseAndSet,          // none
};
DayPressAction DayPressActionFor(bool alt, bool ctrl, bool shift);

struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// The bracket drawn round a pressed day number: a frame 20 x 15 pixels
// whose two upright sides are open in the middle, as three polylines.
struct SelectionBracket {
  Point Origin;
  std::array<Point, 3> Top;
  std::array<Point, 4> RightAndBottom;
  std::array<Point, 2> LeftTop;
};
SelectionBracket SelectionBracketAt(int column, int row);

}  // namespace mainwindow
