// The connection to the display, made when the application object is
// created.
#pragma once

#include <QApplication>
#include <memory>

namespace platform {

inline constexpr int kExitNoDisplay = 1;

// Creates the program's application object for `argc` and `argv` (Qt
// takes its own options out of them), which opens the display. Where none
// can be opened (no DISPLAY or WAYLAND_DISPLAY, a display server that does
// not answer, no platform plugin that starts), Qt would end the process
// with abort(); instead this says on standard error, after `program` and
// a colon, that no display could be opened and why Qt could not, and ends
// the process with kExitNoDisplay. Qt's other messages meanwhile reach the
// message handler in force as before.
std::unique_ptr<QApplication> OpenDisplayOrExit(int& argc, char** argv, const char* program);

}  // namespace platform
