// What the minimized window shows: the title under its icon and the moon
// drawn as its icon.
#pragma once

#include <string>

#include "model/weekday.h"
#include "settings/settings.h"

namespace mainwindow {

// The two-line icon title: day name, date and, with IconShowsTime, the
// clock, padded with the blanks that centre it. `weekdayFromSunday` is the
// system clock's day of the week.
std::string IconTitleText(const settings::Settings& s, calendar::Weekday weekday, int day,
                          int month, int hour, int minute);

// Whether the title is set now: the window just became iconic, the icon
// needs a redraw, or a new minute began while the icon shows the time.
bool IconTitleDue(bool windowIsIconic, bool iconNeedsRedraw, int second, bool iconShowsTime);

// The moon icon for a lit percentage p now and q a day earlier (0..100,
// rounded): which half is gray, and what lies over it.
struct MoonIconPlan {
  bool Waxing = false;           // q < p: the left half is gray, else the right
  bool WhiteOverlay = false;     // p > 50: the overlay brush is white, else gray
  enum class Overlay { kWholeDisc, kCentreLine, kTerminator } Kind = Overlay::kWholeDisc;
  int Inset = 0;                 // k of the terminator Ellipse(3 + k, 5, 34 - k, 33)
};
MoonIconPlan PlanMoonIcon(int p, int q);

}  // namespace mainwindow
