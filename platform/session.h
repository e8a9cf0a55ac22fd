// Ending the desktop session: "Exit Windows" and "Restart Windows" both
// ask the session manager to log out (a desktop cannot restart itself;
// logging in again gives the fresh session). Tests replace the ender.
#pragma once

#include <functional>

namespace platform {

inline constexpr unsigned EW_EXITWINDOWS = 0x0000;
inline constexpr unsigned EW_RESTARTWINDOWS = 0x0042;

// Asks for the end of the session; false when no session manager took
// the request (other programs may still refuse to let the session end).
bool ExitWindows(unsigned code);

// Replaces the default ender (GNOME, KDE, Xfce or logind over D-Bus); an
// empty function brings it back.
void SetSessionEnder(std::function<bool(unsigned code)> ender);

}  // namespace platform
