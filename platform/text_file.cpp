/*
 * Reads small text files into lines under limits on bytes, line count and line length, and writes
 * lines back through the whole-file writer. Reading opens the path, checks the open descriptor,
 * collects the bytes and only then splits them, so a failed read yields no lines.
 */
#include "platform/text_file.h"

#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace platform {

namespace {

// Splits `bytes` into at most `maxLines` lines by the rules above.
std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLines) {
  std::vector<std::string> lines;
  // The bytes "a\r\n\nb" give "a", "" and "b"; a final line end adds no empty line after it.
  while (!bytes.empty() && lines.size() < maxLines) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // Without a line feed the rest is the last line; otherwise the line feed goes too, so the next
    // round starts on the following line.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Only one CR is dropped: "a\r\r\n" keeps the first.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line.substr(0, kMaxTextLineLength));
  }
  return lines;
}

}  // namespace

TextFileContents ReadTextFile(const std::string& path, std::size_t maxLines,
                              std::size_t maxBytes) {
  TextFileContents contents;
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    contents.status = errno == ENOENT || errno == ENOTDIR ? TextFileStatus::kMissing
                                                          : TextFileStatus::kUnreadable;
    contents.reason = std::strerror(errno);
    return contents;
  }
  std::string bytes;
  struct stat st {};
  // Checking the descriptor rather than the path ensures that the file tested is the one read,
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    contents.status = TextFileStatus::kUnreadable;
    contents.reason = "not an ordinary file";
  } else {
    // One byte more than allowed tells a file that is too large.
    bytes.resize(maxBytes + 1);
    std::size_t have = 0;
    // One read may return less than asked for, so reading goes on until the end of the file or a
    // full buffer; an interrupted call is repeated.
    while (have < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        contents.status = TextFileStatus::kUnreadable;
        contents.reason = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    // An empty reason means that no read failed.
    if (contents.reason.empty()) {
      contents.status = have > maxBytes ? TextFileStatus::kTooLarge : TextFileStatus::kRead;
      // With a limit of 65536, a have of 65537 means too large, and the extra byte is dropped
      // before splitting.
      bytes.resize(std::min(have, maxBytes));
      contents.lines = SplitTextLines(bytes, maxLines);
    }
  }
  ::close(fd);
  return contents;
}

std::vector<std::string> ReadTextLines(const std::string& path, std::size_t maxLines) {
  return ReadTextFile(path, maxLines).lines;
}

std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* failure) {
  return WriteFileWhole(path, CrLfLines(lines), SpecialFiles::kRefuse, failure);
}

bool OrdinaryFileExists(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to an ordinary file counts, and a dangling one does
  // not.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
