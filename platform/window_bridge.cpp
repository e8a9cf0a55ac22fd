// Qt events to messages.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include "key_state.h"
#include "window_state.h"

namespace platform {
namespace {

// Hit-test code for the client area. It fills the low word of WM_SETCURSOR's lParam; the mouse
// message goes in the high word.
constexpr LPARAM kHitClient = 1;

// Qt reports the buttons as they stand after the event: a left press already carries MK_LBUTTON,
// while the matching release no longer does.
WPARAM MouseKeyFlags(const QMouseEvent& event) {
  WPARAM flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

// The message of a mouse event, or 0 for a button the program ignores.
std::uint32_t MouseMessageOf(const QMouseEvent& event, bool doubleClicks) {
  // For a move Qt reports no causing button, so both flags are false; the move case answers before
  // they are looked at.
  const bool left = event.button() == Qt::LeftButton;
  const bool right = event.button() == Qt::RightButton;
  switch (event.type()) {
    case QEvent::MouseMove: return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress: return left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : 0;
    case QEvent::MouseButtonRelease: return left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
    case QEvent::MouseButtonDblClick:
      // Qt sends a double click in place of the second press. A window whose class lacks
      // CS_DBLCLKS gets a plain button-down here, so its second button-up still has a partner.
      if (left) return doubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
      return right ? (doubleClicks ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : 0;
    default: return 0;
  }
}

// Measures the back buffer rather than the widget, so the border is left out. The buffer has to be
// fitted before this is called, or the size is the old one.
SIZE ClientSize(const Window* window) {
  const QImage& buffer = window->BackBuffer();
  return SIZE{buffer.width(), buffer.height()};
}

}  // namespace

// The client widget is asked first, and what it leaves unhandled goes to TopEvent if the same
// object is also the top widget. Returning true keeps the event from the widget itself.
bool WindowBridge::eventFilter(QObject* object, QEvent* event) {
  const Window::State& state = WindowAccess::Of(window_);
  bool handled = false;
  if (object == state.client) handled = ClientEvent(event);
  if (!handled && object == state.top) handled = TopEvent(event);
  return handled;
}

bool WindowBridge::ClientEvent(QEvent* event) {
  Window::State& state = WindowAccess::Of(window_);
  switch (event->type()) {
    case QEvent::Paint:
      // Consuming the paint event means the widget's own painting does not run; the client shows
      // just what PaintClient copies from the back buffer.
      PaintClient(event);
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      MouseMessage(event);
      return true;
    case QEvent::Wheel:
      WheelMessage(static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Keys fall through to Qt when translation is off for this window, or when a key has no
      // virtual key code (0).
      if (!state.translateKeys) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      const int vk = VirtualKeyOf(*key);
      if (vk == 0) return false;
      // The low word is a repeat count of 1, and bit 30 marks a key that was already down: a first
      // press gives 1, an auto-repeated one 0x40000001.
      const LPARAM repeat = 1 | (key->isAutoRepeat() ? 0x40000000 : 0);
      SendMessage(window_, event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP,
                  static_cast<WPARAM>(vk), repeat);
      return true;
    }
    case QEvent::Resize: {
      // The buffer is fitted first because ClientSize reads it. While the window counts as
      // minimized no WM_SIZE goes out from here; TopEvent reports that change instead.
      FitBackBuffer(window_);
      const SIZE size = ClientSize(window_);
      if (!state.minimized) {
        PostMessage(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
      }
      return false;
    }
    case QEvent::FocusIn:
      SendMessage(window_, WM_SETFOCUS);
      return false;
    case QEvent::FocusOut:
      SendMessage(window_, WM_KILLFOCUS);
      return false;
    default:
      return false;
  }
}

bool WindowBridge::TopEvent(QEvent* event) {
  Window::State& state = WindowAccess::Of(window_);
  switch (event->type()) {
    case QEvent::WindowStateChange: {
      // Qt's own title bar on Wayland offers to maximize any window,
      // whatever its flags: a window without a maximize box keeps its size.
      if (state.top->isMaximized() && (window_->Attr().style & WS_MAXIMIZEBOX) == 0) {
        // The reset waits for the event loop, so the state is not changed from inside its own
        // change event. With the top widget as context, the call is dropped if the widget is
        // destroyed first.
        QTimer::singleShot(0, state.top, [top = state.top] {
          top->setWindowState(top->windowState() & ~Qt::WindowMaximized);
        });
      }
      const bool minimized = state.top->isMinimized();
      // Going from normal to maximized also arrives here, but leaves minimized false on both sides
      // and ends at this line. Without the check it would post a WM_SIZE for a change that is not
      // about minimizing.
      if (minimized == state.minimized) return false;
      state.minimized = minimized;
      const SIZE size = ClientSize(window_);
      PostMessage(window_, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED,
                  minimized ? 0 : MAKELPARAM(size.cx, size.cy));
      // The whole window is repainted because a minimized window without a class icon paints its
      // icon image, and must return to its client picture when restored.
      InvalidateRect(window_, nullptr, true);
      return false;
    }
    case QEvent::Close:
      // Ignoring the event keeps Qt from closing the widget. The program gets SC_CLOSE and decides
      // itself whether the window goes.
      event->ignore();
      SendMessage(window_, WM_SYSCOMMAND, SC_CLOSE);
      return true;
    case QEvent::WindowActivate:
      // Only a top-level window takes the focus when it is activated; its
      // children hear of the activation too and leave the focus alone.
      if (state.top->isWindow() && state.top->focusWidget() == nullptr &&
          state.client != nullptr) {
        state.client->setFocus();
      }
      return false;
    case QEvent::ApplicationPaletteChange:
      SendMessage(window_, WM_SYSCOLORCHANGE);
      return false;
    default:
      return false;
  }
}

void WindowBridge::WheelMessage(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // A purely horizontal turn has no vertical delta and produces no message.
  if (delta == 0) return;
  WPARAM flags = 0;
  if (event->buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) flags |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  // A child window's wheel goes to its parent, as the old default handling
  // passed it up.
  Window* target = window_;
  while ((target->Attr().style & WS_CHILD) != 0 && target->Parent() != nullptr) {
    target = target->Parent();
  }
  const int origin = target->ClientOrigin();
  // The position is relative to the receiving window's client area, not to the widget under the
  // pointer, so it is mapped through the global position and moved by the target's own border.
  const QPoint at = target->Widget()->mapFromGlobal(event->globalPosition().toPoint()) -
                    QPoint(origin, origin);
  // The delta travels as 16 bits in the high word: -120 becomes 65416 (0xFF88), so the receiver
  // has to read it back as a signed value.
  SendMessage(target, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<int>(flags), static_cast<std::uint16_t>(delta)),
              MAKELPARAM(at.x(), at.y()));
}

void WindowBridge::MouseMessage(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const std::uint32_t message =
      MouseMessageOf(*mouse, (window_->ClassAttr().style & CS_DBLCLKS) != 0);
  if (message == 0) return;
  // This has to come before WM_SETCURSOR: a handler that calls SetCursor changes the cursor of the
  // window noted here.
  NoteMouseWindow(window_);
  SendMessage(window_, WM_SETCURSOR, 0, MAKELPARAM(kHitClient, static_cast<int>(message)));
  const int origin = window_->ClientOrigin();
  // Removes the border from the widget position: with an origin of 1, widget point (1, 1) is
  // client point (0, 0).
  const QPoint at = mouse->position().toPoint() - QPoint(origin, origin);
  SendMessage(window_, message, MouseKeyFlags(*mouse), MAKELPARAM(at.x(), at.y()));
}

void WindowBridge::PaintClient(QEvent* event) {
  const Window::State& state = WindowAccess::Of(window_);
  QPainter painter(state.client);
  const int origin = window_->ClientOrigin();
  const QRect area = static_cast<QPaintEvent*>(event)->rect();
  painter.fillRect(area, Qt::white);
  // Widget and buffer coordinates differ by the border, so the source rectangle is shifted back by
  // the origin. Just the exposed area is copied, over white that shows wherever the buffer does
  // not reach.
  painter.drawImage(area, state.buffer, area.translated(-origin, -origin));
  if (origin > 0) {
    // The border as four filled edges, one pixel wide: a drawn outline
    // would spread over the buffer's last column at a scale factor of 2.
    const QRect edge = state.client->rect();
    painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), Qt::black);
    painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), Qt::black);
    painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), Qt::black);
    painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), Qt::black);
  }
}

void WindowBridge::timerEvent(QTimerEvent* event) {
  // The map is keyed by the program's timer id while Qt reports its own, hence the search by
  // value. The loop must end right after the message, since its handler may call KillTimer and
  // erase the entry being visited.
  for (const auto& [id, qtTimer] : WindowAccess::Of(window_).timers) {
    if (qtTimer == event->timerId()) {
      SendMessage(window_, WM_TIMER, static_cast<WPARAM>(id));
      return;
    }
  }
}

void WindowBridge::customEvent(QEvent* event) {
  if (event->type() == kPaintRequestEvent) {
    // Cleared before painting, because InvalidateRect posts no request while it is set; left true,
    // the window would get no further paint requests.
    WindowAccess::Of(window_).paintPosted = false;
    PaintIfInvalid(window_);
    return;
  }
  if (event->type() != kPostedMessageEvent) return;
  Message message = static_cast<PostedMessageEvent*>(event)->message;
  // An open menu takes key presses ahead of the window. Other posted messages, key releases
  // included, go straight on.
  if (message.message == WM_KEYDOWN && ForwardKeyToOpenMenu(static_cast<int>(message.wParam))) {
    return;
  }
  // The window may have been destroyed between posting and delivery; its message is then dropped.
  if (window_->IsCreated()) window_->Dispatch(message);
}

}  // namespace platform
