// The program's own text files: 8-bit Windows ANSI (cp1252) bytes, one value
// per line, lines ending in CR LF. Bytes pass through unchanged; nothing is
// transcoded here.
//
// Reading is tolerant: LF-only line ends, a missing last line end and NUL or
// other binary bytes all read as lines. It is also bounded: no more than
// kMaxTextFileBytes are read, so a huge or endless file cannot stall the
// program, and something that is not an ordinary file (a FIFO, a device) is
// never opened for more than a look.
//
// Writing never leaves half a file: the lines go to a new temporary file in
// the same directory, which is flushed to disk and then renamed over the old
// file. When any step fails the old file stays as it was, the temporary file
// is removed and the caller is told; a kill during the write waits until it
// is cleaned up, and a write past the file size limit is a failed write. The
// new file keeps the old one's permission bits; a symbolic link stays and
// its target is replaced. A file that exists but cannot be read is never
// replaced.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Longest line kept when reading; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxTextLineLength = 255;

// Larger than any file of the program's own; a longer one is damaged.
inline constexpr std::size_t kMaxTextFileBytes = 64 * 1024;

enum class TextFileStatus {
  kRead,        // the lines are there
  kMissing,     // there is no such file
  kUnreadable,  // it exists but cannot be read (`reason` says why)
  kTooLarge,    // it holds more than the bytes allowed; `lines` come from the start
};

struct TextFileContents {
  TextFileStatus status = TextFileStatus::kMissing;
  std::vector<std::string> lines;
  std::string reason;  // for kUnreadable: "Permission denied", "not an ordinary file"
};

// The first `maxLines` lines of the file at `path`, without their line ends
// (a CR just before the LF is dropped), each cut at kMaxTextLineLength bytes,
// read from no more than the first `maxBytes` bytes; and whether the file
// could be read at all.
TextFileContents ReadTextFile(const std::string& path, std::size_t maxLines,
                              std::size_t maxBytes = kMaxTextFileBytes);

// The lines of ReadTextFile when the file could be read (also when it was
// too large); none when it is missing or unreadable.
std::vector<std::string> ReadTextLines(const std::string& path, std::size_t maxLines);

// Replaces the file at `path` with `lines`, each followed by CR LF. Returns
// false, leaving any old file untouched, when the file cannot be written;
// `failure`, when given, then says which step failed and why ("cannot
// write: No space left on device").
[[nodiscard]] bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                                  std::string* failure = nullptr);

// Whether `path` names an ordinary file (not a directory).
bool OrdinaryFileExists(const std::string& path);

}  // namespace platform
