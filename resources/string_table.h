// The program's string table, compiled from resources/strings at build time
// (UTF-8 in the files, cp1252 bytes in the program).
#pragma once

#include "platform/string_table.h"

namespace resources {

// The strings compiled into the program.
const platform::StringTable& CompiledStringTable();

// Makes the compiled strings the program's string table.
void RegisterStringTable();

}  // namespace resources
