// Where windows stand and what they show: placement, visibility, focus,
// capture, cursor, texts, timers and screen figures.
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "accelerator_keys.h"
#include "frame_metrics.h"
#include "keep_above.h"
#include "pictures_qt.h"
#include "window_state.h"

namespace platform {
namespace {

// Neither pointer owns its window. ForgetWindow has to clear them when a window goes, or later
// calls would use a dead one.
Window* captured = nullptr;
Window* lastMouseWindow = nullptr;

bool IsTopLevel(const Window* window) { return (window->Attr().style & WS_CHILD) == 0; }

// The nominal frame around a top-level window's client area.
struct Insets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// A modal frame decides the border ahead of caption and plain border; a caption then adds its
// height at the top. Child windows have no insets. MoveWindow subtracts these figures and
// GetWindowRect adds them, so both must keep using this function.
Insets FrameInsets(const Window* window) {
  const std::uint32_t style = window->Attr().style;
  Insets insets;
  if (!IsTopLevel(window)) return insets;
  int border = 0;
  if (style & DS_MODALFRAME) {
    border = kDialogFrameWidth;
  } else if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_BORDER)) {
    border = kBorderWidth;
  }
  insets = {border, border, border, border};
  if ((style & WS_CAPTION) == WS_CAPTION) insets.top += kCaptionHeight;
  return insets;
}

bool Exists(Window* window) { return window != nullptr && window->IsCreated(); }

}  // namespace

int SetTimer(Window* window, int id, int milliseconds) {
  if (!Exists(window)) return 0;
  Window::State& state = WindowAccess::Of(window);
  // A timer with the same id is replaced. Without this its Qt timer would run on with its number
  // lost from the map. If starting the new one fails, the old one is gone all the same.
  KillTimer(window, id);
  const int qtTimer = state.bridge->startTimer(milliseconds);
  if (qtTimer == 0) return 0;
  state.timers[id] = qtTimer;
  return id;
}

bool KillTimer(Window* window, int id) {
  // Asks just for a non-null window, not a created one, so timers can still be stopped when the
  // window no longer counts as created.
  if (window == nullptr) return false;
  Window::State& state = WindowAccess::Of(window);
  const auto found = state.timers.find(id);
  if (found == state.timers.end()) return false;
  state.bridge->killTimer(found->second);
  state.timers.erase(found);
  return true;
}

bool SetWindowText(Window* window, std::string_view ansi) {
  if (!Exists(window)) return false;
  // A string_view need not end in a zero byte, and WM_SETTEXT passes a C string. The copy provides
  // the terminator and lives until the message has been answered.
  const std::string text(ansi);
  window->Attr().title = text;
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0;
}

std::string GetWindowText(Window* window) {
  if (!Exists(window)) return {};
  std::string buffer(4096, '\0');
  const LRESULT length = SendMessage(window, WM_GETTEXT, buffer.size(),
                                     reinterpret_cast<LPARAM>(buffer.data()));
  // The handler's answer is taken as the number of characters written, and the rest of the 4096
  // byte buffer is cut off.
  buffer.resize(static_cast<size_t>(length));
  return buffer;
}

// For a top-level window width and height include the nominal frame, and the client widget gets
// what is left after the insets. For a child they are the widget's own size, and the position is
// relative to the parent's client area.
bool MoveWindow(Window* window, int x, int y, int width, int height, bool repaint) {
  if (!Exists(window)) return false;
  WindowAttributes& attributes = window->Attr();
  attributes.x = x;
  attributes.y = y;
  attributes.width = width;
  attributes.height = height;
  QWidget* top = window->TopWidget();
  if (IsTopLevel(window)) {
    const Insets insets = FrameInsets(window);
    const QSize client(width - insets.left - insets.right, height - insets.top - insets.bottom);
    QWidget* surface = window->Widget();
    // Equal minimum and maximum sizes mean a fixed size, which resize() cannot leave; both limits
    // have to move with setFixedSize().
    if (surface->minimumSize() == surface->maximumSize()) {
      surface->setFixedSize(client);
    } else {
      surface->resize(client);
    }
    top->move(x, y);
  } else {
    // Child coordinates start inside the parent's border: with a parent origin of 1, client
    // position (0, 0) is widget position (1, 1).
    const int origin = window->Parent() != nullptr ? window->Parent()->ClientOrigin() : 0;
    top->setGeometry(x + origin, y + origin, width, height);
  }
  if (repaint) InvalidateRect(window, nullptr, true);
  return true;
}

// A window that exists on the screen keeps its native window (same id,
// same minimized or normal state): the hint goes to the window system
// directly, where QWidget::setWindowFlag would destroy and re-create it.
void SetKeepAbove(QWidget* top, bool wanted) {
  Qt::WindowFlags flags = top->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, wanted);
  if (QWindow* native = top->windowHandle(); native != nullptr && top->testAttribute(Qt::WA_WState_Created)) {
    // This just records the flags in the widget, so later windowFlags() tests see the new state;
    // the next call is the one that tells the native window.
    top->overrideWindowFlags(flags);
    native->setFlags(flags);
    return;
  }
  top->setWindowFlags(flags);
}

bool AnyWindowKeptAbove(const QWidget* except) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [except](const QWidget* window) {
    return window != except && window->isVisible() &&
           window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  });
}

// Works both ways: the window gains the hint while another visible window is kept above, and loses
// it once none is. The window itself is left out of the search, or its own hint would keep it set.
void StackAboveKeptWindows(QWidget* window) {
  const bool wanted = AnyWindowKeptAbove(window);
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != wanted) SetKeepAbove(window, wanted);
}

bool SetWindowPos(Window* window, ZOrder insertAfter, int x, int y, int width, int height,
                  std::uint32_t flags) {
  if (!Exists(window)) return false;
  QWidget* top = window->TopWidget();
  if ((flags & SWP_NOZORDER) == 0) {
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
      const bool wanted = insertAfter == HWND_TOPMOST;
      // The flag is touched just when it changes, which spares the window system a needless
      // update.
      if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != wanted) {
        SetKeepAbove(top, wanted);
      }
    } else if (insertAfter == HWND_TOP) {
      top->raise();
    } else {
      // Any other value, a specific window included, sends the window to the bottom.
      top->lower();
    }
  }
  // Skipped if both position and size are to stay. If one of them changes, the other is filled in
  // from the current rectangle, because MoveWindow sets both.
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE)) {
    RECT now;
    GetWindowRect(window, &now);
    POINT origin{now.left, now.top};
    // GetWindowRect answers in screen coordinates, but MoveWindow expects a child's place in its
    // parent's client area. Without the conversion a resize with SWP_NOMOVE would shift the child
    // by its parent's screen position.
    if (!IsTopLevel(window) && window->Parent() != nullptr) {
      ScreenToClient(window->Parent(), &origin);
    }
    const int newX = flags & SWP_NOMOVE ? origin.x : x;
    const int newY = flags & SWP_NOMOVE ? origin.y : y;
    const int newWidth = flags & SWP_NOSIZE ? now.right - now.left : width;
    const int newHeight = flags & SWP_NOSIZE ? now.bottom - now.top : height;
    MoveWindow(window, newX, newY, newWidth, newHeight, (flags & SWP_NOREDRAW) == 0);
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(window, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW) ShowWindow(window, SW_HIDE);
  return true;
}

bool GetClientRect(Window* window, RECT* rect) {
  if (!Exists(window)) return false;
  const QWidget* client = window->Widget();
  // The border lies inside the client widget, so it comes off both sides: 102 pixels with an
  // origin of 1 leave a client width of 100.
  const int origin = window->ClientOrigin();
  *rect = RECT{0, 0, client->width() - 2 * origin, client->height() - 2 * origin};
  return true;
}

bool GetWindowRect(Window* window, RECT* rect) {
  if (!Exists(window)) return false;
  if (IsTopLevel(window)) {
    // The size is worked out from the nominal insets, not from the frame on the screen. Passing
    // the result back to MoveWindow therefore gives the client widget the same size again.
    const Insets insets = FrameInsets(window);
    const QWidget* client = window->Widget();
    const QPoint corner = window->TopWidget()->pos();
    *rect = RECT{corner.x(), corner.y(),
                 corner.x() + client->width() + insets.left + insets.right,
                 corner.y() + client->height() + insets.top + insets.bottom};
  } else {
    const QWidget* widget = window->TopWidget();
    const QPoint corner = widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{corner.x(), corner.y(), corner.x() + widget->width(),
                 corner.y() + widget->height()};
  }
  return true;
}

// The inverse of ScreenToClient: the border is added before mapping here and taken off after
// mapping there, so a point sent through both comes back unchanged.
bool ClientToScreen(Window* window, POINT* point) {
  if (!Exists(window)) return false;
  const int origin = window->ClientOrigin();
  const QPoint screen = window->Widget()->mapToGlobal(QPoint(point->x + origin, point->y + origin));
  *point = POINT{screen.x(), screen.y()};
  return true;
}

bool ScreenToClient(Window* window, POINT* point) {
  if (!Exists(window)) return false;
  const int origin = window->ClientOrigin();
  const QPoint client = window->Widget()->mapFromGlobal(QPoint(point->x, point->y));
  *point = POINT{client.x() - origin, client.y() - origin};
  return true;
}

bool IsIconic(Window* window) { return Exists(window) && window->TopWidget()->isMinimized(); }

bool IsTopmost(Window* window) {
  return Exists(window) && window->TopWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool BringWindowToTop(Window* window) {
  if (!Exists(window)) return false;
  window->TopWidget()->raise();
  window->TopWidget()->activateWindow();
  return true;
}

void SizeFrameBeforeFirstShow(QWidget* top) {
  if (!top->isWindow() || top->testAttribute(Qt::WA_WState_Created)) return;
  if (QLayout* layout = top->layout()) layout->activate();
}

bool ShowWindow(Window* window, int command) {
  if (!Exists(window)) return false;
  QWidget* top = window->TopWidget();
  const bool wasVisible = top->isVisible();
  if (command != SW_HIDE) SizeFrameBeforeFirstShow(top);
  switch (command) {
    case SW_HIDE: top->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: top->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: top->showNormal(); break;
    case SW_SHOWNA:
      // Set for this one show() and cleared straight after, so that later shows activate the
      // window as usual.
      top->setAttribute(Qt::WA_ShowWithoutActivating);
      top->show();
      top->setAttribute(Qt::WA_ShowWithoutActivating, false);
      break;
    default: top->show(); break;
  }
  // The style bit follows the command, not what is on the screen: a child shown inside a hidden
  // parent has WS_VISIBLE, yet IsWindowVisible answers false.
  if (command != SW_HIDE) window->Attr().style |= WS_VISIBLE;
  else window->Attr().style &= ~WS_VISIBLE;
  return wasVisible;
}

bool IsWindowVisible(Window* window) { return Exists(window) && window->TopWidget()->isVisible(); }

// Returns the earlier state, not success: true means the window was disabled before. Qt also
// counts a widget as disabled while its parent is.
bool EnableWindow(Window* window, bool enable) {
  if (!Exists(window)) return false;
  const bool wasDisabled = !window->TopWidget()->isEnabled();
  window->TopWidget()->setEnabled(enable);
  return wasDisabled;
}

bool IsWindowEnabled(Window* window) { return Exists(window) && window->TopWidget()->isEnabled(); }

Window* SetFocus(Window* window) {
  // Read before the focus moves, or the new window would be returned. A null window leaves the
  // focus where it is.
  Window* previous = GetFocus();
  if (Exists(window)) window->Widget()->setFocus(Qt::OtherFocusReason);
  return previous;
}

Window* GetFocus() { return WindowFromWidget(QApplication::focusWidget()); }

bool DestroyWindow(Window* window) {
  if (!Exists(window)) return false;
  window->Destroy();
  return true;
}

int GetSystemMetrics(int index) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the rectangle is empty, and both screen sizes are 0.
  const QRect area = screen != nullptr ? screen->geometry() : QRect();
  switch (index) {
    case SM_CXSCREEN: return area.width();
    case SM_CYSCREEN: return area.height();
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return kScrollBarThickness;
    case SM_CYCAPTION: return kCaptionHeight + kBorderWidth;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorderWidth;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrameWidth;
    case SM_CXICON:
    case SM_CYICON: return kIconSize;
    default: return 0;
  }
}

Window* SetCapture(Window* window) {
  Window* previous = captured;
  // The old window lets go of the mouse before the new one grabs it. Passing null, or a window
  // that is not created, just ends the capture.
  if (previous != nullptr && previous != window && Exists(previous)) {
    previous->Widget()->releaseMouse();
  }
  captured = Exists(window) ? window : nullptr;
  if (captured != nullptr) captured->Widget()->grabMouse();
  return previous;
}

bool ReleaseCapture() {
  if (captured == nullptr) return false;
  if (Exists(captured)) captured->Widget()->releaseMouse();
  captured = nullptr;
  return true;
}

Window* GetCapture() { return captured; }

void NoteMouseWindow(Window* window) { lastMouseWindow = window; }

// Must run while a window is being destroyed. It clears the pointers without releasing the mouse
// grab, and removes the accelerators if they were aimed at this window.
void ForgetWindow(Window* window) {
  if (captured == window) captured = nullptr;
  if (lastMouseWindow == window) lastMouseWindow = nullptr;
  if (AcceleratorTarget() == window) InstallAccelerators(nullptr, nullptr);
}

void SetCursor(const Cursor* cursor) {
  // The cursor goes to the window that last had a mouse message, so a call made while handling
  // WM_SETCURSOR reaches the window under the pointer. A null cursor gives the arrow.
  Window* window = lastMouseWindow;
  if (!Exists(window)) return;
  window->Widget()->setCursor(cursor != nullptr ? cursor->cursor : ArrowCursor()->cursor);
}

void SetClassIcon(Window* window, const Icon* icon) {
  window->ClassAttr().icon = icon;
  if (!Exists(window)) return;
  if (icon != nullptr) {
    window->TopWidget()->setWindowIcon(icon->icon);
  } else {
    // Without a class icon a minimized window paints its own icon, so it is invalidated to get a
    // WM_PAINT.
    InvalidateRect(window, nullptr, true);
  }
}

}  // namespace platform
