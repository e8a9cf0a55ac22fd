// Free space on the disk of the current directory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Free bytes available to this user on the file system holding
// `directory`; -1 when the query fails.
std::int64_t DiskFree(const std::string& directory = ".");

// Answers DiskFree in place of the file system, for tests that play a
// nearly full disk; an empty function brings the real query back.
void SetDiskFreeQuery(std::function<std::int64_t(const std::string& directory)> query);

}  // namespace platform
