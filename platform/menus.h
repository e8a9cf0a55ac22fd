// Menus: items with command ids, separators, pop-ups, check marks and gray
// states, on Qt menus. Item texts are Windows ANSI with "&" before the
// mnemonic and "\t" before the key shown at the right.
//
// A window's system menu holds the standard items (Restore, Minimize,
// Close) and whatever the program appends; its commands reach the window
// as WM_SYSCOMMAND. The same menu can be shown from a menu-bar entry of
// the window, at a point (a right click) and from a tray icon.
//
// While one of the program's menus is open, F1 sends its owner
// WM_ENTERIDLE (MSGF_MENU) with VK_F1 down, and a WM_KEYDOWN posted to
// the owner goes to the open menu (VK_RETURN chooses the highlighted
// item), so that help on a menu item works as it did.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"

class QAction;
class QMenu;

namespace platform {

class Window;

inline constexpr std::uint32_t MF_STRING = 0x0000;
inline constexpr std::uint32_t MF_ENABLED = 0x0000;
inline constexpr std::uint32_t MF_GRAYED = 0x0001;
inline constexpr std::uint32_t MF_DISABLED = 0x0002;
inline constexpr std::uint32_t MF_UNCHECKED = 0x0000;
inline constexpr std::uint32_t MF_CHECKED = 0x0008;
inline constexpr std::uint32_t MF_POPUP = 0x0010;
inline constexpr std::uint32_t MF_BYCOMMAND = 0x0000;
inline constexpr std::uint32_t MF_BYPOSITION = 0x0400;
inline constexpr std::uint32_t MF_SEPARATOR = 0x0800;

inline constexpr std::uint32_t TPM_LEFTALIGN = 0x0000;
inline constexpr std::uint32_t TPM_LEFTBUTTON = 0x0000;
inline constexpr std::uint32_t TPM_RIGHTBUTTON = 0x0002;
inline constexpr std::uint32_t TPM_RETURNCMD = 0x0100;

class Menu {
 public:
  Menu();
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  QMenu* qmenu() const { return qmenu_.get(); }
  // The window its commands go to (a pop-up inside a menu asks its parent).
  Window* Owner() const;
  void SetOwner(Window* owner) { owner_ = owner; }
  bool IsSystemMenu() const { return system_; }

 private:
  friend struct MenuAccess;
  std::unique_ptr<QMenu> qmenu_;
  Window* owner_ = nullptr;
  Menu* parent_ = nullptr;
  bool system_ = false;
  std::vector<std::unique_ptr<Menu>> popups_;
};

std::unique_ptr<Menu> CreateMenu();
std::unique_ptr<Menu> CreatePopupMenu();

// Appends an item (MF_STRING, with MF_CHECKED, MF_GRAYED) or a separator.
bool AppendMenu(Menu* menu, std::uint32_t flags, int id, std::string_view text);
// Appends a pop-up (MF_POPUP), which `menu` then owns; returns it.
Menu* AppendMenu(Menu* menu, std::uint32_t flags, std::unique_ptr<Menu> popup,
                 std::string_view text);
// Changes the item's id, text, check mark and gray state at once.
bool ModifyMenu(Menu* menu, int item, std::uint32_t flags, int newId, std::string_view text);
// These return the previous state (MF_GRAYED / MF_CHECKED or 0), or -1
// when there is no such item. MF_BYCOMMAND looks into pop-ups as well.
int EnableMenuItem(Menu* menu, int item, std::uint32_t flags);
int CheckMenuItem(Menu* menu, int item, std::uint32_t flags);
int GetMenuState(Menu* menu, int item, std::uint32_t flags);
int GetMenuItemCount(Menu* menu);
int GetMenuItemID(Menu* menu, int position);  // -1 for a pop-up
std::string GetMenuString(Menu* menu, int item, std::uint32_t flags);

// Shows `menu` with its top-left corner at the screen point and waits.
// Returns the chosen command (0 for none) and, unless TPM_RETURNCMD, posts
// it to `owner` as WM_COMMAND.
int TrackPopupMenu(Menu* menu, std::uint32_t flags, int x, int y, Window* owner);

// The window's system menu, made on first use; `revert` puts back the
// standard items only.
Menu* GetSystemMenu(Window* window, bool revert = false);
// Shows the system menu at a screen point; its command goes to the window.
void ShowSystemMenu(Window* window, POINT screen);
// Gives a top-level window a menu bar whose entry `title` opens `menu`.
bool SetMenuBarEntry(Window* window, std::string_view title, Menu* menu);

// The menu holding the command `id` (`menu` or one of its pop-ups).
Menu* FindMenuWithCommand(Menu* menu, int id);

}  // namespace platform
