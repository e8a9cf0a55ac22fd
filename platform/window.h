// Windows and their messages. A Window owns a Qt widget (its client area)
// and turns Qt's events into messages, which it dispatches to handlers
// chosen by message number, by child-control id (notifications) or by
// command id, falling back to DefaultProcessing.
//
// Every drawn window keeps a persistent back buffer. A device context from
// GetDC draws into it at once, outside WM_PAINT too, and the drawing stays
// until drawn over; WM_PAINT (BeginPaint, or the Paint virtual) draws into
// the same buffer, clipped to the invalid region. The widget's own paint
// event only copies the buffer to the screen.
//
// Messages from Qt: WM_PAINT (after InvalidateRect, when the queue is
// idle), WM_SIZE (SIZE_RESTORED with the client size, SIZE_MINIMIZED),
// WM_LBUTTONDOWN/UP/DBLCLK, WM_RBUTTONDOWN/UP/DBLCLK and WM_MOUSEMOVE with
// client coordinates and MK_ flags (double clicks only for CS_DBLCLKS
// classes, else a second button-down), WM_SETCURSOR before each mouse
// message, WM_KEYDOWN/UP with VK_ codes, WM_SETFOCUS/KILLFOCUS, WM_TIMER,
// WM_SYSCOMMAND (system menu, and SC_CLOSE from the close box), WM_CLOSE,
// WM_DESTROY, WM_SYSCOLORCHANGE. Qt gives no events for the window
// manager's frame, so WM_NCLBUTTONDOWN never arrives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "device_context.h"
#include "messages.h"
#include "styles.h"
#include "types.h"

class QImage;
class QWidget;

namespace platform {

class Menu;
struct Icon;
struct Cursor;

struct WindowClass {
  std::string name;
  std::uint32_t style = 0;         // CS_DBLCLKS
  const Brush* background = nullptr;  // nullptr: the white stock brush
  const Icon* icon = nullptr;      // nullptr: a minimized window paints its own
  const Cursor* cursor = nullptr;  // nullptr: the arrow
};

// The window's rectangle: for a child in its parent's client coordinates,
// for a top-level window on the screen, frame included (frame_metrics.h).
struct WindowAttributes {
  std::string title;  // Windows ANSI
  std::uint32_t style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int id = 0;
};

struct PaintStruct {
  RECT rcPaint;
  bool fErase = false;
};

class Window {
 public:
  // A window with a parent is its child (WS_CHILD) unless its style is set
  // otherwise before Create; a WS_POPUP window with a parent is owned by it.
  explicit Window(Window* parent = nullptr, std::string_view title = {});
  // Removes the widgets without sending WM_DESTROY.
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowAttributes& Attr() { return attributes_; }
  const WindowAttributes& Attr() const { return attributes_; }
  WindowClass& ClassAttr() { return class_; }
  const WindowClass& ClassAttr() const { return class_; }

  // Makes the widgets, runs SetupWindow and shows a WS_VISIBLE window.
  // False if it exists already.
  virtual bool Create();
  bool IsCreated() const;
  // Sends WM_DESTROY to the window and to the windows it holds and owns,
  // and removes their widgets; the objects remain.
  void Destroy();

  // Runs once the widgets exist: creates the child windows (WS_CHILD) not
  // yet created; windows it owns (pop-ups, dialogs) are made by whoever
  // opens them. Overrides call it first.
  virtual void SetupWindow();
  // Asked by the default WM_CLOSE before the window is destroyed; true
  // unless a child window refuses.
  virtual bool CanClose();
  // The default WM_PAINT, between BeginPaint and the end of the paint.
  virtual void Paint(DeviceContext& dc, bool erase, const RECT& paintRect);

  LRESULT Dispatch(Message& message);

  Window* Parent() const { return parent_; }
  const std::vector<Window*>& Children() const { return children_; }
  int Id() const { return attributes_.id; }
  Window* ChildWithId(int id) const;

  // The client area, and the top-level widget that holds it (the same
  // widget for children and dialogs).
  QWidget* Widget() const;
  QWidget* TopWidget() const;
  const QImage& BackBuffer() const;
  // The picture a minimized window painted for its icon.
  const QImage& IconBuffer() const;
  // Client-area offset inside the widget (1 for a WS_BORDER child).
  int ClientOrigin() const;

  // The window's inside, known only to the files that implement windows.
  struct State;

 protected:
  using Handler = std::function<void(Message&)>;
  void OnMessage(std::uint32_t number, Handler handler);
  void OnCommand(int id, std::function<void()> handler);
  void OnChild(int id, std::function<void(int code)> handler);

  virtual void DefaultProcessing(Message& message);

  // Makes the widgets of the window under `parentWidget`: dialogs and
  // controls override this and call AdoptWidgets.
  virtual void MakeWidgets(QWidget* parentWidget);
  // `top` holds `client`; a drawn client gets a back buffer and the
  // translation of its events into messages (keys too, unless
  // `translateKeys` is false, as for dialogs, whose keys Qt handles).
  void AdoptWidgets(QWidget* top, QWidget* client, bool drawn, bool translateKeys = true);
  // Client size from the attributes' window size.
  SIZE ClientSizeFromAttributes() const;

 private:
  friend class WindowBridge;
  friend struct WindowAccess;

  void Unlink();

  Window* parent_;
  std::vector<Window*> children_;
  WindowAttributes attributes_;
  WindowClass class_;
  std::map<std::uint32_t, Handler> messageHandlers_;
  std::map<int, std::function<void()>> commandHandlers_;
  std::map<int, std::function<void(int)>> childHandlers_;
  std::unique_ptr<State> state_;
};

// The window a widget belongs to (walking up to its parents), or nullptr.
Window* WindowFromWidget(const QWidget* widget);

// Messages.
LRESULT SendMessage(Window* window, std::uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queued; handled in order once control returns to the message loop.
bool PostMessage(Window* window, std::uint32_t message, WPARAM wParam = 0, LPARAM lParam = 0);
// Ends RunMessageLoop with `exitCode` when control returns to it.
void PostQuitMessage(int exitCode);
// The message loop; returns the code PostQuitMessage gave.
int RunMessageLoop();
// Handles every message already queued (the pump of a long operation).
void DispatchPendingMessages();

// Painting.
void InvalidateRect(Window* window, const RECT* rect, bool erase);
// Sends a pending WM_PAINT at once and puts what the window shows on the
// screen (for a control, its new text) before returning.
void UpdateWindow(Window* window);
// The context for a WM_PAINT handler: validates the invalid region,
// erases it when asked (WM_ERASEBKGND), clips to it. The paint ends when
// the context is released.
std::unique_ptr<DeviceContext> BeginPaint(Window* window, PaintStruct* paint);
// A context on the window's client area, usable at any time.
std::unique_ptr<DeviceContext> GetDC(Window* window);

// Timers: WM_TIMER with wParam = id about every `milliseconds`.
int SetTimer(Window* window, int id, int milliseconds);
bool KillTimer(Window* window, int id);

// Texts.
bool SetWindowText(Window* window, std::string_view ansi);
std::string GetWindowText(Window* window);

// Placement.
bool MoveWindow(Window* window, int x, int y, int width, int height, bool repaint = true);
// HWND_TOPMOST and HWND_NOTOPMOST set and clear the keep-above hint.
bool SetWindowPos(Window* window, ZOrder insertAfter, int x, int y, int width, int height,
                  std::uint32_t flags);
bool GetWindowRect(Window* window, RECT* rect);
bool GetClientRect(Window* window, RECT* rect);
bool ClientToScreen(Window* window, POINT* point);
bool ScreenToClient(Window* window, POINT* point);
bool IsIconic(Window* window);
bool IsTopmost(Window* window);
bool BringWindowToTop(Window* window);
// Returns whether the window was visible before.
bool ShowWindow(Window* window, int command);
bool IsWindowVisible(Window* window);
// Returns whether the window was disabled before.
bool EnableWindow(Window* window, bool enable);
bool IsWindowEnabled(Window* window);
// Returns the window that had the focus.
Window* SetFocus(Window* window);
Window* GetFocus();
bool DestroyWindow(Window* window);
int GetSystemMetrics(int index);

// The mouse.
Window* SetCapture(Window* window);
bool ReleaseCapture();
Window* GetCapture();
// The cursor of the window under the mouse, until its next WM_SETCURSOR.
void SetCursor(const Cursor* cursor);

// The class icon (nullptr: a minimized window paints its own).
void SetClassIcon(Window* window, const Icon* icon);

}  // namespace platform
