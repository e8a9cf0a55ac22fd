// "Restart Windows" and "Exit Windows" of the system menu, on the desktop
// session: restarting the computer after a question, logging out at once.
// Where no session manager answers, the user is told and the program runs
// on.
#pragma once

namespace platform {
class Window;
}

namespace mainwindow {

inline constexpr const char* kRestartCaption = "Restart Windows";
inline constexpr const char* kRestartQuestion = "Are you sure? ";
inline constexpr const char* kExitCaption = "Exit Windows";

void RestartWindows(platform::Window& owner);
void ExitWindowsNow(platform::Window& owner);

}  // namespace mainwindow
