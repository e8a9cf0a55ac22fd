// What the year and month scroll bars of the main window do with each
// scroll code. The bars have already moved their positions when the rule
// runs (the month bar's range is 1..12, the year bar's 1753..2153).
#pragma once

#include <optional>

#include "model/calendar_date.h"

namespace mainwindow {

// The scroll bar notification codes, with the platform's SB_ values.
enum class ScrollCode {
  kLineUp = 0,
  kLineDown = 1,
  kPageUp = 2,
  kPageDown = 3,
  kThumbPosition = 4,
  kThumbTrack = 5,
  kTop = 6,
  kBottom = 7,
  kEndScroll = 8,
};

using calendar::kFirstCalendarYear;
using calendar::kLastCalendarYear;

struct ShownMonth {
  int Month = 1;
  int Year = kFirstCalendarYear;
  friend bool operator==(const ShownMonth&, const ShownMonth&) = default;
};

struct ScrollOutcome {
  // False: the code is ignored and nothing is redrawn. True: the month
  // layout and daylight-saving days are recomputed for `Shown`, the grid
  // and an open moon-phases window are redrawn, and the focus goes back to
  // the main window.
  bool Handled = false;
  ShownMonth Shown;
  std::optional<int> SetMonthBar;  // the month bar is set to this
  int YearBarDelta = 0;            // the year bar moves by this
  bool RedrawEventsWindow = false; // an open events window is redrawn too
};

// `shown` is the month displayed before the scroll; `bars` the two bars'
// positions after it.
ScrollOutcome YearScrollRule(ScrollCode code, ShownMonth shown, ShownMonth bars);
ScrollOutcome MonthScrollRule(ScrollCode code, ShownMonth shown, ShownMonth bars);

}  // namespace mainwindow
