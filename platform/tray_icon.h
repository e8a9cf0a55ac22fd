// The window's place in the system tray: its icon (the class icon, or
// what the minimized window painted) with its title as the tooltip, the
// system menu on a right click, and a click restoring or raising it.
#pragma once

#include <memory>

class QSystemTrayIcon;

namespace platform {

class Window;

class TrayIcon {
 public:
  explicit TrayIcon(Window* window);
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Shows the icon; false where the desktop has no tray.
  bool Show();
  void Hide();
  QSystemTrayIcon* Icon() const { return icon_.get(); }

 private:
  Window* window_;
  std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace platform
