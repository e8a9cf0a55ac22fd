// Context help on the main window. Shift+F1 or the toolbar's help button
// turn it on: the cursor becomes the help cursor, the button is grayed, and
// the next command (toolbar, system menu, function key) or press on the
// calendar opens its help topic instead of running. F1 inside an open menu
// turns it on and chooses the highlighted item, which so shows its topic.
// Esc turns it off.
#include "mainwindow/command_table.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/help.h"
#include "platform/key_state.h"
#include "platform/pictures_qt.h"
#include "platform/virtual_keys.h"

namespace mainwindow {

namespace {

constexpr const char* kHelpFile = "ZX_HELP.HLP";
constexpr const char* kHelpIndexFile = "zx_help.HLP";
constexpr const char* kHelpCursorName = "CURSOR_1";

bool KeyDown(int key) { return platform::GetKeyState(key) < 0; }

}  // namespace

void MainWindow::InstallHelpMode() {
  OnMessage(platform::WM_KEYDOWN, [this](platform::Message& m) {
    const int key = static_cast<int>(m.wParam);
    if (key == platform::VK_F1 && KeyDown(platform::VK_SHIFT)) {
      EnterHelpMode();
    } else if (key == platform::VK_ESCAPE && helpMode_) {
      LeaveHelpMode();
    } else if (key == platform::VK_ESCAPE && state_.Calendar.KeyboardSelection) {
      calendar_.ClearKeyboardSelection();
    } else if (!calendar_.OnCalendarKey(key)) {
      DefaultProcessing(m);
    }
  });
  // F1 while one of the window's menus is open.
  OnMessage(platform::WM_ENTERIDLE, [this](platform::Message& m) {
    if (m.wParam != platform::MSGF_MENU || !KeyDown(platform::VK_F1)) return;
    EnterHelpMode();
    platform::PostMessage(this, platform::WM_KEYDOWN, platform::VK_RETURN);
  });
  OnMessage(platform::WM_SETCURSOR, [this](platform::Message& m) {
    if (!helpMode_) {
      DefaultProcessing(m);
      return;
    }
    platform::SetCursor(platform::LoadCursor(kHelpCursorName));
    m.result = 1;
  });
  // Clicks on the caption, the system-menu box and the minimize box.
  OnMessage(platform::WM_NCLBUTTONDOWN, [this](platform::Message& m) {
    if (helpMode_ && (m.wParam == platform::HTCAPTION || m.wParam == platform::HTSYSMENU ||
                      m.wParam == platform::HTREDUCE)) {
      ShowHelpTopic(kMainWindowHelpTopic);
    } else {
      DefaultProcessing(m);
    }
  });
}

void MainWindow::EnterHelpMode() {
  helpMode_ = true;
  platform::SetCursor(platform::LoadCursor(kHelpCursorName));
  SetToolbarButtonEnabled(kCmdContextHelp, false);
}

void MainWindow::LeaveHelpMode() {
  helpMode_ = false;
  platform::SetCursor(ClassAttr().cursor);
  SetToolbarButtonEnabled(kCmdContextHelp, true);
}

void MainWindow::ShowHelpTopic(int topic) {
  LeaveHelpMode();
  if (topic == kHelpIndexPage) {
    ShowHelpIndex();
    return;
  }
  platform::WinHelp(this, kHelpFile, platform::HELP_CONTEXT, static_cast<unsigned long>(topic));
}

void MainWindow::ShowHelpIndex() {
  platform::WinHelp(this, kHelpIndexFile, platform::HELP_INDEX, 0);
}

}  // namespace mainwindow
