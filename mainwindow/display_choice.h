// Which of Qt's window systems the program asks for. A Wayland client
// cannot place its windows (the companions beside the main window, the
// home position), keep itself above the others or show a tray icon, so
// where the session also has XWayland (DISPLAY is set) the program uses
// X11 through it, unless the user named a platform (QT_QPA_PLATFORM).
// Where only Wayland exists the program runs there and says once what
// will not work.
#pragma once

#include <string>

namespace mainwindow {

// The variables of the environment that decide.
struct DisplayEnvironment {
  std::string QtPlatform;      // QT_QPA_PLATFORM
  std::string Display;         // DISPLAY
  std::string WaylandDisplay;  // WAYLAND_DISPLAY
  std::string SessionType;     // XDG_SESSION_TYPE
};

DisplayEnvironment DisplayEnvironmentOfProcess();

bool IsWaylandSession(const DisplayEnvironment& environment);

// "xcb" where the program should ask for X11 through XWayland; "" where
// Qt's own choice stands.
std::string PreferredQtPlatform(const DisplayEnvironment& environment);

// A Wayland session without X11 and without a platform named by the user.
bool RunsOnWaylandAlone(const DisplayEnvironment& environment);

inline constexpr const char* kWaylandAloneCaption = "Zodiax on Wayland";
inline constexpr const char* kWaylandAloneText =
    "This desktop offers Zodiax only Wayland, without XWayland. Zodiax runs, but "
    "Wayland lets no program place its own windows, so the moon-phases and events "
    "windows do not open beside the calendar and Arrange windows (F12) does nothing; "
    "Always on top (F11) is up to the desktop, and there is no tray icon.\n\n"
    "Install XWayland (the Debian package xwayland) and start Zodiax again to have "
    "all of it.";

// The file whose presence says the text above has been shown once.
inline constexpr const char* kWaylandNoticeFileName = "zxwayland.txt";

}  // namespace mainwindow
