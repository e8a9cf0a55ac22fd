#include "mainwindow/session_end.h"

#include <string>

#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/session.h"

namespace mainwindow {

namespace {

// The engine stays loaded while the session ends: the session manager may
// still ask the user, or another program refuse, and the program then runs
// on. It is freed as ever when the session closes the main window.
void EndSession(platform::Window& owner, unsigned code, const char* caption, const char* what) {
  if (platform::ExitWindows(code)) return;
  platform::MessageBox(&owner,
                       std::string("No session manager answered, so Zodiax cannot ") + what +
                           ". Please use your desktop's own menu.",
                       caption, platform::MB_ICONEXCLAMATION);
}

}  // namespace

void RestartWindows(platform::Window& owner) {
  platform::MessageBeep(platform::MB_ICONQUESTION);
  if (platform::MessageBox(&owner, kRestartQuestion, kRestartCaption,
                           platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
    return;
  }
  EndSession(owner, platform::EW_RESTARTWINDOWS, kRestartCaption, "restart the computer");
}

void ExitWindowsNow(platform::Window& owner) {
  EndSession(owner, platform::EW_EXITWINDOWS, kExitCaption, "log you out");
}

}  // namespace mainwindow
