/*
 * Turns a phase code and a date into the mark's text and its pixel position in the month grid.
 */
#include "mainwindow/phase_marks.h"

#include "mainwindow/calendar_geometry.h"

namespace mainwindow {

namespace {
constexpr int kMarkX = 13;
constexpr int kShift = 2;
constexpr const char* kMarkText[4] = {"nm", "fq", "fm", "lq"};
constexpr int kNewMoon = 0, kFirstQuarter = 1, kLastQuarter = 3;
}  // namespace

// The mask keeps the index inside the four texts for any code, so 5 reads as 1, "fq".
const char* PhaseMarkText(int phaseKind) { return kMarkText[phaseKind & 3]; }

Point PhaseMarkAt(int firstWeekday, int phaseDay, int phaseKind, int todayInMonth) {
  const int cell = firstWeekday + phaseDay - 1;
  Point p{(cell % kGridColumns) * kCellWidth + kMarkX, (cell / kGridColumns) * kCellHeight + kGridTextY};
  const int kind = phaseKind & 3;
  if (kind == kFirstQuarter || kind == kLastQuarter) p.X += kShift;
  if (kind == kNewMoon) {
    p.X -= kShift;
    // Without the test for 0, a new moon on the 1st would match 0 + 1 whenever today is in another
    // month.
    if (todayInMonth != 0 && phaseDay == todayInMonth + 1) p.X += kShift;
  }
  return p;
}

}  // namespace mainwindow
