// A text from outside (a command-line argument, say) as it may be shown
// on a terminal.
#pragma once

#include <string>

namespace platform {

// `text` with control bytes, DEL and bytes from 128 on written as \xNN, so
// that it cannot steer the terminal it is shown on.
std::string PrintableText(const std::string& text);

}  // namespace platform
