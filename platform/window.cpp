/*
 * Builds the Qt widgets behind a window, keeps the two linked while both exist, and routes
 * messages to handlers. Create calls MakeWidgets, which hands its widgets to AdoptWidgets, then
 * SetupWindow makes the children and the result is shown; Destroy sends WM_DESTROY, goes down the
 * children and ends in Unlink. Between the two, the widget pointers and the created flag in State
 * decide whether messages are accepted. SendMessage calls Dispatch at once, while PostMessage
 * queues an event for the window's bridge.
 */
#include "window.h"

#include <QApplication>
#include <QVBoxLayout>
#include <algorithm>

#include "frame_metrics.h"
#include "key_state.h"
#include "pictures_qt.h"
#include "fixed_colours.h"
#include "qt_text.h"
#include "window_state.h"
#include "xlib_requests.h"

namespace platform {
namespace {

constexpr const char* kWindowProperty = "zodiax.window";

// WS_CAPTION spans several bits, WS_BORDER among them, so the whole mask is compared; a plain bit
// test would give a merely bordered window a title bar. CustomizeWindowHint turns off Qt's default
// decorations, leaving those added here.
Qt::WindowFlags TopLevelFlags(std::uint32_t style) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if ((style & WS_CAPTION) == WS_CAPTION) flags |= Qt::WindowTitleHint;
  if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// The property holds a bare pointer that WindowFromWidget reads back, so it has to be cleared
// before the Window goes; Unlink does that.
void MarkWidget(QWidget* widget, Window* window) {
  widget->setProperty(kWindowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

}  // namespace

// No widget is made here, so the caller can still change the attributes before Create. With a
// parent, the default style is replaced, not added to: caption and system menu bits are dropped.
Window::Window(Window* parent, std::string_view title)
    : parent_(parent), state_(std::make_unique<State>()) {
  attributes_.title = std::string(title);
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    attributes_.style = WS_CHILD | WS_VISIBLE;
  }
  state_->bridge = std::make_unique<WindowBridge>(this);
  TrackKeyState();
}

// Children are not deleted, only cut loose, so one that outlives its parent holds no stale pointer
// to it. The parent's list is cleaned for the same reason.
Window::~Window() {
  if (GetCapture() == this) ReleaseCapture();
  ForgetWindow(this);
  Unlink();
  for (Window* child : children_) child->parent_ = nullptr;
  if (parent_ != nullptr) std::erase(parent_->children_, this);
}

// Detaches the widgets without sending anything (the object is going).
void Window::Unlink() {
  State& state = *state_;
  for (const auto& [id, qtTimer] : state.timers) state.bridge->killTimer(qtTimer);
  state.timers.clear();
  // For a drawn child both entries are the same widget; clearing it twice does no harm.
  for (QWidget* widget : {state.client.data(), state.top.data()}) {
    if (widget == nullptr) continue;
    widget->removeEventFilter(state.bridge.get());
    widget->setProperty(kWindowProperty, QVariant());
  }
  if (state.top != nullptr) {
    state.top->hide();
    // Deletion waits for the event loop, because this can run while Qt is still delivering an
    // event to the same widget.
    state.top->deleteLater();
  }
  state.top = nullptr;
  state.client = nullptr;
  state.created = false;
}

// The client pointer is tested as well as the flag, so a window whose widget pointer has become
// null counts as not created.
bool Window::IsCreated() const { return state_->created && state_->client != nullptr; }

QWidget* Window::Widget() const { return state_->client; }

QWidget* Window::TopWidget() const { return state_->top; }

const QImage& Window::BackBuffer() const { return state_->buffer; }

const QImage& Window::IconBuffer() const { return state_->icon; }

int Window::ClientOrigin() const {
  return parent_ != nullptr && (attributes_.style & WS_CHILD) && (attributes_.style & WS_BORDER)
             ? kBorderWidth
             : 0;
}

namespace {
bool IsChildWindow(const Window* window) { return (window->Attr().style & WS_CHILD) != 0; }
}  // namespace

// Owned pop-ups are passed over even if their id matches. Among children sharing an id, the one
// constructed first wins.
Window* Window::ChildWithId(int id) const {
  for (Window* child : children_) {
    if (IsChildWindow(child) && child->Id() == id) return child;
  }
  return nullptr;
}

// With a border of 1, a bordered child of 100 by 20 has a client of 98 by 18. A top-level window
// with a caption loses the border on all sides and the caption height too. Results stop at 0, so
// tiny windows never give negative sizes.
SIZE Window::ClientSizeFromAttributes() const {
  const std::uint32_t style = attributes_.style;
  int width = attributes_.width;
  int height = attributes_.height;
  if (style & WS_CHILD) {
    const int border = ClientOrigin();
    return SIZE{std::max(0, width - 2 * border), std::max(0, height - 2 * border)};
  }
  if ((style & WS_CAPTION) == WS_CAPTION || (style & WS_BORDER)) {
    width -= 2 * kBorderWidth;
    height -= 2 * kBorderWidth;
  }
  if ((style & WS_CAPTION) == WS_CAPTION) height -= kCaptionHeight;
  return SIZE{std::max(0, width), std::max(0, height)};
}

bool Window::Create() {
  if (IsCreated()) return false;
  QWidget* parentWidget = parent_ != nullptr ? parent_->Widget() : nullptr;
  if (parent_ != nullptr && parentWidget == nullptr) return false;
  MakeWidgets(parentWidget);
  if (state_->client == nullptr) return false;
  // The flag goes up before the title and SetupWindow, since SendMessage and PostMessage ignore a
  // window that is not created.
  state_->created = true;
  InvalidateRect(this, nullptr, true);
  SetWindowText(this, attributes_.title);
  if (class_.icon != nullptr) SetClassIcon(this, class_.icon);
  SetupWindow();
  // SetupWindow is virtual and may have destroyed the window again.
  if (!IsCreated()) return false;
  if (attributes_.style & WS_VISIBLE) {
    SizeFrameBeforeFirstShow(state_->top);
    state_->top->show();
  } else if (parent_ != nullptr) {
    // Qt shows child widgets along with their parent unless they were hidden explicitly.
    state_->top->hide();
  }
  return true;
}

void Window::MakeWidgets(QWidget* parentWidget) {
  const SIZE clientSize = ClientSizeFromAttributes();
  const bool fixed = (attributes_.style & WS_THICKFRAME) == 0;
  if (attributes_.style & WS_CHILD) {
    auto* widget = new QWidget(parentWidget);
    // The attributes count from the parent's client area, while Qt counts from the parent widget's
    // corner, so the parent's border is added.
    const int origin = parent_ != nullptr ? parent_->ClientOrigin() : 0;
    widget->setGeometry(attributes_.x + origin, attributes_.y + origin, attributes_.width,
                        attributes_.height);
    AdoptWidgets(widget, widget, true);
    return;
  }
  // A top-level window: a frame holding an optional menu bar and the client.
  auto* top = new QWidget(parentWidget, TopLevelFlags(attributes_.style));
  KeepFixedColours(top);
  auto* layout = new QVBoxLayout(top);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* client = new QWidget(top);
  layout->addWidget(client);
  if (fixed) {
    client->setFixedSize(clientSize.cx, clientSize.cy);
    // The frame takes its size from its contents, so a menu bar enlarges the frame instead of
    // shrinking the client.
    layout->setSizeConstraint(QLayout::SetFixedSize);
  } else {
    client->resize(clientSize.cx, clientSize.cy);
  }
  top->move(attributes_.x, attributes_.y);
  AdoptWidgets(top, client, true);
}

void Window::AdoptWidgets(QWidget* top, QWidget* client, bool drawn, bool translateKeys) {
  State& state = *state_;
  state.top = top;
  state.client = client;
  state.drawn = drawn;
  state.translateKeys = translateKeys;
  MarkWidget(client, this);
  MarkWidget(top, this);
  // An undrawn window is only marked: it gets no event filter and no buffer here.
  if (!drawn) return;
  // Qt then leaves out its own background erase, which the copied back buffer would cover anyway.
  client->setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports mouse moves only while a button is down.
  client->setMouseTracking(true);
  // A drawn child window takes the keyboard only through SetFocus, so the
  // keys of a top-level window stay its own when it is activated or its
  // child (a toolbar) is clicked.
  client->setFocusPolicy((attributes_.style & WS_CHILD) != 0 ? Qt::NoFocus : Qt::StrongFocus);
  client->installEventFilter(state.bridge.get());
  if (top != client) top->installEventFilter(state.bridge.get());
  FitBackBuffer(this);
  state.icon = QImage(kIconSize, kIconSize, QImage::Format_RGB32);
  state.icon.fill(Qt::white);
}

void Window::SetupWindow() {
  // The loop runs over a copy, because a child's Create may add to children_ and invalidate the
  // iterators.
  for (Window* child : std::vector<Window*>(children_)) {
    if (IsChildWindow(child) && !child->IsCreated()) child->Create();
  }
}

// Asks down the tree and stops at the first refusal; children not created have no say, nor do
// owned pop-ups.
bool Window::CanClose() {
  return std::all_of(children_.begin(), children_.end(), [](Window* child) {
    return !IsChildWindow(child) || !child->IsCreated() || child->CanClose();
  });
}

void Window::Paint(DeviceContext&, bool, const RECT&) {}

void Window::Destroy() {
  if (!IsCreated()) return;
  if (GetCapture() == this) ReleaseCapture();
  // The window hears WM_DESTROY before its children do, while all their widgets still exist. Owned
  // pop-ups are destroyed along with the children.
  Message destroy{WM_DESTROY};
  Dispatch(destroy);
  for (Window* child : std::vector<Window*>(children_)) child->Destroy();
  Unlink();
}

// Registering a number again replaces the earlier handler; the same holds for OnCommand and
// OnChild.
void Window::OnMessage(std::uint32_t number, Handler handler) {
  messageHandlers_[number] = std::move(handler);
}

void Window::OnCommand(int id, std::function<void()> handler) {
  commandHandlers_[id] = std::move(handler);
}

void Window::OnChild(int id, std::function<void(int)> handler) {
  childHandlers_[id] = std::move(handler);
}

// Tries the most specific handler first: by id, then by message number, then the default. A
// nonzero lParam marks a control's notification, so a WM_COMMAND with low word 5 and high word 2
// calls child handler 5 with code 2; with lParam 0 it calls command handler 5 without a code.
LRESULT Window::Dispatch(Message& message) {
  const bool fromControl = message.lParam != 0;
  if (message.message == WM_COMMAND) {
    const int id = LOWORD(message.wParam);
    if (fromControl) {
      if (const auto found = childHandlers_.find(id); found != childHandlers_.end()) {
        // The handler is copied before each call, since it may register a replacement for itself
        // and so destroy the function being run.
        const auto handler = found->second;
        handler(HIWORD(message.wParam));
        return message.result;
      }
    } else if (const auto found = commandHandlers_.find(id); found != commandHandlers_.end()) {
      const auto handler = found->second;
      handler();
      return message.result;
    }
  } else if ((message.message == WM_HSCROLL || message.message == WM_VSCROLL) && fromControl) {
    // Scroll messages carry the code in the low word, where WM_COMMAND has the id, so the id comes
    // from the window that lParam points to.
    const int id = reinterpret_cast<Window*>(message.lParam)->Id();
    if (const auto found = childHandlers_.find(id); found != childHandlers_.end()) {
      const auto handler = found->second;
      handler(LOWORD(message.wParam));
      return message.result;
    }
  }
  if (const auto found = messageHandlers_.find(message.message);
      found != messageHandlers_.end()) {
    const auto handler = found->second;
    handler(message);
    return message.result;
  }
  DefaultProcessing(message);
  return message.result;
}

void Window::DefaultProcessing(Message& message) {
  switch (message.message) {
    case WM_PAINT: {
      PaintStruct paint;
      // The context lives until the end of this statement, so the paint ends right after Paint
      // returns.
      if (auto dc = BeginPaint(this, &paint)) Paint(*dc, paint.fErase, paint.rcPaint);
      break;
    }
    case WM_ERASEBKGND: {
      auto* dc = reinterpret_cast<DeviceContext*>(message.wParam);
      RECT client;
      GetClientRect(this, &client);
      dc->FillRect(client, &BackgroundBrush(this));
      message.result = 1;
      break;
    }
    case WM_CLOSE:
      if (CanClose()) Destroy();
      break;
    case WM_SYSCOMMAND:
      // The low four bits are masked off, as Windows keeps them for its own use: 0xF063 is handled
      // as 0xF060.
      switch (message.wParam & 0xFFF0) {
        // Goes through WM_CLOSE instead of Destroy, so a handler or CanClose can still keep the
        // window open.
        case SC_CLOSE: SendMessage(this, WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(this, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(this, SW_RESTORE); break;
        default: break;
      }
      break;
    case WM_SETCURSOR:
      // A child lets its parent choose first (a parent in context help
      // keeps the help cursor over its children).
      if (parent_ != nullptr && (attributes_.style & WS_CHILD) &&
          SendMessage(parent_, WM_SETCURSOR, message.wParam, message.lParam) != 0) {
        message.result = 1;
        break;
      }
      SetCursor(class_.cursor);
      break;
    case WM_SETTEXT:
      if (state_->top != nullptr) {
        state_->top->setWindowTitle(ToQString(reinterpret_cast<const char*>(message.lParam)));
        // A title can change every minute (the minimized clock).
        SettleXlibRequests();
      }
      message.result = 1;
      break;
    case WM_GETTEXT: {
      const std::string text =
          state_->top != nullptr ? ToAnsi(state_->top->windowTitle()) : std::string();
      auto* buffer = reinterpret_cast<char*>(message.lParam);
      const size_t room = message.wParam;
      if (room == 0 || buffer == nullptr) break;
      // One place is kept for the terminating zero: a title of 10 characters with room for 8
      // copies 7 and returns 7.
      const size_t length = std::min(text.size(), room - 1);
      std::copy_n(text.data(), length, buffer);
      buffer[length] = '\0';
      message.result = static_cast<LRESULT>(length);
      break;
    }
    default: break;
  }
}

Window* WindowFromWidget(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    const QVariant value = widget->property(kWindowProperty);
    // An unmarked widget, or one Unlink has cleared, is passed over and its parent is tried.
    if (value.isValid()) return reinterpret_cast<Window*>(value.value<quintptr>());
  }
  return nullptr;
}

const Brush& BackgroundBrush(const Window* window) {
  const Brush* brush = window->ClassAttr().background;
  return brush != nullptr ? *brush : *StockBrush(WHITE_BRUSH);
}

LRESULT SendMessage(Window* window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr || !window->IsCreated()) return 0;
  Message sent{message, wParam, lParam};
  return window->Dispatch(sent);
}

bool PostMessage(Window* window, std::uint32_t message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr || !window->IsCreated()) return false;
  // Qt takes ownership of the event and drops it if the bridge is deleted before delivery.
  QCoreApplication::postEvent(WindowAccess::Of(window).bridge.get(),
                              new PostedMessageEvent(Message{message, wParam, lParam}));
  return true;
}

void PostQuitMessage(int exitCode) { QCoreApplication::exit(exitCode); }

int RunMessageLoop() {
  // Otherwise Qt would end the loop by itself when the last visible window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  return QApplication::exec();
}

// Handlers run inside this call, so the caller must expect windows to have changed or been
// destroyed when it returns.
void DispatchPendingMessages() { QCoreApplication::processEvents(); }

}  // namespace platform
