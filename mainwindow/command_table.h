// The program's command table: every command the toolbar, the system menu,
// the function keys or the calendar can give has one entry here (its id,
// its name, its help topic and the function that runs it), and every moment
// the rest of the program takes part in (the hooks) has its function here
// too. The application object owns the table; the main window only looks
// commands up in it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

namespace mainwindow {

class MainWindow;

// What runs a command or a hook.
using CommandHandler = std::function<void(MainWindow&)>;

// Moments the rest of the program takes part in.
enum class Hook {
  kAbout,            // the About box (system menu)
  kWelcome,          // the first start's greeting
  kRestartComputer,  // system menu: end the session and restart the computer
  kLogOut,           // system menu: end the desktop session
  kHourlyChime,      // a new hour began with the chime on
  kDateChanged,      // the companion windows follow a new date
  kWindowsArranged,  // the companion windows take their arranged places
  kMonthChanged,     // the displayed month changed (companion windows redraw)
  kPlaceChanged,     // the home place changed (companion windows recompute)
  kMoonData,         // a press on the event band: the moon now
  kStatistics,       // an Alt press on a day: the counts between two dates
};

// The help topic of a command that opens the help index itself: the index
// page has no topic number of its own.
inline constexpr int kHelpIndexPage = -1;

// One line of the table. `handler` is empty while the window or dialog
// that answers the command is not part of the program yet.
struct CommandEntry {
  int command;
  const char* name;
  int helpTopic;  // 0: none; kHelpIndexPage: the index
  void (*handler)(MainWindow&);
};

struct HookEntry {
  Hook hook;
  void (*handler)(MainWindow&);
};

class CommandTable {
 public:
  CommandTable() = default;
  CommandTable(std::span<const CommandEntry> commands, std::span<const HookEntry> hooks);

  // The entry of `command`, or nullptr when it has none.
  const CommandEntry* Find(int command) const;
  bool Has(int command) const { return Find(command) != nullptr; }
  // The help topic of `command` (0 when it has none or no entry).
  int HelpTopicOf(int command) const;

  // Replaces the function of a command that has an entry (tests and
  // parts of the program that bind a handler late). Returns false, and
  // changes nothing, for a command without an entry.
  bool SetHandler(int command, CommandHandler handler);
  void SetHook(Hook hook, CommandHandler handler);

  // Runs `command`'s function on `window`. False when the command has no
  // entry (a programming error, reported on the terminal) or no function
  // yet.
  bool Run(int command, MainWindow& window) const;
  void RunHook(Hook hook, MainWindow& window) const;

  // The ids with an entry, in table order, and those of them whose
  // function is still missing.
  std::vector<int> Commands() const;
  std::vector<int> CommandsWithoutHandler() const;

 private:
  struct Row {
    CommandEntry entry;
    CommandHandler handler;
  };
  std::vector<Row> rows_;
  std::map<Hook, CommandHandler> hooks_;
};

// The application's table: the program's commands and hooks, listed in
// mainwindow/application.cpp.
CommandTable ProgramCommandTable();

}  // namespace mainwindow
