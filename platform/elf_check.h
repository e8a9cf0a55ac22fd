// Checking a shared library file before the loader maps it: a file cut
// short or of another machine makes dlopen fault (SIGBUS) or fail in ways
// that say little, so the program looks at it first.
#pragma once

#include <optional>
#include <string>

namespace platform {

// What keeps the file at `path` from being a complete ELF shared object of
// this machine ("it is cut short: its loaded segments need 61440 bytes, the
// file has 30720"); nothing when its header, its program headers and every
// segment it loads, and its section headers, lie within the file.
std::optional<std::string> SharedObjectProblem(const std::string& path);

}  // namespace platform
