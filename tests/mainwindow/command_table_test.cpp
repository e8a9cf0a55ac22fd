// The application's command table: every id the system menu, the function
// keys and the toolbar give has an entry; the list of commands still
// without a window is stated, not silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "mainwindow/command_table.h"
#include "mainwindow/commands.h"
#include "resources/toolbar_data.h"

namespace mainwindow {
namespace {

// The system-menu items the main window answers itself (the always-on-top
// switch, the arrangement) or through a hook (About, restart, exit); every
// other item runs a command.
const std::set<int> kItemsTheWindowHandles = {kItemAbout, kItemAlwaysOnTop, kItemArrangeWindows,
                                              kItemRestartComputer, kItemLogOut};

std::vector<int> ToolbarCommands() {
  resources::RegisterToolbarData();
  const std::vector<std::uint16_t> words = resources::FindToolbarWords(resources::kMainToolbarData);
  std::vector<int> commands;
  for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
    if (words[i] != 0) commands.push_back(words[i + 1]);  // bitmap 0: a separator
  }
  return commands;
}

std::vector<int> MenuItems() {
  std::vector<int> items;
  for (const auto entries : {SystemMenuEntries(), OptionsMenuEntries()}) {
    for (const MenuEntry& e : entries) {
      if (e.id != 0 && e.text != nullptr) items.push_back(e.id);
    }
  }
  return items;
}

TEST(CommandTable, EveryToolbarCommandHasAnEntry) {
  const CommandTable table = ProgramCommandTable();
  const std::vector<int> commands = ToolbarCommands();
  ASSERT_EQ(commands.size(), 11u);
  for (int command : commands) EXPECT_TRUE(table.Has(command)) << "toolbar command " << command;
}

TEST(CommandTable, EveryMenuItemAndFunctionKeyLeadsToAnEntry) {
  const CommandTable table = ProgramCommandTable();
  std::vector<int> items = MenuItems();
  items.insert(items.end(), std::begin(kAcceleratorItems), std::end(kAcceleratorItems));
  for (int item : items) {
    const int command = CommandOfMenuItem(item);
    if (kItemsTheWindowHandles.count(item) != 0) {
      EXPECT_EQ(command, 0) << "menu item " << item;
    } else {
      EXPECT_NE(command, 0) << "menu item " << item << " runs no command";
      EXPECT_TRUE(table.Has(command)) << "menu item " << item << ": command " << command;
    }
  }
}

TEST(CommandTable, EachCommandHasOneEntryWithANameAndTheMenusHelpTopic) {
  const CommandTable table = ProgramCommandTable();
  const std::vector<int> commands = table.Commands();
  EXPECT_EQ(std::set<int>(commands.begin(), commands.end()).size(), commands.size());
  for (int command : commands) {
    ASSERT_NE(table.Find(command)->name, nullptr);
    EXPECT_EQ(table.HelpTopicOf(command), ProgramCommandTable().HelpTopicOf(command));
  }
  for (int item : MenuItems()) {
    // A menu item other than Help itself opens the same topic as its command.
    if (const int command = CommandOfMenuItem(item); command != 0 && item != kItemHelp) {
      EXPECT_EQ(ProgramCommandTable().HelpTopicOf(command), HelpTopicOfMenuItem(item)) << "menu item " << item;
    }
  }
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdHelpIndex), kHelpIndexPage);
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdContextHelp), 0);
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(12345), 0);
}

// The commands whose window or dialog is not part of the program yet.
// When a window gets its handler, its id leaves this list.
TEST(CommandTable, CommandsStillWithoutAHandler) {
  const std::vector<int> missing = ProgramCommandTable().CommandsWithoutHandler();
  EXPECT_TRUE(missing.empty());
  std::string list;
  for (int command : missing) {
    list += std::to_string(command) + " " + ProgramCommandTable().Find(command)->name + "; ";
  }
  RecordProperty("without_handler", list);
  std::printf("commands without a handler: %s\n", list.c_str());
}

}  // namespace
}  // namespace mainwindow
