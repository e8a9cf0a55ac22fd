// Where the main window and its two companion windows go when the user
// arranges them, for a screen of the given size.
#pragma once

namespace mainwindow {

struct WindowRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

struct Arrangement {
  int HomeX = 0, HomeY = 0;  // the main window's new home position
  bool MoveMain = false;
  WindowRect Main, MoonPhases, Events;
};

Arrangement ArrangeWindows(int screenWidth, int screenHeight, bool minimized,
                           bool moonPhasesOpen, bool eventsOpen);

}  // namespace mainwindow
