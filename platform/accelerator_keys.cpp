/*
 * Turns key presses into menu commands for one target window. A single event filter on the
 * application sees a press before the widgets do and looks it up with TranslateAccelerator; a
 * match is sent to the target and the key goes no further. InstallAccelerators makes the filter
 * once and afterwards just swaps its table and target.
 */
#include "accelerator_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "key_state.h"
#include "menus.h"
#include "window.h"

namespace platform {
namespace {

class AcceleratorFilter final : public QObject {
 public:
  AcceleratorTable table;
  Window* target = nullptr;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || target == nullptr) return false;
    // A modal dialog or an open menu keeps its keys.
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return TranslateAccelerator(target, table, VirtualKeyOf(*key),
                                modifiers.testFlag(Qt::ShiftModifier),
                                modifiers.testFlag(Qt::ControlModifier),
                                modifiers.testFlag(Qt::AltModifier)) ||
           QObject::eventFilter(object, event);
  }
};

AcceleratorFilter* filter = nullptr;

}  // namespace

void InstallAccelerators(const AcceleratorTable* table, Window* target) {
  if (filter == nullptr) {
    filter = new AcceleratorFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
  // The table is copied, so the caller's need not stay alive; a null table also clears the target,
  // which switches the filter off.
  filter->table = table != nullptr ? *table : AcceleratorTable{};
  filter->target = table != nullptr ? target : nullptr;
}

Window* AcceleratorTarget() { return filter != nullptr ? filter->target : nullptr; }

bool TranslateAccelerator(Window* target, const AcceleratorTable& table, int virtualKey,
                          bool shift, bool control, bool alt) {
  if (target == nullptr || !target->IsCreated() || virtualKey == 0) return false;
  for (const Accelerator& entry : table) {
    // All three modifiers must agree: Ctrl+Shift+F does not set off an entry for Ctrl+F. The first
    // match wins.
    if (entry.key != virtualKey || entry.shift != shift || entry.control != control ||
        entry.alt != alt) {
      continue;
    }
    // A command found in the target's system menu goes out as WM_SYSCOMMAND, as if picked there.
    if (FindMenuWithCommand(GetSystemMenu(target), entry.command) != nullptr) {
      SendMessage(target, WM_SYSCOMMAND, static_cast<WPARAM>(entry.command));
    } else {
      SendMessage(target, WM_COMMAND, MAKEWPARAM(entry.command, kAcceleratorCode));
    }
    return true;
  }
  return false;
}

}  // namespace platform
