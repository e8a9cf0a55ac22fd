// The help pages shipped with the program: one HTML page per help topic
// number, and the index page. Compiled into the program like its other
// resources.
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr int kHelpIndexTopic = 0;

void RegisterHelpPage(int topic, std::string html);

// The page of `topic`, or nullptr.
const std::string* FindHelpPage(int topic);

}  // namespace platform
