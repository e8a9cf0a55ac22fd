#include "mainwindow/session_end.h"

#include <string>

#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/session.h"

namespace mainwindow {

namespace {

// A question beep and "Are you sure?"; the session is asked only on Yes.
// The engine stays loaded while the session ends: the session manager may
// still ask the user, or another program refuse, and the program then runs
// on. It is freed as ever when the session closes the main window.
void EndSessionAfterQuestion(platform::Window& owner, unsigned code, const char* caption,
                             const char* what) {
  platform::MessageBeep(platform::MB_ICONQUESTION);
  if (platform::MessageBox(&owner, kSessionQuestion, caption,
                           platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES) {
    return;
  }
  if (platform::ExitWindows(code)) return;
  platform::MessageBox(&owner,
                       std::string("No session manager answered, so Zodiax cannot ") + what +
                           ". Please use your desktop's own menu.",
                       caption, platform::MB_ICONEXCLAMATION);
}

}  // namespace

void RestartComputer(platform::Window& owner) {
  EndSessionAfterQuestion(owner, platform::EW_RESTARTWINDOWS, kRestartCaption,
                          "restart the computer");
}

void LogOut(platform::Window& owner) {
  EndSessionAfterQuestion(owner, platform::EW_EXITWINDOWS, kLogOutCaption, "log you out");
}

}  // namespace mainwindow
