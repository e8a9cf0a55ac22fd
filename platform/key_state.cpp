#include "key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>

#include "virtual_keys.h"

namespace platform {
namespace {

std::array<bool, 256> keyDown{};

int VirtualKeyOfQtKey(int key) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    default: return 0;
  }
}

// Watches every input event before it is delivered.
class KeyStateTracker final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const int vk = VirtualKeyOf(*key); vk != 0) keyDown[vk] = event->type() == QEvent::KeyPress;
        Note(key->modifiers());
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        keyDown[VK_LBUTTON] = mouse->buttons() & Qt::LeftButton;
        keyDown[VK_RBUTTON] = mouse->buttons() & Qt::RightButton;
        keyDown[VK_MBUTTON] = mouse->buttons() & Qt::MiddleButton;
        Note(mouse->modifiers());
        break;
      }
      default: break;
    }
    return QObject::eventFilter(object, event);
  }

 private:
  static void Note(Qt::KeyboardModifiers modifiers) {
    keyDown[VK_SHIFT] = modifiers & Qt::ShiftModifier;
    keyDown[VK_CONTROL] = modifiers & Qt::ControlModifier;
    keyDown[VK_MENU] = modifiers & Qt::AltModifier;
  }
};

}  // namespace

std::int16_t GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= static_cast<int>(keyDown.size())) return 0;
  return keyDown[static_cast<size_t>(virtualKey)] ? static_cast<std::int16_t>(0x8000) : 0;
}

int VirtualKeyOf(const QKeyEvent& event) { return VirtualKeyOfQtKey(event.key()); }

void TrackKeyState() {
  static KeyStateTracker* tracker = nullptr;
  if (tracker != nullptr || QCoreApplication::instance() == nullptr) return;
  tracker = new KeyStateTracker;
  tracker->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(tracker);
}

}  // namespace platform
