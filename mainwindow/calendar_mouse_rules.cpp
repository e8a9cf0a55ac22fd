/*
 * Turns pointer positions and modifier keys into meanings by arithmetic alone, without drawing or
 * keeping state. A press goes through HitTestCalendar first; when that reports kOutside,
 * OutsidePressTarget sorts the same y into the lower bands. For a day, DayPressActionFor picks the
 * action, and SelectionBracketAt builds the outline from the column and row found. The pixel
 * constants must agree with the positions the calendar view draws at, or presses would land on the
 * wrong day or band.
 */
#include "mainwindow/calendar_mouse_rules.h"

#include "mainwindow/calendar_geometry.h"

#include "calendar/month_layout.h"

namespace mainwindow {

namespace {

// Seven columns of 32 pixels cover x 11 to 234, and six rows of 16 cover y 89 to 184.
constexpr int kGridLeft = 11;     // first pixel of column 1 (Monday)
constexpr int kGridTop = 89;      // first pixel of row 1
constexpr int kColumns = kGridColumns;
constexpr int kRows = kGridRows;
constexpr int kTopBandTop = 30;     // the band with the date and time
constexpr int kTopBandBottom = 50;
constexpr int kSunBandTop = 185;    // exclusive bounds of the sunrise band
constexpr int kSunBandBottom = 208;
constexpr int kEventBandTop = 224;  // the event band lies below this
// Leaving this area with the button held releases the press.
constexpr int kHeldAreaLeft = 10;
constexpr int kHeldAreaRight = 235;
constexpr int kHeldAreaTop = 34;
constexpr int kHeldAreaBottom = 185;
// The bracket's origin relative to its cell: x0 = column x 32 - 21, y0 = row x 16 + 73.
constexpr int kBracketLeftOffset = -21;
constexpr int kBracketTopOffset = 73;

// 1..count for a coordinate inside the grid, else 0.
int CellIndex(int v, int first, int size, int count) {
  // This test must precede the division, which rounds toward zero: v = 10 with first = 11 would
  // otherwise count as cell 1. For columns, 43 gives 2, 234 gives 7 and 235 gives 0.
  if (v < first || v >= first + size * count) return 0;
  return (v - first) / size + 1;
}

}  // namespace

CalendarHit HitTestCalendar(int x, int y, int displayedMonth, int displayedYear) {
  CalendarHit hit;
  if (y >= kTopBandTop && y <= kTopBandBottom) {
    hit.Kind = HitKind::kTopBand;
    return hit;
  }
  const int column = CellIndex(x, kGridLeft, kCellWidth, kColumns);
  const int row = CellIndex(y, kGridTop, kCellHeight, kRows);
  if (column == 0 || row == 0) return hit;

  const calendar::MonthGridLayout layout = calendar::MonthLayout(displayedMonth, displayedYear);
  const int w = layout.FirstWeekday;
  // Counts days from the displayed month's first, after w leading cells. With w = 2, row 1, column
  // 1 gives -1; if FirstShown is 30, the date below becomes -1 + 30 + 2 - 1 = 30 of the month
  // before.
  const int d = row * 7 + column - 7 - w;
  hit.Kind = HitKind::kDay;
  hit.Column = column;
  hit.Row = row;
  if (d < 1) {
    hit.Date = displayedMonth == 1
                   ? calendar::CalendarDate{d + layout.FirstShown + w - 1, 12, displayedYear - 1}
                   : calendar::CalendarDate{d + layout.FirstShown + w - 1, displayedMonth - 1,
                                            displayedYear};
  } else if (d > layout.DaysInMonth) {
    hit.Date = displayedMonth == 12
                   ? calendar::CalendarDate{d - layout.DaysInMonth, 1, displayedYear + 1}
                   : calendar::CalendarDate{d - layout.DaysInMonth, displayedMonth + 1,
                                            displayedYear};
  } else {
    hit.Date = {d, displayedMonth, displayedYear};
  }
  return hit;
}

OutsidePress OutsidePressTarget(int y) {
  if (y > kSunBandTop && y < kSunBandBottom) return OutsidePress::kSunBand;
  if (y > kEventBandTop) return OutsidePress::kEventBand;
  return OutsidePress::kNothing;
}

bool PointerLeavesCalendar(int x, int y) {
  return y < kHeldAreaTop || y > kHeldAreaBottom || x > kHeldAreaRight || x < kHeldAreaLeft;
}

DayPressAction DayPressActionFor(bool alt, bool ctrl, bool shift) {
  if (alt && ctrl) return DayPressAction::kStartTwoDateSelection;
  if (alt) return DayPressAction::kStatistics;
  if (ctrl && !shift) return DayPressAction::kAstronomicalData;
  if (ctrl) return DayPressAction::kMoonRiseAndSet;
  if (shift) return DayPressAction::kOnThisDay;
  return DayPressAction::kSunRiseAndSet;
}

// Column 1, row 1 has its origin at (11, 89), the cell's own corner. The frame then spans x 23 to
// 43 and y 89 to 104, with its right side open between y 92 and 102.
SelectionBracket SelectionBracketAt(int column, int row) {
  const int x0 = column * kCellWidth + kBracketLeftOffset;
  const int y0 = row * kCellHeight + kBracketTopOffset;
  SelectionBracket bracket;
  bracket.Origin = {x0, y0};
  bracket.Top = {Point{x0 + 12, y0}, {x0 + 32, y0}, {x0 + 32, y0 + 3}};
  bracket.RightAndBottom = {Point{x0 + 32, y0 + 13}, {x0 + 32, y0 + 15}, {x0 + 12, y0 + 15},
                            {x0 + 12, y0 + 12}};
  bracket.LeftTop = {Point{x0 + 12, y0 + 2}, {x0 + 12, y0}};
  return bracket;
}

}  // namespace mainwindow
