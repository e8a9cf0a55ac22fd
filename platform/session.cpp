/*
 * Asks the desktop to log out or restart by trying D-Bus services in turn until one replies.
 * ExitWindows hands its code to the function held by Ender when one is set; otherwise it runs one
 * of two chains of Call joined by ||, so their order is the order of preference. A reply says that
 * the request was taken, not that the session has ended.
 */
#include "session.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace platform {
namespace {

// A static inside a function is built on first use, so an ender can be set even while other static
// objects are still being constructed.
std::function<bool(unsigned)>& Ender() {
  static std::function<bool(unsigned)> ender;
  return ender;
}

// Blocks until a reply, an error or the D-Bus timeout. A service that is not there comes back as
// an error message, which gives false and lets the chain go on to its next entry.
bool Call(const QDBusConnection& bus, const char* service, const char* path,
          const char* interface, const char* method, const QVariantList& arguments = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
  call.setArguments(arguments);
  return bus.isConnected() && bus.call(call).type() == QDBusMessage::ReplyMessage;
}

// The session managers of the common desktops, then logind. Each is asked
// in the way that lets it show its own confirmation.
bool AskSessionManagerToLogOut() {
  const QDBusConnection session = QDBusConnection::sessionBus();
  constexpr unsigned kNormalLogout = 0;  // GNOME: with its confirmation dialog
  // The unsigned constant travels as D-Bus type u, which Logout expects; a signed int would go out
  // as i and not match.
  return Call(session, "org.gnome.SessionManager", "/org/gnome/SessionManager",
              "org.gnome.SessionManager", "Logout", {QVariant::fromValue(kNormalLogout)}) ||
         Call(session, "org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt",
              "promptLogout") ||
         Call(session, "org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logout") ||
         Call(session, "org.xfce.SessionManager", "/org/xfce/SessionManager",
              "org.xfce.Session.Manager", "Logout", {true, true}) ||
         Call(QDBusConnection::systemBus(), "org.freedesktop.login1",
              "/org/freedesktop/login1/session/auto", "org.freedesktop.login1.Session",
              "Terminate");
}

bool AskSessionManagerToRestart() {
  const QDBusConnection session = QDBusConnection::sessionBus();
  const bool interactive = true;  // logind: let the system ask for rights
  return Call(session, "org.gnome.SessionManager", "/org/gnome/SessionManager",
              "org.gnome.SessionManager", "Reboot") ||
         Call(session, "org.kde.LogoutPrompt", "/LogoutPrompt", "org.kde.LogoutPrompt",
              "promptReboot") ||
         Call(session, "org.kde.Shutdown", "/Shutdown", "org.kde.Shutdown", "logoutAndReboot") ||
         Call(session, "org.xfce.SessionManager", "/org/xfce/SessionManager",
              "org.xfce.Session.Manager", "Restart", {true}) ||
         Call(QDBusConnection::systemBus(), "org.freedesktop.login1", "/org/freedesktop/login1",
              "org.freedesktop.login1.Manager", "Reboot", {interactive});
}

}  // namespace

// Any code but EW_RESTARTWINDOWS takes the log-out chain: 0x0042 restarts, 0x0000 and an unknown
// 0x0001 both log out.
bool ExitWindows(unsigned code) {
  if (Ender()) return Ender()(code);
  return code == EW_RESTARTWINDOWS ? AskSessionManagerToRestart() : AskSessionManagerToLogOut();
}

void SetSessionEnder(std::function<bool(unsigned)> ender) { Ender() = std::move(ender); }

}  // namespace platform
