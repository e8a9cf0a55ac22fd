/*
 * Gives QMenu the shape of the Win32 menu calls. Each item is a QAction that carries its command
 * id as data and its check mark as a property, and each QMenu carries a pointer back to its Menu,
 * which the event filters and key forwarding use. The calls that query or change one item go
 * through FindItem. A menu owns its pop-ups, and a pop-up finds its owner window by walking up its
 * parents. Choices travel two ways: TrackPopupMenu posts WM_COMMAND once the menu has closed,
 * while a system menu sends WM_SYSCOMMAND from its triggered signal.
 */
#include "menus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>

#include "fixed_colours.h"
#include "qt_text.h"
#include "virtual_keys.h"
#include "window_state.h"

namespace platform {

// Menu's friend, through which the free functions here reach its private fields. It returns
// references, so a caller can assign through them.
struct MenuAccess {
  static Menu*& Parent(Menu* menu) { return menu->parent_; }
  static bool& System(Menu* menu) { return menu->system_; }
  static std::vector<std::unique_ptr<Menu>>& Popups(Menu* menu) { return menu->popups_; }
};

namespace {

constexpr const char* kMenuProperty = "zodiax.menu";
// The mark as the program set it, kept apart from QAction's own checked state, which Qt flips when
// the item is chosen.
constexpr const char* kCheckedProperty = "zodiax.checked";
// Id of an entry that opens a pop-up. GetMenuItemID passes it on as its -1, and the system menu's
// handler drops it because it is not above 0.
constexpr int kPopupId = -1;

// Gives nullptr for a null object or one without the property, such as a pop-up that is no Menu.
// The pointer holds because each Menu owns the QMenu that carries it.
Menu* MenuOf(const QObject* qmenu) {
  const QVariant value = qmenu != nullptr ? qmenu->property(kMenuProperty) : QVariant();
  return value.isValid() ? reinterpret_cast<Menu*>(value.value<quintptr>()) : nullptr;
}

// F1 in an open menu asks the owner for help, as the menu loop's idle
// message did.
class MenuHelpKey final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    Menu* menu = MenuOf(object);
    Window* owner = menu != nullptr ? menu->Owner() : nullptr;
    if (owner == nullptr) return false;
    // Sent, not posted, so that the owner handles it while the F1 press is still the current input
    // event and GetKeyState can report the key as down.
    SendMessage(owner, WM_ENTERIDLE, MSGF_MENU, 0);
    return true;
  }
};

MenuHelpKey& HelpKeyFilter() {
  // Never deleted, so it outlives the menus it is installed on, even those destroyed at program
  // exit.
  static MenuHelpKey* filter = new MenuHelpKey;
  return *filter;
}

// A menu acts only on keys pressed while it is open: the repeats of a key
// that was already down when it opened (its release went elsewhere, or has
// not come yet) would otherwise choose an item at once.
class StaleKeyFilter final : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show: pressedWhileOpen_[object].clear(); return false;
      case QEvent::Hide: pressedWhileOpen_.erase(object); return false;
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto& pressed = pressedWhileOpen_[object];
        // Enter held down since before the menu opened arrives only as repeats with no press on
        // record, and is swallowed. A fresh press is not a repeat, so it is recorded and goes
        // through.
        if (key->isAutoRepeat() && !pressed.contains(key->key())) return true;
        pressed.insert(key->key());
        return false;
      }
      case QEvent::KeyRelease:
        pressedWhileOpen_[object].erase(static_cast<QKeyEvent*>(event)->key());
        return false;
      default: return false;
    }
  }

 private:
  // Keyed by menu, since one filter serves them all. Show starts a menu with an empty set and Hide
  // drops its entry.
  std::map<QObject*, std::set<int>> pressedWhileOpen_;
};

StaleKeyFilter& StaleKeys() {
  static StaleKeyFilter* filter = new StaleKeyFilter;
  return *filter;
}

// A found item with the menu that directly holds it, which may be a pop-up of the one searched. A
// null action means not found.
struct Item {
  Menu* menu = nullptr;
  QAction* action = nullptr;
};

int IdOf(const QAction* action) { return action->data().isValid() ? action->data().toInt() : 0; }

// By position, only this menu is searched, and separators and pop-up entries count. By command,
// the menu's own items come before its pop-ups, depth first, and the first of duplicate ids wins.
// Entries that open a pop-up are skipped, but separators are not: id 0 finds a separator appended
// with id 0.
Item FindItem(Menu* menu, int item, std::uint32_t flags) {
  if (menu == nullptr) return {};
  const QList<QAction*> actions = menu->qmenu()->actions();
  if (flags & MF_BYPOSITION) {
    if (item < 0 || item >= actions.size()) return {};
    return {menu, actions[item]};
  }
  for (QAction* action : actions) {
    if (action->menu() == nullptr && IdOf(action) == item) return {menu, action};
  }
  for (const auto& popup : MenuAccess::Popups(menu)) {
    if (const Item found = FindItem(popup.get(), item, flags); found.action != nullptr) return found;
  }
  return {};
}

bool IsChecked(const QAction* action) { return action->property(kCheckedProperty).toBool(); }

// Only a marked item is checkable, so choosing an unmarked one cannot put a mark on it. The
// property is the record that NewItem's handler restores from after Qt has toggled a marked item.
void SetChecked(QAction* action, bool checked) {
  action->setProperty(kCheckedProperty, checked);
  action->setCheckable(checked);
  action->setChecked(checked);
}

// MF_ENABLED and MF_UNCHECKED are 0, so flags that leave out gray or checked actively clear that
// state.
void ApplyFlags(QAction* action, std::uint32_t flags) {
  action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  SetChecked(action, (flags & MF_CHECKED) != 0);
}

QAction* NewItem(Menu* menu, std::uint32_t flags, int id, std::string_view text) {
  QAction* action = flags & MF_SEPARATOR ? menu->qmenu()->addSeparator()
                                         : menu->qmenu()->addAction(ToQString(text));
  action->setData(id);
  ApplyFlags(action, flags);
  // Choosing a checked item must not toggle it: the program sets marks.
  QObject::connect(action, &QAction::triggered, action,
                   [action] { action->setChecked(IsChecked(action)); });
  return action;
}

Menu* TopMenu(Menu* menu) {
  while (MenuAccess::Parent(menu) != nullptr) menu = MenuAccess::Parent(menu);
  return menu;
}

void AddStandardItems(Menu* menu, Window* window) {
  AppendMenu(menu, MF_STRING, static_cast<int>(SC_RESTORE), "&Restore");
  if (window->Attr().style & WS_MINIMIZEBOX) {
    AppendMenu(menu, MF_STRING, static_cast<int>(SC_MINIMIZE), "Mi&nimize");
  }
  AppendMenu(menu, MF_SEPARATOR, 0, {});
  AppendMenu(menu, MF_STRING, static_cast<int>(SC_CLOSE), "&Close\tAlt+F4");
}

}  // namespace

Menu::Menu() : qmenu_(std::make_unique<QMenu>()) {
  KeepFixedColours(qmenu_.get());
  qmenu_->setProperty(kMenuProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  qmenu_->installEventFilter(&HelpKeyFilter());
  // Qt runs the filter installed last first, so a stale F1 repeat is swallowed here before
  // HelpKeyFilter could ask for help.
  qmenu_->installEventFilter(&StaleKeys());
}

Menu::~Menu() = default;

// The nearest owner wins: one set on a pop-up itself hides those of its parents.
Window* Menu::Owner() const {
  for (const Menu* menu = this; menu != nullptr; menu = menu->parent_) {
    if (menu->owner_ != nullptr) return menu->owner_;
  }
  return nullptr;
}

// Makes the same object as CreatePopupMenu; a menu bar comes into being only in SetMenuBarEntry.
std::unique_ptr<Menu> CreateMenu() { return std::make_unique<Menu>(); }

std::unique_ptr<Menu> CreatePopupMenu() { return std::make_unique<Menu>(); }

bool AppendMenu(Menu* menu, std::uint32_t flags, int id, std::string_view text) {
  // MF_POPUP is refused because this overload has only an id and no pop-up to attach.
  if (menu == nullptr || (flags & MF_POPUP)) return false;
  NewItem(menu, flags, id, text);
  return true;
}

Menu* AppendMenu(Menu* menu, std::uint32_t flags, std::unique_ptr<Menu> popup,
                 std::string_view text) {
  if (menu == nullptr || popup == nullptr) return nullptr;
  Menu* added = popup.get();
  MenuAccess::Parent(added) = menu;
  added->qmenu()->setTitle(ToQString(text));
  QAction* action = menu->qmenu()->addMenu(added->qmenu());
  action->setData(kPopupId);
  action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  // QMenu::addMenu takes no ownership, so the pop-up must be stored here to stay alive. `added`
  // was taken before the move and stays valid, as the Menu itself does not move.
  MenuAccess::Popups(menu).push_back(std::move(popup));
  return added;
}

bool ModifyMenu(Menu* menu, int item, std::uint32_t flags, int newId, std::string_view text) {
  const Item found = FindItem(menu, item, flags);
  if (found.action == nullptr) return false;
  if (flags & MF_SEPARATOR) {
    found.action->setSeparator(true);
  } else {
    found.action->setSeparator(false);
    found.action->setText(ToQString(text));
  }
  // From here on the item answers to newId, so later lookups by command must use that.
  found.action->setData(newId);
  ApplyFlags(found.action, flags);
  return true;
}

// A gray, checked item gives 0x0001 | 0x0008 = 0x0009. An item set with MF_DISABLED also reads as
// MF_GRAYED, since QAction has one enabled state. 0 is a plain enabled item, which is why a
// missing one needs -1.
int GetMenuState(Menu* menu, int item, std::uint32_t flags) {
  const Item found = FindItem(menu, item, flags);
  if (found.action == nullptr) return -1;
  int state = 0;
  if (!found.action->isEnabled()) state |= static_cast<int>(MF_GRAYED);
  if (IsChecked(found.action)) state |= static_cast<int>(MF_CHECKED);
  if (found.action->isSeparator()) state |= static_cast<int>(MF_SEPARATOR);
  if (found.action->menu() != nullptr) state |= static_cast<int>(MF_POPUP);
  return state;
}

int EnableMenuItem(Menu* menu, int item, std::uint32_t flags) {
  const Item found = FindItem(menu, item, flags);
  if (found.action == nullptr) return -1;
  const int previous = found.action->isEnabled() ? 0 : static_cast<int>(MF_GRAYED);
  found.action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
  return previous;
}

int CheckMenuItem(Menu* menu, int item, std::uint32_t flags) {
  const Item found = FindItem(menu, item, flags);
  if (found.action == nullptr) return -1;
  const int previous = IsChecked(found.action) ? static_cast<int>(MF_CHECKED) : 0;
  SetChecked(found.action, (flags & MF_CHECKED) != 0);
  return previous;
}

int GetMenuItemCount(Menu* menu) {
  return menu == nullptr ? -1 : static_cast<int>(menu->qmenu()->actions().size());
}

int GetMenuItemID(Menu* menu, int position) {
  const Item found = FindItem(menu, position, MF_BYPOSITION);
  return found.action == nullptr ? -1 : IdOf(found.action);
}

// The text comes back as stored, with its "&" and "\t". A missing item and an item without text
// both give an empty string.
std::string GetMenuString(Menu* menu, int item, std::uint32_t flags) {
  const Item found = FindItem(menu, item, flags);
  return found.action == nullptr ? std::string() : ToAnsi(found.action->text());
}

Menu* FindMenuWithCommand(Menu* menu, int id) {
  return FindItem(menu, id, MF_BYCOMMAND).menu;
}

int TrackPopupMenu(Menu* menu, std::uint32_t flags, int x, int y, Window* owner) {
  // A pop-up without items is not shown: an empty menu would still take
  // the pointer and swallow the next click.
  if (menu == nullptr || menu->qmenu()->actions().isEmpty()) return 0;
  Menu* top = TopMenu(menu);
  Window* previousOwner = top->Owner();
  // Set on the topmost menu because Owner() walks upwards: F1 pressed in any pop-up without an
  // owner of its own then reaches this window while exec() waits.
  top->SetOwner(owner);
  QAction* chosen = menu->qmenu()->exec(QPoint(x, y));
  // A menu that had no owner before keeps this one.
  top->SetOwner(previousOwner != nullptr ? previousOwner : owner);
  const int id = chosen != nullptr ? IdOf(chosen) : 0;
  // A system menu has already sent its command from the triggered signal during exec(), so posting
  // here would deliver the choice a second time. With flags 0, choosing item 5 of another menu
  // posts WM_COMMAND with 5 and also returns 5.
  if (id != 0 && (flags & TPM_RETURNCMD) == 0 && !top->IsSystemMenu()) {
    PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
  }
  return id;
}

// With `revert` the old Menu is destroyed along with the items and pop-ups appended to it, so
// pointers from earlier calls must be fetched anew. Only its title is carried over.
Menu* GetSystemMenu(Window* window, bool revert) {
  if (window == nullptr) return nullptr;
  auto& systemMenu = WindowAccess::Of(window).systemMenu;
  if (systemMenu != nullptr && !revert) return systemMenu.get();
  const QString title = systemMenu != nullptr ? systemMenu->qmenu()->title() : QString();
  systemMenu = std::make_unique<Menu>();
  Menu* menu = systemMenu.get();
  MenuAccess::System(menu) = true;
  menu->SetOwner(window);
  menu->qmenu()->setTitle(title);
  AddStandardItems(menu, window);
  // Set afresh at each opening, as the window may have changed since: minimized, it offers Restore
  // and grays Minimize, otherwise the reverse. Without WS_MINIMIZEBOX there is no Minimize item
  // and that call changes nothing.
  QObject::connect(menu->qmenu(), &QMenu::aboutToShow, menu->qmenu(), [menu] {
    Window* owner = menu->Owner();
    const bool iconic = IsIconic(owner);
    EnableMenuItem(menu, static_cast<int>(SC_RESTORE), iconic ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(menu, static_cast<int>(SC_MINIMIZE), iconic ? MF_GRAYED : MF_ENABLED);
  });
  QObject::connect(menu->qmenu(), &QMenu::triggered, menu->qmenu(), [menu](QAction* action) {
    const int id = IdOf(action);
    // Ids of 0 and below are no commands. The signal fires however the menu was opened, so the bar
    // entry and ShowSystemMenu need no dispatch of their own.
    if (id > 0) SendMessage(menu->Owner(), WM_SYSCOMMAND, static_cast<WPARAM>(id), 0);
  });
  return menu;
}

void ShowSystemMenu(Window* window, POINT screen) {
  if (Menu* menu = GetSystemMenu(window)) menu->qmenu()->exec(QPoint(screen.x, screen.y));
}

bool SetMenuBarEntry(Window* window, std::string_view title, Menu* menu) {
  if (window == nullptr || !window->IsCreated() || menu == nullptr) return false;
  QWidget* top = window->TopWidget();
  // The bar is placed through the top-level widget's layout, so a window whose own widget is the
  // top level, or one without a layout, cannot have it.
  if (top == window->Widget() || top->layout() == nullptr) return false;
  // Further entries join the bar made by the first call. Only direct children are searched, so a
  // menu bar deeper in the window is not taken for it.
  auto* bar = top->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (bar == nullptr) {
    bar = new QMenuBar(top);
    bar->setNativeMenuBar(false);
    top->layout()->setMenuBar(bar);
  }
  if (menu->Owner() == nullptr) menu->SetOwner(window);
  menu->qmenu()->setTitle(ToQString(title));
  // The bar does not own the menu; whoever holds it must keep it alive.
  bar->addMenu(menu->qmenu());
  return true;
}

// False means that no Menu is open or the key is not one of these six, and nothing was sent.
bool ForwardKeyToOpenMenu(int virtualKey) {
  QWidget* popup = QApplication::activePopupWidget();
  if (MenuOf(popup) == nullptr) return false;
  int key = 0;
  switch (virtualKey) {
    case VK_RETURN: key = Qt::Key_Return; break;
    case VK_ESCAPE: key = Qt::Key_Escape; break;
    case VK_UP: key = Qt::Key_Up; break;
    case VK_DOWN: key = Qt::Key_Down; break;
    case VK_LEFT: key = Qt::Key_Left; break;
    case VK_RIGHT: key = Qt::Key_Right; break;
    default: return false;
  }
  // Made without the auto-repeat mark, so StaleKeyFilter lets it through. sendEvent delivers it at
  // once, so Return has chosen the item before this function returns.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(popup, &press);
  return true;
}

}  // namespace platform
