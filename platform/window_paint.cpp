// The back buffer: invalid regions, WM_PAINT and device contexts of windows.
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "pictures_qt.h"
#include "window_state.h"

namespace platform {
namespace {

QRect ToQRect(const RECT& rect) {
  return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// QRect's right and bottom are inclusive, RECT's are exclusive: a 10 by 5 rectangle at the origin
// has right() 9 and becomes {0, 0, 10, 5}.
RECT ToRect(const QRect& rect) {
  return RECT{rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

// A minimized window without a class icon paints its icon.
bool PaintsIcon(Window* window) {
  return IsIconic(window) && window->ClassAttr().icon == nullptr;
}

void ShowIconChange(Window* window) {
  if (QWidget* top = window->TopWidget()) {
    top->setWindowIcon(IconOfImage(WindowAccess::Of(window).icon));
  }
}

// The context draws directly into an image held by the window's state, and its callback keeps the
// window pointer. It owns neither, so it must not outlive the window.
std::unique_ptr<DeviceContext> ContextOn(Window* window, bool icon) {
  Window::State& state = WindowAccess::Of(window);
  Surface surface;
  surface.image = icon ? &state.icon : &state.buffer;
  if (icon) {
    surface.changed = [window](const QRect&) { ShowIconChange(window); };
  } else {
    surface.changed = [window](const QRect& rect) { ShowBufferChange(window, rect); };
  }
  return std::make_unique<DeviceContext>(std::move(surface));
}

}  // namespace

void FitBackBuffer(Window* window) {
  Window::State& state = WindowAccess::Of(window);
  if (state.client == nullptr || !state.drawn) return;
  const int origin = window->ClientOrigin();
  // The border is taken off both sides: a 102 pixel wide widget with an origin of 1 gets a 100
  // pixel wide buffer.
  const QSize size = state.client->size() - QSize(2 * origin, 2 * origin);
  if (size == state.buffer.size()) return;
  // A widget smaller than its border would give a negative size, which is raised to 0 here.
  QImage buffer(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  buffer.fill(Qt::white);
  {
    QPainter painter(&buffer);
    const Brush& background = BackgroundBrush(window);
    if (background.style != BS_NULL) {
      painter.fillRect(buffer.rect(), QColor(GetRValue(background.color), GetGValue(background.color),
                                             GetBValue(background.color)));
    }
    if (!state.buffer.isNull()) painter.drawImage(0, 0, state.buffer);
  }
  const QRect kept(QPoint(0, 0), state.buffer.size());
  // The new buffer must be in place before the invalidation below, since InvalidateRect clips to
  // the current buffer and would cut the new strips away.
  state.buffer = std::move(buffer);
  // Growing from 100x50 to 120x60 exposes a 20x50 strip on the right and a 120x10 strip below.
  // Shrinking exposes nothing, so no repaint is asked for.
  const QRegion exposed = QRegion(state.buffer.rect()) - QRegion(kept);
  for (const QRect& rect : exposed) {
    const RECT area = ToRect(rect);
    InvalidateRect(window, &area, true);
  }
}

void ShowBufferChange(Window* window, const QRect& rect) {
  if (QWidget* client = window->Widget()) {
    const int origin = window->ClientOrigin();
    client->update(rect.translated(origin, origin));
  }
}

void InvalidateRect(Window* window, const RECT* rect, bool erase) {
  if (window == nullptr || !window->IsCreated()) return;
  Window::State& state = WindowAccess::Of(window);
  // Without a back buffer there is no region to collect; Qt is asked to repaint the widget.
  if (!state.drawn) {
    window->Widget()->update();
    return;
  }
  const QRect whole(QPoint(0, 0), state.buffer.size());
  state.invalid += rect != nullptr ? ToQRect(*rect) & whole : whole;
  // An erase request sticks until the next paint, even if later invalidations do not ask for one.
  state.erase = state.erase || erase;
  // Many invalidations share one queued request while their regions add up. Its low priority lets
  // normal events already waiting go first.
  if (!state.paintPosted) {
    state.paintPosted = true;
    QCoreApplication::postEvent(state.bridge.get(), new QEvent(kPaintRequestEvent),
                                Qt::LowEventPriority);
  }
}

void PaintIfInvalid(Window* window) {
  Window::State& state = WindowAccess::Of(window);
  if (!window->IsCreated() || state.invalid.isEmpty()) return;
  SendMessage(window, WM_PAINT);
  // A handler that never began a paint must not be asked again and again.
  if (window->IsCreated()) {
    state.invalid = QRegion();
    state.erase = false;
  }
}

void UpdateWindow(Window* window) {
  if (window == nullptr || !window->IsCreated()) return;
  // The program first draws into the buffer, then repaint() copies it to the screen. A request
  // still in the queue later finds an empty region and does nothing.
  PaintIfInvalid(window);
  // What changed reaches the screen now, not when the queue next runs: a
  // long operation shows its progress before it goes on.
  if (QWidget* widget = window->Widget(); widget != nullptr && widget->isVisible()) {
    widget->repaint();
  }
}

std::unique_ptr<DeviceContext> BeginPaint(Window* window, PaintStruct* paint) {
  if (window == nullptr || !window->IsCreated()) return nullptr;
  Window::State& state = WindowAccess::Of(window);
  const bool icon = PaintsIcon(window);
  // The icon is painted whole whatever part was invalid; otherwise the collected region is used.
  const QRegion region = icon ? QRegion(state.icon.rect()) : state.invalid;
  paint->rcPaint = ToRect(region.boundingRect());
  paint->fErase = state.erase;
  // Taking the region marks the window valid, so an UpdateWindow called during the paint does not
  // send WM_PAINT again.
  state.invalid = QRegion();
  state.erase = false;
  auto dc = ContextOn(window, icon);
  dc->SetClipRegion(region);
  // The clip region is already set, so erasing touches just the invalid part. The message carries
  // the context's address, valid during this call while dc owns it.
  if (paint->fErase) SendMessage(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.get()));
  return dc;
}

std::unique_ptr<DeviceContext> GetDC(Window* window) {
  // Needs a window with a back buffer. Unlike BeginPaint it sets no clip region and leaves the
  // invalid region alone.
  if (window == nullptr || !window->IsCreated() || !WindowAccess::Of(window).drawn) return nullptr;
  return ContextOn(window, false);
}

}  // namespace platform
