// Free space on the disk of the current directory.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Free bytes available to this user on the file system holding
// `directory`; -1 when the query fails.
std::int64_t DiskFree(const std::string& directory = ".");

}  // namespace platform
