/*
 * Answers free-space and file-existence questions straight from statvfs and stat, with a failed
 * call folded into the result.
 */
#include "disk.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace platform {

std::int64_t DiskFree(const std::string& directory) {
  struct statvfs info {};
  if (statvfs(directory.c_str(), &info) != 0) return -1;
  // Both factors are widened before the multiplication.
  return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

bool FileExists(const std::string& name) {
  struct stat info {};
  return stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
