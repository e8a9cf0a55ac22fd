/*
 * Decides what a scroll code does to the displayed month, without touching the bars or windows
 * itself. Both rules start from an unhandled outcome that keeps the month shown, and fill in the
 * rest only when the code counts. The caller applies the returned bar changes and redraws.
 */
#include "mainwindow/scroll_rules.h"

namespace mainwindow {

namespace {

// The codes that move the calendar; the thumb redraws while it is dragged.
bool MovesTheCalendar(ScrollCode code) {
  switch (code) {
    case ScrollCode::kLineUp:
    case ScrollCode::kLineDown:
    case ScrollCode::kPageUp:
    case ScrollCode::kPageDown:
    case ScrollCode::kThumbTrack:
      return true;
    default:
      // The final thumb position, the jumps to either end and the end of scrolling all land here
      // and are ignored.
      return false;
  }
}

}  // namespace

ScrollOutcome YearScrollRule(ScrollCode code, ShownMonth shown, ShownMonth bars) {
  ScrollOutcome outcome;
  outcome.Shown = shown;
  // Only a line step is refused at the limits; a page or thumb code still goes through and takes
  // the bars' positions.
  if (code == ScrollCode::kLineDown && shown.Year == kLastCalendarYear) return outcome;
  if (code == ScrollCode::kLineUp && shown.Year == kFirstCalendarYear) return outcome;
  if (!MovesTheCalendar(code)) return outcome;
  outcome.Handled = true;
  outcome.Shown = bars;
  outcome.RedrawEventsWindow = true;
  return outcome;
}

ScrollOutcome MonthScrollRule(ScrollCode code, ShownMonth shown, ShownMonth bars) {
  ScrollOutcome outcome;
  outcome.Shown = shown;
  if (code == ScrollCode::kLineDown && shown == ShownMonth{12, kLastCalendarYear}) return outcome;
  if (code == ScrollCode::kLineUp && shown == ShownMonth{1, kFirstCalendarYear}) return outcome;

  // The month bar stops at 12, so the step over the year's end is worked out from the month shown,
  // not from the bars: December 1999 becomes January 2000, with the month bar set to 1 and the
  // year bar moved by 1.
  if (code == ScrollCode::kLineDown && shown.Month == 12) {
    outcome.Shown = {1, shown.Year + 1};
    outcome.SetMonthBar = 1;
    outcome.YearBarDelta = 1;
    outcome.RedrawEventsWindow = true;
  } else if (code == ScrollCode::kLineUp && shown.Month == 1) {
    outcome.Shown = {12, shown.Year - 1};
    outcome.SetMonthBar = 12;
    outcome.YearBarDelta = -1;
    outcome.RedrawEventsWindow = true;
  } else if (MovesTheCalendar(code)) {
    outcome.Shown = bars;
  } else {
    return outcome;
  }
  outcome.Handled = true;
  return outcome;
}

}  // namespace mainwindow
