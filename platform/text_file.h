// The program's own text files: 8-bit Windows ANSI (cp1252) bytes, one value
// per line, lines ending in CR LF. Bytes pass through unchanged; nothing is
// transcoded here.
//
// Reading is tolerant: LF-only line ends, a missing last line end and NUL or
// other binary bytes all read as lines. Reading never fails; a file that
// cannot be opened reads as no lines at all.
//
// Writing never leaves half a file: the lines go to a new temporary file in
// the same directory, which is flushed to disk and then renamed over the old
// file. When any step fails the old file stays as it was, the temporary file
// is removed and the caller is told.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Longest line kept when reading; the rest of a longer line is skipped.
inline constexpr std::size_t kMaxTextLineLength = 255;

// The first `maxLines` lines of the file at `path`, without their line ends
// (a CR just before the LF is dropped), each cut at kMaxTextLineLength bytes.
// Fewer lines come back when the file is shorter; none when it cannot be read.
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
