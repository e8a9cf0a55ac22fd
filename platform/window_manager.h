// What the desktop's window manager does with the places a program gives
// its windows.
#pragma once

#include <string>

namespace platform {

// The name the running X11 window manager gives itself
// (_NET_SUPPORTING_WM_CHECK's _NET_WM_NAME, "Weston WM" under weston); ""
// without one or away from X11.
std::string WindowManagerName();

// Whether the window manager keeps a window where the program asked only
// as the window first appears, and ignores later moves: weston's X window
// manager does so.
bool WindowManagerIgnoresMoves(const std::string& name);
bool WindowManagerIgnoresMoves();

}  // namespace platform
