/*
 * Keeps the commands as rows in the order given and the hooks in a map, and runs the function
 * bound to either. Lookups scan the rows from the front, so if two rows share an id the first one
 * answers. Run tells its caller whether a function ran, while a hook without a function is passed
 * over silently.
 */
#include "mainwindow/command_table.h"

#include <cstdio>

namespace mainwindow {

CommandTable::CommandTable(std::span<const CommandEntry> commands,
                           std::span<const HookEntry> hooks) {
  for (const CommandEntry& entry : commands) {
    // A null pointer becomes an empty handler, which Run and CommandsWithoutHandler test for.
    rows_.push_back(
        {entry, entry.handler != nullptr ? CommandHandler(entry.handler) : CommandHandler()});
  }
  for (const HookEntry& entry : hooks) {
    // A later entry for the same hook replaces an earlier one.
    if (entry.handler != nullptr) hooks_[entry.hook] = entry.handler;
  }
}

const CommandEntry* CommandTable::Find(int command) const {
  for (const Row& row : rows_) {
    if (row.entry.command == command) return &row.entry;
  }
  return nullptr;
}

int CommandTable::HelpTopicOf(int command) const {
  const CommandEntry* entry = Find(command);
  return entry != nullptr ? entry->helpTopic : 0;
}

// Only the row's handler changes: the entry Find returns keeps its original function pointer.
// Passing an empty handler makes Run return false for the command.
bool CommandTable::SetHandler(int command, CommandHandler handler) {
  for (Row& row : rows_) {
    if (row.entry.command == command) {
      row.handler = std::move(handler);
      return true;
    }
  }
  return false;
}

void CommandTable::SetHook(Hook hook, CommandHandler handler) { hooks_[hook] = std::move(handler); }

bool CommandTable::Run(int command, MainWindow& window) const {
  for (const Row& row : rows_) {
    if (row.entry.command != command) continue;
    if (!row.handler) return false;
    row.handler(window);
    return true;
  }
  std::fprintf(stderr, "Zodiax: command %d has no entry in the command table\n", command);
  return false;
}

void CommandTable::RunHook(Hook hook, MainWindow& window) const {
  const auto found = hooks_.find(hook);
  if (found != hooks_.end() && found->second) found->second(window);
}

std::vector<int> CommandTable::Commands() const {
  std::vector<int> ids;
  for (const Row& row : rows_) ids.push_back(row.entry.command);
  return ids;
}

std::vector<int> CommandTable::CommandsWithoutHandler() const {
  std::vector<int> ids;
  for (const Row& row : rows_) {
    if (!row.handler) ids.push_back(row.entry.command);
  }
  return ids;
}

}  // namespace mainwindow
