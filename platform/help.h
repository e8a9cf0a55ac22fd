// Help topics by number, shown in the program's help window from the
// pages of help_pages.h. A page links to another topic with
// <a href="topic:1002">. The window has Back and Forward (Alt+Left and
// Backspace, Alt+Right and Shift+Backspace), opens beside the window that
// asked for it and wholly on the screen, and takes input while a modal
// dialog is open.
#pragma once

#include <string_view>

class QTextBrowser;
class QWidget;

namespace platform {

class Window;

inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_INDEX = 0x0003;

// HELP_CONTEXT shows topic `data`, HELP_INDEX the index page, HELP_QUIT
// closes the help window. `file` names the help file of the old program;
// there is one set of pages, so it only labels the request.
bool WinHelp(Window* owner, std::string_view file, unsigned command, unsigned long data);

// The help window while it is open, else nullptr; the page it shows.
QWidget* HelpWindow();
QTextBrowser* HelpBrowser();

}  // namespace platform
