// Numbered string resources: the program's compiled string table, read
// with LoadString(id, room) and cut at `room` characters.
#pragma once

#include <string>

#include "resources/string_table.h"

namespace platform {

inline std::string LoadString(int id, int room) { return resources::LoadString(id, room); }

}  // namespace platform
