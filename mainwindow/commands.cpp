/*
 * Keeps the two menus as constant tables and answers two questions about an item id: which command
 * it gives and which help topic it has. The spans handed out point into these static arrays, so
 * they stay valid for the whole run. The topic is read from the tables but the command from a
 * switch, so a new item that gives a command needs both a row and a case.
 */
#include "mainwindow/commands.h"

namespace mainwindow {

namespace {

constexpr MenuEntry kSystemMenu[] = {
    {kItemSeparator197, nullptr, 0},
    {0, "Options", 0},
    {kItemSeparator197, nullptr, 0},
    {kItemRestartComputer, "&Restart Computer...", 1013},
    {kItemSeparator199, nullptr, 0},
    {kItemHelp, "&Help...\tF1", 1001},
    {kItemSeparator201, nullptr, 0},
    {kItemMoonPhases, "&Moon phases...\tF2", 1002},
    {kItemEvents, "&Events...\tF3", 1003},
    {kItemOnThisDay, "&On this day...\tF4", 1004},
    {kItemAstroData, "Astro &data...    \tF5", 1018},
    {kItemSeparator205, nullptr, 0},
    {kItemAbout, "&About...", 1017},
    {kItemSeparator207, nullptr, 0},
    {kItemLogOut, "&Log Out...", 1015},
};

constexpr MenuEntry kOptionsMenu[] = {
    {kItemSaveReports, "&Save reports...\tF6", 1005},
    {kItemSaveCalendar, "Save as &calendar file...", 1005},
    {kItemWorldZones, "World time &zones...\tF7", 1007},
    {kItemPreferences, "P&references...\tF8", 1008},
    {kItemPositionOnEarth, "Position on &Earth...\tF9", 1009},
    {kItemSystemInfo, "System in&fo...\tF10", 1010},
    {kItemDaysBetweenDates, "&Days between dates\x85", 1016},
    {kItemSeparator297, nullptr, 0},
    {kItemAlwaysOnTop, "Always on top\tF11", 1012},
    {kItemArrangeWindows, "Arrange windows\tF12", 1006},
};

}  // namespace

std::span<const MenuEntry> SystemMenuEntries() { return kSystemMenu; }
std::span<const MenuEntry> OptionsMenuEntries() { return kOptionsMenu; }

// An item id must not be used as a command unmapped: item 302 is Preferences, while command 302 is
// System info.
int CommandOfMenuItem(int item) {
  switch (item) {
    case kItemHelp: return kCmdHelpIndex;
    case kItemMoonPhases: return kCmdMoonPhases;
    case kItemEvents: return kCmdEvents;
    case kItemOnThisDay: return kCmdOnThisDay;
    case kItemAstroData: return kCmdAstroData;
    case kItemSaveReports: return kCmdReports;
    case kItemSaveCalendar: return kCmdSaveCalendar;
    case kItemWorldZones: return kCmdWorldZones;
    case kItemPreferences: return kCmdPreferences;
    case kItemPositionOnEarth: return kCmdPositionOnEarth;
    case kItemSystemInfo: return kCmdSystemInfo;
    case kItemDaysBetweenDates: return kCmdDaysBetweenDates;
    default: return 0;
  }
}

int HelpTopicOfMenuItem(int item) {
  // Separators carry no text and are passed over, so their ids fall through to 0, as unknown ids
  // do.
  for (const MenuEntry& e : kSystemMenu) {
    if (e.id == item && e.text != nullptr) return e.helpTopic;
  }
  for (const MenuEntry& e : kOptionsMenu) {
    if (e.id == item && e.text != nullptr) return e.helpTopic;
  }
  return 0;
}

}  // namespace mainwindow
