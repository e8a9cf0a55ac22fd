// Where the main window and its two companion windows go when the user
// arranges them, for a screen of the given size.
#pragma once

namespace mainwindow {

// The start position and the arrangement centre the main window as if it
// were this high, 14 pixels less than its real height, so that it sits a
// little below the middle of the screen.
inline constexpr int kCentringHeight = 247;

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

// The same arrangement about the main window where it stands, at (mainX,
// mainY): the companions keep their places beside it and it is not moved.
// For a window manager that ignores a move of a window on the screen.
Arrangement AroundMainWindowAt(Arrangement arrangement, int mainX, int mainY);

}  // namespace mainwindow
