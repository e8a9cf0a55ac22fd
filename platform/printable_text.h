// Text from outside (an argument, a path) as it may be shown in a message.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` with control bytes, DEL and bytes from 128 on written as \xNN, so
// that a name cannot steer the terminal or hide part of a message.
std::string PrintableText(std::string_view text);

}  // namespace platform
