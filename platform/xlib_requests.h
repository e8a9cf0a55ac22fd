// Qt's X11 platform sends some requests (a window's title among them)
// through Xlib on the connection it otherwise drives through xcb. Xlib
// keeps a record of each such request until it next reads from the
// server, which Qt never makes it do, so every title change would stay in
// memory for good: a minimized window, whose title is the clock, would
// grow the program all day. A round trip lets Xlib let go of them.
#pragma once

namespace platform {

// Makes Xlib read what the X server has answered; nothing elsewhere than
// on X11.
void SettleXlibRequests();

}  // namespace platform
