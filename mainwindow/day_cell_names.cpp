/*
 * Puts a day cell and a toolbar button into words. A day's name is joined from its weekday, date,
 * phase and event, while a button's label is worked out from the menu entries at each call, so a
 * changed menu text changes the label and the tip with it.
 */
#include "mainwindow/day_cell_names.h"

#include "calendar/date_names.h"
#include "mainwindow/commands.h"

namespace mainwindow {

namespace {

// A menu item's text without its mnemonic marks, its key and the dots that
// say it opens a box: "Astro &data...    \tF5" gives "Astro data" and "F5".
CommandLabel LabelOfItemText(std::string_view text) {
  CommandLabel label;
  const std::size_t tab = text.find('\t');
  if (tab != std::string_view::npos) label.Key = std::string(text.substr(tab + 1));
  // Without a tab, `tab` is npos and the substr takes the whole text; the key then stays empty.
  for (const char c : text.substr(0, tab)) {
    if (c != '&') label.Name += c;
  }
  // Trims from the end only, so dots and spaces inside the name stay: "Astro data...    " loses
  // four spaces, then three dots, and stops at the "a".
  while (!label.Name.empty() && (label.Name.back() == '.' || label.Name.back() == ' ' ||
                                 label.Name.back() == '\x85')) {
    label.Name.pop_back();
  }
  return label;
}

}  // namespace

std::string PhaseName(int phaseKind) {
  static constexpr const char* kNames[] = {"new moon", "first quarter", "full moon",
                                           "last quarter"};
  return phaseKind >= 0 && phaseKind < 4 ? kNames[phaseKind] : "";
}

std::string DayCellName(const calendar::CalendarDate& date, int weekdayFromMonday, int phaseKind,
                        std::string_view event) {
  std::string name = calendar::WeekdayName(weekdayFromMonday) + " " + std::to_string(date.Day) +
                     " " + calendar::MonthName(date.Month) + " " + std::to_string(date.Year);
  // A phase code outside 0 to 3 gives empty text, and its comma is left out too.
  if (const std::string phase = PhaseName(phaseKind); !phase.empty()) name += ", " + phase;
  if (!event.empty()) name += ", " + std::string(event);
  return name;
}

CommandLabel ToolbarCommandLabel(int command) {
  if (command == kCmdContextHelp) return {"Context help", "Shift+F1"};
  // The system menu is searched first, so its text wins when both menus hold the command. A
  // command found in neither gives an empty label and so an empty tip.
  for (const auto entries : {SystemMenuEntries(), OptionsMenuEntries()}) {
    for (const MenuEntry& entry : entries) {
      if (entry.text != nullptr && entry.id != 0 && CommandOfMenuItem(entry.id) == command) {
        return LabelOfItemText(entry.text);
      }
    }
  }
  return {};
}

std::string ToolbarCommandTip(int command) {
  const CommandLabel label = ToolbarCommandLabel(command);
  return label.Key.empty() ? label.Name : label.Name + " (" + label.Key + ")";
}

}  // namespace mainwindow
