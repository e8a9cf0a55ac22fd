// The string table as the build generates it (make_string_table writes the
// definitions); only string_table.cpp reads it.
#pragma once

#include <string_view>

namespace resources::compiled {

// kStrings[id] is string `id`; an empty view where there is none.
extern const std::string_view kStrings[];
extern const int kStringSlots;

}  // namespace resources::compiled
