#include "session.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {
namespace {

std::function<bool(unsigned)>& Ender() {
  static std::function<bool(unsigned)> ender;
  return ender;
}

bool Call(const QDBusConnection& bus, const char* service, const char* path,
          const char* interface, const char* method, const QVariantList& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  return bus.isConnected() && bus.call(call).type() == QDBusMessage::ReplyMessage;
}

// The session managers of the common desktops, then logind.
bool AskSessionManagerToLogOut() {
  const QDBusConnection session = QDBusConnection::sessionBus();
  constexpr unsigned kWithoutConfirmation = 1;
  return Call(session, "org.gnome.SessionManager", "/org/gnome/SessionManager",
              "org.gnome.SessionManager", "Logout", {QVariant::fromValue(kWithoutConfirmation)}) ||
         Call(session, "org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout") ||
         Call(session, "org.xfce.SessionManager", "/org/xfce/SessionManager",
              "org.xfce.Session.Manager", "Logout", {false, true}) ||
         Call(QDBusConnection::systemBus(), "org.freedesktop.login1",
              "/org/freedesktop/login1/session/auto", "org.freedesktop.login1.Session",
              "Terminate");
}

}  // namespace

bool ExitWindows(unsigned code) {
  if (Ender()) return Ender()(code);
  return AskSessionManagerToLogOut();
}

void SetSessionEnder(std::function<bool(unsigned)> ender) { Ender() = std::move(ender); }

}  // namespace platform
