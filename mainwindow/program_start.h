// What the program does with its command line before the window opens.
#pragma once

#include <ostream>

#include "mainwindow/display_choice.h"
#include "mainwindow/start_options.h"

namespace mainwindow {

// --help, --version and argument errors, answered without a window: the
// exit status, or -1 when the program is to start.
int AnswerWithoutWindow(const StartOptions& options, std::ostream& out, std::ostream& errors);

// Makes the program's directory current (the explicit one, the data
// directory when installed, else the current one) and, when installed,
// takes the program's icon from the icon theme. False, after a message box
// saying why, when the directory cannot be used: the program then ends
// without touching any file.
// Then the temporary files that rewrites of the program's files killed
// with SIGKILL or a power cut left behind are removed.
bool EnterProgramPlace(const StartOptions& options);

// Asks Qt for X11 through XWayland where the session has it and the user
// named no platform; call before the application object exists.
void ChooseQtPlatform(const DisplayEnvironment& environment);

// On Wayland alone (Qt runs on "wayland" and the user named no platform):
// says what will not work, once (kWaylandNoticeFileName in the program's
// directory remembers it). True when it said it now.
bool SayOnceWhatWaylandLacks(const DisplayEnvironment& environment);

}  // namespace mainwindow
