// The inside of a Window, shared by the files that implement windows
// (not part of the interface).
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <map>
#include <memory>

#include "menus.h"
#include "window.h"

namespace platform {

// Receives the events of a window's widgets, its timers and its posted
// messages, and turns them into messages.
class WindowBridge final : public QObject {
 public:
  explicit WindowBridge(Window* window) : window_(window) {}
  bool eventFilter(QObject* object, QEvent* event) override;

 protected:
  void timerEvent(QTimerEvent* event) override;
  void customEvent(QEvent* event) override;

 private:
  bool ClientEvent(QEvent* event);
  bool TopEvent(QEvent* event);
  void MouseMessage(QEvent* event);
  void WheelMessage(class QWheelEvent* event);
  void PaintClient(QEvent* event);

  Window* window_;
};

struct Window::State {
  QPointer<QWidget> top;
  QPointer<QWidget> client;
  bool drawn = false;
  bool translateKeys = true;
  bool created = false;
  bool minimized = false;
  QImage buffer;
  QImage icon;
  QRegion invalid;
  bool erase = false;
  bool paintPosted = false;
  std::map<int, int> timers;  // window timer id -> Qt timer id
  std::unique_ptr<Menu> systemMenu;
  std::unique_ptr<WindowBridge> bridge;
};

struct WindowAccess {
  static Window::State& Of(Window* window) { return *window->state_; }
  static const Window::State& Of(const Window* window) { return *window->state_; }
};

// Queued events: a posted message, and the request to paint when idle.
inline constexpr QEvent::Type kPostedMessageEvent = static_cast<QEvent::Type>(QEvent::User + 1);
inline constexpr QEvent::Type kPaintRequestEvent = static_cast<QEvent::Type>(QEvent::User + 2);

class PostedMessageEvent final : public QEvent {
 public:
  explicit PostedMessageEvent(const Message& message)
      : QEvent(kPostedMessageEvent), message(message) {}
  Message message;
};

// The brush a window erases with.
const Brush& BackgroundBrush(const Window* window);
// Shows a change of the back buffer (client coordinates).
void ShowBufferChange(Window* window, const QRect& rect);
// Sends WM_PAINT if part of the window is invalid.
void PaintIfInvalid(Window* window);
// Resizes the back buffer to the client size, keeping what it holds.
void FitBackBuffer(Window* window);
// The window that last had a mouse message (SetCursor's target).
void NoteMouseWindow(Window* window);
// Drops every reference to a window that is going.
void ForgetWindow(Window* window);
// Before a top-level window is first shown: its frame takes the size its
// layout fixes (the menu bar included), so the native window is made at its
// place and size at once. Weston's X window manager keeps a window where
// the program put it only when it is asked so as the window first appears,
// and ignores later moves.
void SizeFrameBeforeFirstShow(QWidget* top);
// Delivers a posted key to an open menu of the program; false if none is open.
bool ForwardKeyToOpenMenu(int virtualKey);

}  // namespace platform
