/*
 * Computes window positions from the screen size and from which windows are open, without moving
 * anything. The main window's corner is chosen first and the companions are offset from it, even
 * when it is minimized.
 */
#include "mainwindow/window_arrangement.h"

#include "calendar/events_view.h"
#include "infowindows/moon_phase_rows.h"

namespace mainwindow {

namespace {
// The window sizes the arrangement is laid out for.
constexpr int kMainWidth = 287, kMainHeight = 261;
constexpr int kMoonPhasesHeight = infowindows::kMoonPhasesWindowHeight;
constexpr int kMoonPhasesGap = 265;     // below the main window's top
constexpr int kEventsWidth = calendar::kEventsWindowWidth;
constexpr int kEventsHeight = calendar::kEventsWindowHeight;
constexpr int kEventsGap = 291;         // right of the main window's left edge
constexpr int kEventsRaise = 72;        // above the main window when alone with it
}  // namespace

Arrangement ArrangeWindows(int w, int h, bool minimized, bool moonPhasesOpen, bool eventsOpen) {
  int x = (w - kMainWidth) / 2;
  int y = (h - kCentringHeight) / 2;
  if (!minimized) {
    // On an 800 by 600 screen with both companions open, x is 126 and y is 104, which puts
    // MoonPhases at y 369 and Events at x 417.
    if (moonPhasesOpen) y = (h - 391) / 2;
    if (eventsOpen) x = (w - 547) / 2;
  } else if (eventsOpen && !moonPhasesOpen) {
    x = (w - kEventsWidth) / 2 - kMainWidth;
    y = (h - 391) / 2;
  } else if (moonPhasesOpen && !eventsOpen) {
    x = (w - kMainWidth) / 2;
    y = (h - 144) / 2 - 251;
  } else if (moonPhasesOpen && eventsOpen) {
    x = (w - 547) / 2;
    y = (h - 391) / 2;
  }
  Arrangement a;
  a.HomeX = x;
  a.HomeY = y;
  a.MoveMain = !minimized;
  a.Main = {x, y, kMainWidth, kMainHeight};
  a.MoonPhases = {x, y + kMoonPhasesGap, kMainWidth, kMoonPhasesHeight};
  // Events is raised only beside a visible main window with no moon phases window below.
  const int eventsY = (moonPhasesOpen || minimized) ? y : y - kEventsRaise;
  a.Events = {x + kEventsGap, eventsY, kEventsWidth, kEventsHeight};
  return a;
}

Arrangement AroundMainWindowAt(Arrangement a, int mainX, int mainY) {
  // The shift is taken before the loop changes a.Main, so all three rectangles move by the same
  // amount.
  const int dx = mainX - a.Main.X, dy = mainY - a.Main.Y;
  for (WindowRect* r : {&a.Main, &a.MoonPhases, &a.Events}) {
    r->X += dx;
    r->Y += dy;
  }
  a.HomeX = mainX;
  a.HomeY = mainY;
  a.MoveMain = false;
  return a;
}

}  // namespace mainwindow
