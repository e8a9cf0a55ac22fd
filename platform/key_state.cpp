/*
 * Keeps a picture of the keyboard and mouse buttons, built from the Qt events passing through the
 * application, and answers key queries from it. TrackKeyState installs an application-wide filter,
 * which writes two shared variables: a table of ordinary keys, and the modifiers and buttons of
 * the latest input event. GetKeyState reads them. TrackKeyState has to run after the application
 * object exists; until then the table stays empty.
 */
#include "key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <array>

#include "virtual_keys.h"

namespace platform {
namespace {

// Indexed by virtual-key code. The entries of Shift, Ctrl and Alt stay false, as GetKeyState
// answers those from the modifiers.
std::array<bool, 256> keyDown{};

// The modifiers and buttons of the input event delivered last.
struct InputState {
  Qt::KeyboardModifiers modifiers;
  Qt::MouseButtons buttons;
  // Set by each input event and cleared by a deactivation. While it is false, GetKeyState asks Qt
  // for the modifiers and buttons instead.
  bool valid = false;
};
InputState current;

bool IsModifier(int vk) { return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU; }

int VirtualKeyOfQtKey(int key) {
  // Both numberings run in step here: F5 is Key_F1 + 4 and becomes VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  // Qt numbers letters and digits by their ASCII codes, as the virtual keys do, so A is 0x41 in
  // both.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab, though it is the same key.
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

// Follows the input events. Shift, Ctrl, Alt and the mouse buttons are
// taken from the event being delivered (Qt's own modifiers and buttons), so
// they can never stick; the other keys are remembered from their presses
// and forgotten whenever the program loses the keyboard, since their
// releases then go to some other program.
class KeyStateTracker final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key without a code gives 0 and must not mark entry 0. The entry is assigned, not
        // counted, so seeing one press at several objects does no harm.
        if (const int vk = VirtualKeyOf(*key); vk != 0 && !IsModifier(vk)) {
          keyDown[static_cast<size_t>(vk)] = event->type() == QEvent::KeyPress;
        }
        // A key event carries no mouse buttons, so Qt is asked for them.
        current = {key->modifiers(), QGuiApplication::mouseButtons(), true};
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel: {
        const auto* input = static_cast<QSinglePointEvent*>(event);
        current = {input->modifiers(), input->buttons(), true};
        break;
      }
      case QEvent::ApplicationDeactivate:
      case QEvent::WindowDeactivate:
        keyDown.fill(false);
        current = {};
        break;
      default: break;
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(object, event);
  }
};

}  // namespace

std::int16_t GetKeyState(int virtualKey) {
  // As a signed 16-bit number 0x8000 is -32768, so a caller can test for a value below 0.
  constexpr auto kDown = static_cast<std::int16_t>(0x8000);
  // Codes outside 0 to 255 would index past the table; they read as not down.
  if (virtualKey < 0 || virtualKey >= static_cast<int>(keyDown.size())) return 0;
  // Outside any input event, the window system is asked.
  const Qt::KeyboardModifiers modifiers =
      current.valid ? current.modifiers : QGuiApplication::queryKeyboardModifiers();
  const Qt::MouseButtons buttons = current.valid ? current.buttons : QGuiApplication::mouseButtons();
  switch (virtualKey) {
    case VK_SHIFT: return modifiers & Qt::ShiftModifier ? kDown : 0;
    case VK_CONTROL: return modifiers & Qt::ControlModifier ? kDown : 0;
    case VK_MENU: return modifiers & Qt::AltModifier ? kDown : 0;
    case VK_LBUTTON: return buttons & Qt::LeftButton ? kDown : 0;
    case VK_RBUTTON: return buttons & Qt::RightButton ? kDown : 0;
    case VK_MBUTTON: return buttons & Qt::MiddleButton ? kDown : 0;
    default: return keyDown[static_cast<size_t>(virtualKey)] ? kDown : 0;
  }
}

int VirtualKeyOf(const QKeyEvent& event) { return VirtualKeyOfQtKey(event.key()); }

void TrackKeyState() {
  static KeyStateTracker* tracker = nullptr;
  // Without an application the call leaves tracker null, so a later call can still install the
  // filter.
  if (tracker != nullptr || QCoreApplication::instance() == nullptr) return;
  tracker = new KeyStateTracker;
  tracker->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(tracker);
}

}  // namespace platform
