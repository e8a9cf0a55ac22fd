// A lock on a directory that runs of the program take around a set of files
// written together, so that two runs never leave a mix of their files: an
// advisory lock (flock) on the directory itself, no lock file. It waits
// while another run holds it and goes when the process ends, however it
// ends.
#pragma once

#include <string>

namespace platform {

class DirectoryLock {
 public:
  // Waits until the lock on `directory` is this process's. A directory that
  // cannot be opened or locked is not locked (Held() is false).
  explicit DirectoryLock(const std::string& directory);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace platform
