/*
 * Shows one last message box and ends the process, while an application-wide event filter holds
 * back painting and timers elsewhere.
 */
#include "fatal_error_box.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <atomic>
#include <cstdlib>

#include "message_box.h"

namespace platform {

namespace {

// Lets only the open box and its own parts have paints and timers.
class OnlyTheBox final : public QObject {
 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Paint:
      case QEvent::UpdateRequest:
      case QEvent::UpdateLater:
      case QEvent::Timer:
        // Returning true swallows the event, so it never reaches its target. Until a modal widget
        // is active, this holds for every target.
        return !BelongsToTheBox(target);
      default:
        return false;
    }
  }

 private:
  static bool BelongsToTheBox(QObject* target) {
    const QWidget* box = QApplication::activeModalWidget();
    for (QObject* object = target; object != nullptr; object = object->parent()) {
      if (box != nullptr && object == box) return true;
    }
    return false;
  }
};

std::atomic<bool> shown{false};

}  // namespace

void ShowFatalErrorAndExit(int code, std::string_view message, std::string_view caption) {
  // The exchange sets the flag and reads its old value in one step, so only the first caller gets
  // past.
  if (shown.exchange(true)) std::_Exit(code);
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->installEventFilter(new OnlyTheBox);
  }
  MessageBox(nullptr, message, caption, MB_ICONSTOP);
  // _Exit runs no static destructors or atexit handlers.
  std::_Exit(code);
}

}  // namespace platform
