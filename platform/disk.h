// The current directory's disk: free space and whether a file is there.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Free bytes available to this user on the file system holding
// `directory`; -1 when the query fails.
std::int64_t DiskFree(const std::string& directory = ".");

// Whether `name` (relative names are taken in the current directory)
// names an existing regular file. The name is matched exactly, letter case
// included.
bool FileExists(const std::string& name);

}  // namespace platform
