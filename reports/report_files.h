// The file system as the disk run sees it: the current directory, its free
// space, and writing a report file whole. The program uses
// CurrentDirectoryFiles; tests put a fake in its place to play a full disk
// or a file that cannot be written.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/directory_lock.h"

namespace reports {

class ReportFileSystem {
 public:
  virtual ~ReportFileSystem() = default;

  // Free bytes on the current directory's file system; -1 when the query
  // fails.
  virtual int64_t FreeBytes() const = 0;

  // The current directory as text.
  virtual std::string CurrentDirectory() const = 0;

  // Replaces the file `name` in the current directory with `lines`, each
  // ending in CR LF. Returns "" when the file was written, else why it was
  // not; a file that could not be written is left as it was.
  virtual std::string WriteLines(const std::string& name,
                                 const std::vector<std::string>& lines) = 0;

  // Held while the three reports are written, so that runs into the same
  // directory never leave a mix of their files; nothing where there is no
  // one else to keep out.
  virtual std::unique_ptr<platform::DirectoryLock> LockForTheReports() { return nullptr; }
};

// Removes, in the current directory, the temporary files that rewrites of
// the program's own files (settings, home location, the three reports)
// killed with SIGKILL or by a power cut left behind (see
// platform::RemoveStaleTemporaryFiles). Both programs do it at start.
void RemoveTemporaryFilesOfKilledRewrites();

// A real directory: the current one, or the folder the user chose for the
// reports. A file is written to a temporary file beside it, flushed to
// disk and renamed over the old one, so a failure or a crash never leaves
// half a report.
class DirectoryFiles : public ReportFileSystem {
 public:
  explicit DirectoryFiles(std::string directory) : directory_(std::move(directory)) {}
  int64_t FreeBytes() const override;
  // The directory as an absolute path.
  std::string CurrentDirectory() const override;
  std::string WriteLines(const std::string& name,
                         const std::vector<std::string>& lines) override;
  std::unique_ptr<platform::DirectoryLock> LockForTheReports() override;

 private:
  std::string directory_;
};

class CurrentDirectoryFiles final : public DirectoryFiles {
 public:
  CurrentDirectoryFiles() : DirectoryFiles(".") {}
};

}  // namespace reports
