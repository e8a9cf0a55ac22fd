// "Restart Computer..." and "Log Out..." of the system menu, on the desktop
// session. Each asks in the program's own box first, always: some session
// managers (logind) end the session at once, without a question. Where no
// session manager answers, the user is told and the program runs on.
#pragma once

namespace platform {
class Window;
}

namespace mainwindow {

inline constexpr const char* kRestartCaption = "Restart Computer";
inline constexpr const char* kLogOutCaption = "Log Out";
inline constexpr const char* kSessionQuestion = "Are you sure? ";

void RestartComputer(platform::Window& owner);
void LogOut(platform::Window& owner);

}  // namespace mainwindow
