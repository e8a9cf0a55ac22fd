// A window that records the messages it handles, and helpers to let the
// queue run and to read pixels.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/window.h"

namespace platform {

class RecordingWindow : public Window {
 public:
  explicit RecordingWindow(Window* parent = nullptr) : Window(parent) {
    for (const std::uint32_t number :
         {WM_SIZE, WM_PAINT, WM_TIMER, WM_CLOSE, WM_DESTROY, WM_KEYDOWN, WM_LBUTTONDOWN,
          WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_MOUSEMOVE,
          WM_SYSCOMMAND, WM_ENTERIDLE}) {
      Handle(number, nullptr);
    }
  }

  // Handles `number` with `handler` (after recording it); without a
  // handler the message goes on to the default processing.
  void Handle(std::uint32_t number, std::function<void(Message&)> handler) {
    OnMessage(number, [this, number, handler](Message& message) {
      received.push_back(message);
      if (handler) {
        handler(message);
      } else {
        DefaultProcessing(message);
      }
    });
  }
  void Command(int id, std::function<void()> handler) { OnCommand(id, std::move(handler)); }
  void Child(int id, std::function<void(int)> handler) { OnChild(id, std::move(handler)); }

  int Count(std::uint32_t number) const {
    int n = 0;
    for (const Message& m : received) n += m.message == number;
    return n;
  }
  Message Last(std::uint32_t number) const {
    for (auto m = received.rbegin(); m != received.rend(); ++m) {
      if (m->message == number) return *m;
    }
    return Message{};
  }

  bool CanClose() override { return canClose; }
  void Paint(DeviceContext& dc, bool, const RECT&) override {
    if (paint) paint(dc);
  }

  std::vector<Message> received;
  std::vector<std::uint32_t> defaulted;
  bool canClose = true;
  std::function<void(DeviceContext&)> paint;

 protected:
  void DefaultProcessing(Message& message) override {
    if (message.message == WM_COMMAND) {
      defaulted.push_back(message.message);
      received.push_back(message);
    }
    Window::DefaultProcessing(message);
  }
};

// A double click as the window system delivers it: press, release,
// double click, release.
inline void DoubleClick(const Window& window, Qt::MouseButton button, QPoint client) {
  const int origin = window.ClientOrigin();
  QWidget* top = window.Widget()->window();
  const QPoint at = window.Widget()->mapTo(top, client + QPoint(origin, origin));
  QTest::mouseDClick(top->windowHandle(), button, Qt::NoModifier, at);
}

// Runs `act` on the widget `find` returns as soon as there is one (a
// modal dialog or an open menu), from inside the nested loop that shows it.
inline void WhenShown(std::function<QWidget*()> find, std::function<void(QWidget*)> act,
                      int triesLeft = 500) {
  QTimer::singleShot(10, [find, act, triesLeft] {
    if (QWidget* widget = find(); widget != nullptr && widget->isVisible()) {
      act(widget);
    } else if (triesLeft > 0) {
      WhenShown(find, act, triesLeft - 1);
    }
  });
}

inline QWidget* OpenMenu() { return QApplication::activePopupWidget(); }
inline QWidget* ModalWidget() { return QApplication::activeModalWidget(); }

// Lets every queued message and paint run.
inline void Settle() {
  for (int round = 0; round < 5; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

inline COLORREF ToColour(QRgb rgb) { return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)); }

// A pixel of the back buffer, in client coordinates.
inline COLORREF Pixel(const Window& window, int x, int y) {
  return ToColour(window.BackBuffer().pixel(x, y));
}

// A pixel of what the widget shows (children included), in client coordinates.
inline COLORREF ScreenPixel(const Window& window, int x, int y) {
  const int origin = window.ClientOrigin();
  return ToColour(window.Widget()->grab().toImage().pixel(x + origin, y + origin));
}

}  // namespace platform
