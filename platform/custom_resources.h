// Resources of the program's own types (a toolbar's list of buttons):
// tables of 16-bit words compiled into the program, found by type and
// name. Both are compared without regard to ASCII letter case; an integer
// resource id is given as its decimal text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

using ResourceWords = std::vector<std::uint16_t>;

// A later resource of the same type and name replaces the earlier one.
void RegisterResource(std::string_view type, std::string_view name, ResourceWords words);

// The words of the resource `name` of `type`, or nullptr.
const ResourceWords* FindResource(std::string_view type, std::string_view name);

}  // namespace platform
