/*
 * Keeps a tray icon in step with a window: Qt signals copy later icon and title changes to it, a
 * right click opens the window's system menu, and a plain click restores or raises the window. The
 * icon stays hidden until Show.
 */
#include "tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include "menus.h"
#include "single_instance.h"
#include "window.h"

namespace platform {

TrayIcon::TrayIcon(Window* window) : window_(window), icon_(std::make_unique<QSystemTrayIcon>()) {
  QWidget* top = window->TopWidget();
  if (top != nullptr) {
    icon_->setIcon(top->windowIcon());
    icon_->setToolTip(top->windowTitle());
    // The tray icon is the context of each connection, so these lambdas, which use this, are
    // disconnected when the TrayIcon and its icon go.
    QObject::connect(top, &QWidget::windowIconChanged, icon_.get(),
                     [this](const QIcon& icon) { icon_->setIcon(icon); });
    QObject::connect(top, &QWidget::windowTitleChanged, icon_.get(),
                     [this](const QString& title) { icon_->setToolTip(title); });
  }
  icon_->setContextMenu(GetSystemMenu(window)->qmenu());
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger) RestoreOrRaise(window_);
                   });
}

// Defined here because unique_ptr needs the complete QSystemTrayIcon to delete it, and the header
// only declares the class.
TrayIcon::~TrayIcon() = default;

bool TrayIcon::Show() {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  icon_->show();
  return true;
}

void TrayIcon::Hide() { icon_->hide(); }

}  // namespace platform
