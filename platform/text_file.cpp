#include "platform/text_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace platform {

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

// The file a rewrite replaces: `path` itself, or the file its chain of
// symbolic links ends at, so that the link stays a link and its target gets
// the new contents.
std::string RewriteTarget(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n <= 0) break;
    link.resize(static_cast<std::size_t>(n));
    const std::size_t slash = target.find_last_of('/');
    if (link[0] != '/' && slash != std::string::npos) link = target.substr(0, slash + 1) + link;
    target = std::move(link);
  }
  return target;
}

// While alive, a signal that would end the process (a kill, Ctrl+C, a hang
// up) waits until the rewrite is done or undone, so that no temporary file
// stays behind; and a write beyond the file size limit fails with EFBIG
// instead of ending the process with SIGXFSZ.
class RewriteSignalGuard {
 public:
  RewriteSignalGuard() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2}) {
      sigaddset(&blocked, signal);
    }
    pthread_sigmask(SIG_BLOCK, &blocked, &previousMask_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previousFileSize_);
  }
  ~RewriteSignalGuard() {
    sigaction(SIGXFSZ, &previousFileSize_, nullptr);
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
  }
  RewriteSignalGuard(const RewriteSignalGuard&) = delete;
  RewriteSignalGuard& operator=(const RewriteSignalGuard&) = delete;

 private:
  sigset_t previousMask_{};
  struct sigaction previousFileSize_ {};
};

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
  const std::string target = RewriteTarget(path);
  // A new file gets the permissions an ordinary new file would get; a file
  // that is replaced keeps its own.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = 0666 & ~mask;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // What cannot be read may hold what the user saved: it is never replaced.
    const int probe = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (probe < 0) {
      note("cannot replace it, as it cannot be read");
      if (failure != nullptr) *failure = why;
      return false;
    }
    ::close(probe);
    mode = old.st_mode & 07777;
  }
  const RewriteSignalGuard signalGuard;
  // The temporary file lies beside the target so that the rename stays on
  // one file system; mkstemp gives it a fresh name no one else can own.
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  bool ok = fd >= 0;
  if (!ok) note("cannot create a file beside it");
  if (ok && !(WriteAll(fd, bytes) && ::fsync(fd) == 0)) {
    note("cannot write");
    ok = false;
  }
  if (fd >= 0) {
    if (::fchmod(fd, mode) != 0) {
      note("cannot set its permissions");
      ok = false;
    }
    if (::close(fd) != 0) {
      note("cannot write");
      ok = false;
    }
  }
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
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

}  // namespace platform
