// Bitmaps, icons and cursors compiled into the program as XPM data
// (an XPM file is a C array of strings and is included as source). A
// cursor's XPM carries its hot spot in the header line.
#pragma once

#include <string_view>

namespace platform {

using XpmData = const char* const*;

void RegisterPicture(std::string_view name, XpmData xpm);

// The XPM of the picture `name`, or nullptr.
XpmData FindPicture(std::string_view name);

}  // namespace platform
