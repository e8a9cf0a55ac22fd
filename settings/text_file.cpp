#include "settings/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace settings {

namespace {

// Splits `bytes` into at most `maxLines` lines by the rules above.
std::vector<std::string> SplitTextLines(std::string_view bytes, std::size_t maxLines) {
  std::vector<std::string> lines;
  while (!bytes.empty() && lines.size() < maxLines) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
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
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    contents.status = TextFileStatus::kUnreadable;
    contents.reason = "not an ordinary file";
  } else {
    // One byte more than allowed tells a file that is too large.
    bytes.resize(maxBytes + 1);
    std::size_t have = 0;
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
    if (contents.reason.empty()) {
      contents.status = have > maxBytes ? TextFileStatus::kTooLarge : TextFileStatus::kRead;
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

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* failure) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // The first step that fails, with the system's reason.
  std::string why;
  const auto note = [&why](const char* step) {
    if (why.empty()) why = std::string(step) + ": " + std::strerror(errno);
  };
  // The temporary file lies beside the target so that the rename stays on
  // one file system; mkstemp gives it a fresh name no one else can own.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  bool ok = fd >= 0;
  if (!ok) note("cannot create a file beside it");
  if (ok && !(WriteAll(fd, bytes) && ::fsync(fd) == 0)) {
    note("cannot write");
    ok = false;
  }
  if (fd >= 0) {
    // mkstemp creates the file readable by the owner only; give it the
    // permissions an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
      note("cannot set its permissions");
      ok = false;
    }
    if (::close(fd) != 0) {
      note("cannot write");
      ok = false;
    }
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    note("cannot put the new file in place");
    ok = false;
  }
  if (!ok && fd >= 0) ::unlink(temporary.c_str());
  if (!ok && failure != nullptr) *failure = why;
  return ok;
}

bool OrdinaryFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace settings
