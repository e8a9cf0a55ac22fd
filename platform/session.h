// Ending the desktop session: the system menu's "Log Out..." asks the
// session manager to log out (EW_EXITWINDOWS), "Restart Computer..." to
// restart the computer (EW_RESTARTWINDOWS). The session manager may show its
// own confirmation, and other programs may still refuse. Tests replace the
// ender.
#pragma once

#include <functional>

namespace platform {

inline constexpr unsigned EW_EXITWINDOWS = 0x0000;
inline constexpr unsigned EW_RESTARTWINDOWS = 0x0042;

// Asks for the end of the session (EW_EXITWINDOWS) or a restart
// (EW_RESTARTWINDOWS); false when no session manager took the request.
bool ExitWindows(unsigned code);

// Replaces the default ender (GNOME, KDE, Xfce or logind over D-Bus); an
// empty function brings it back.
void SetSessionEnder(std::function<bool(unsigned code)> ender);

}  // namespace platform
