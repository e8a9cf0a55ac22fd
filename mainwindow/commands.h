// The main window's command numbers, its extended system menu and the
// function-key accelerators, as data: every way of giving a command ends in
// one of these numbers.
#pragma once

#include <span>

namespace mainwindow {

// Two separate number spaces: command ids (what the toolbar and the
// window's WM_COMMAND carry, the keys of the command table) and system-menu
// item ids (what WM_SYSCOMMAND carries). The same number may mean different
// things in the two (206 is the Position on Earth command and the About
// item); CommandOfMenuItem is the one bridge from an item to its command.

// Toolbar and dispatch commands.
enum Command : int {
  kCmdHelpIndex = 198,
  kCmdMoonPhases = 202,
  kCmdEvents = 203,
  kCmdOnThisDay = 204,
  kCmdReports = 205,
  // The displayed year as an iCalendar file: the next free number after
  // the reports' (206 is taken), as its menu item follows theirs.
  kCmdSaveCalendar = 207,
  // The count between two dates typed in a box, for the keyboard: the next
  // free number.
  kCmdDaysBetweenDates = 208,
  kCmdPositionOnEarth = 206,
  kCmdAstroData = 300,
  kCmdWorldZones = 301,
  kCmdSystemInfo = 302,
  kCmdPreferences = 303,
  kCmdContextHelp = 307,
  kCmdFirstRecentPlace = 2000,  // 2000..2004: recent places 1..5
  kCmdLastRecentPlace = 2004,
};

// System-menu item ids.
enum MenuItem : int {
  kItemSeparator197 = 197,
  kItemRestartComputer = 198,
  kItemSeparator199 = 199,
  kItemHelp = 200,
  kItemSeparator201 = 201,
  kItemMoonPhases = 202,
  kItemEvents = 203,
  kItemOnThisDay = 204,
  kItemSeparator205 = 205,
  kItemAbout = 206,
  kItemSeparator207 = 207,
  kItemLogOut = 208,
  kItemSaveReports = 300,
  kItemWorldZones = 301,
  kItemPreferences = 302,
  kItemPositionOnEarth = 303,
  kItemSystemInfo = 304,
  // Shown right after "Save reports" but numbered after the pop-up's last
  // item, so the F6..F10 items keep their numbers; no function key.
  kItemSaveCalendar = 305,
  // After "System info", numbered as the next free item; no function key.
  kItemDaysBetweenDates = 306,
  kItemSeparator297 = 297,
  kItemAlwaysOnTop = 298,
  kItemArrangeWindows = 299,
  kItemAstroData = 777,
};

struct MenuEntry {
  int id;            // 0 for the "Options" pop-up
  const char* text;  // nullptr for a separator
  int helpTopic;     // 0: none
};

// The items appended to the system menu, in order; the pop-up's items
// follow separately.
std::span<const MenuEntry> SystemMenuEntries();
std::span<const MenuEntry> OptionsMenuEntries();

// The unchecked texts a companion window's closing puts back.
inline constexpr const char* kMoonPhasesItemText = "&Moon phases...\tF2";
inline constexpr const char* kEventsItemText = "&Events...\tF3";

// F1..F12 give these system-menu items.
inline constexpr int kAcceleratorItems[12] = {200, 202, 203, 204, 777, 300,
                                              301, 302, 303, 304, 298, 299};

// The command a system-menu item runs (0 for items handled in place:
// about, always on top, arrange, exit and restart).
int CommandOfMenuItem(int item);
// The help topic of a system-menu item (0 when it has none).
int HelpTopicOfMenuItem(int item);
// The help topic of a command is in its line of the command table
// (mainwindow/command_table.h).

}  // namespace mainwindow
