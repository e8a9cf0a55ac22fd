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
// Writing goes through WriteFileWhole (file_writer.h) with its rules: the
// file is replaced whole or not at all, keeps its permission bits and its
// links, and only an ordinary file is ever replaced.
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

// `lines`, each followed by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

// Replaces the program's own file at `path` with `lines`, each followed by
// CR LF; something that is not an ordinary file is refused. Returns
// false, leaving any old file untouched, when the file cannot be written;
// `failure`, when given, then says which step failed and why ("cannot
// write: No space left on device").
[[nodiscard]] bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                                  std::string* failure = nullptr);

// Whether `path` names an ordinary file (not a directory).
bool OrdinaryFileExists(const std::string& path);

}  // namespace platform
