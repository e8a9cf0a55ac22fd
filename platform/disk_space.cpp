/*
 * Reports free bytes from statvfs unless a replacement function is installed, in which case that
 * function answers instead.
 */
#include "disk_space.h"

#include <sys/statvfs.h>

namespace platform {

namespace {

std::function<std::int64_t(const std::string&)>& Query() {
  // Being local, it is constructed on first use, whichever caller comes first.
  static std::function<std::int64_t(const std::string&)> query;
  return query;
}

}  // namespace

std::int64_t DiskFree(const std::string& directory) {
  if (Query()) return Query()(directory);
  struct statvfs info {};
  if (statvfs(directory.c_str(), &info) != 0) return -1;
  return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

void SetDiskFreeQuery(std::function<std::int64_t(const std::string&)> query) {
  Query() = std::move(query);
}

}  // namespace platform
