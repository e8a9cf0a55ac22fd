// The one way the program writes a file: settings, home location, the three
// reports, the calendar file and every PDF.
//
// The rules, the same for every file:
// - An ordinary file (or a missing one) is replaced whole or not at all: the
//   bytes go to a new temporary file beside it, "<name>.XXXXXX", which is
//   written in full with every error checked, synced, given the old file's
//   permission bits and renamed over the old file; the directory is synced
//   after. On any failure the temporary file is removed and the old file is
//   left as it was. A file that exists but cannot be read is never replaced.
// - A symbolic link stays a link and its target gets the new contents. A
//   link is followed only when it belongs to the user, to root or to the
//   owner of its directory, or when no one else can write to its directory:
//   the kernel's rule for links in shared directories, which a rewrite that
//   resolves the link itself would otherwise escape.
// - Something that is not an ordinary file is never replaced. A FIFO or a
//   character device the user named (--ics /dev/stdout) is written into;
//   for the program's own files it is refused.
// - While the bytes are written, the signals that end the process wait (see
//   termination_signals.h), and a write past the file size limit fails with
//   "File too large" instead of ending the process.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

enum class SpecialFiles {
  kRefuse,     // the program's own files: only ordinary files
  kWriteInto,  // a name the user gave: a FIFO or character device is written into
};

// Writes `bytes` as the whole contents of `path` by the rules above.
// Returns false when the file was not written; `failure`, when given, then
// says which step failed and why ("cannot write: No space left on device").
[[nodiscard]] bool WriteFileWhole(const std::string& path, std::string_view bytes,
                                  SpecialFiles special, std::string* failure = nullptr);

// Whether a link owned by `linkOwner` in a directory owned by
// `directoryOwner` with mode `directoryMode` may be followed by `user`.
bool LinkMayBeFollowed(uid_t linkOwner, uid_t directoryOwner, mode_t directoryMode, uid_t user);

// Removes the temporary files a killed rewrite of `name` (in the current
// directory) left behind: "<name>.XXXXXX", ordinary files of this user that
// no live rewrite holds. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& name);

}  // namespace platform
