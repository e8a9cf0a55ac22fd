#include "platform/file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/termination_signals.h"
#include "platform/printable_text.h"

namespace platform {

namespace {

constexpr int kMostLinkHops = 40;  // as the kernel's ELOOP limit
constexpr const char* kTemporarySuffix = ".XXXXXX";

// The first step that fails, with the system's reason.
class Failure {
 public:
  explicit Failure(std::string* out) : out_(out) {}
  bool Step(const std::string& step, int error) {
    if (why_.empty()) why_ = step + ": " + std::strerror(error);
    return false;
  }
  bool Plain(const std::string& text) {
    if (why_.empty()) why_ = text;
    return false;
  }
  bool Result(bool ok) {
    if (!ok && out_ != nullptr) *out_ = why_;
    return ok;
  }

 private:
  std::string* out_;
  std::string why_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISDIR(mode)) return "a directory";
  return "not an ordinary file";
}

// The file the chain of links from `path` ends at, each link checked by
// LinkMayBeFollowed; nothing, after saying why, when one may not be.
std::optional<std::string> FollowedLinks(const std::string& path, Failure& failure) {
  std::string target = path;
  for (int hops = 0; hops <= kMostLinkHops; ++hops) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
    struct stat directory {};
    if (::stat(DirectoryOf(target).c_str(), &directory) != 0) {
      failure.Step("cannot look at the directory of " + PrintableText(target), errno);
      return std::nullopt;
    }
    if (!LinkMayBeFollowed(link.st_uid, directory.st_uid, directory.st_mode, ::geteuid())) {
      failure.Plain("will not follow the link " + PrintableText(target) +
                    ": it belongs to another user and lies in a directory others can write to");
      return std::nullopt;
    }
    std::string next(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
    if (n <= 0) {
      failure.Step("cannot read the link " + PrintableText(target), errno);
      return std::nullopt;
    }
    next.resize(static_cast<std::size_t>(n));
    if (next[0] != '/' && target.find('/') != std::string::npos) {
      next = DirectoryOf(target) + "/" + next;
    }
    target = std::move(next);
  }
  failure.Step("cannot follow its links", ELOOP);
  return std::nullopt;
}

// Writes into the FIFO or device at `path` (the kernel follows its links,
// already checked), without creating or truncating anything.
bool WriteInto(const std::string& path, std::string_view bytes, Failure& failure) {
  // Non-blocking, so that a FIFO nobody reads fails at once (ENXIO).
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    return failure.Step(errno == ENXIO ? "cannot write into it, as nothing reads from it"
                                       : "cannot open it for writing",
                        errno);
  }
  bool ok = true;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
    ok = failure.Plain("it changed while it was being written");
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (ok && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)) {
    ok = failure.Step("cannot write", errno);
  }
  if (ok) {
    const TerminationHold hold;
    if (!WriteAll(fd, bytes)) ok = failure.Step("cannot write", errno);
  }
  if (::close(fd) != 0 && ok) ok = failure.Step("cannot write", errno);
  return ok;
}

// Replaces the ordinary (or missing) file `target` with `bytes`.
bool Replace(const std::string& target, std::string_view bytes, Failure& failure) {
  // A new file gets the permissions an ordinary new file would get; a file
  // that is replaced keeps its own.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t mode = 0666 & ~mask;
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // What cannot be read may hold what the user saved: it is never replaced.
    const int probe = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (probe < 0) return failure.Step("cannot replace it, as it cannot be read", errno);
    ::close(probe);
    mode = old.st_mode & 07777;
  }
  const TerminationHold hold;
  // Beside the target, so that the rename stays on one file system; mkstemp
  // gives it a fresh name no one else can own. The lock on it tells a
  // later start that it belongs to a live rewrite.
  std::string temporary = target + kTemporarySuffix;
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return failure.Step("cannot create a file beside it", errno);
  ::flock(fd, LOCK_EX | LOCK_NB);
  bool ok = true;
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) ok = failure.Step("cannot write", errno);
  if (ok && ::fchmod(fd, mode) != 0) ok = failure.Step("cannot set its permissions", errno);
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = failure.Step("cannot put the new file in place", errno);
  }
  if (!ok) ::unlink(temporary.c_str());
  if (::close(fd) != 0 && ok) ok = failure.Step("cannot write", errno);
  if (ok) {
    // The rename itself reaches the disk with the directory.
    const int directory = ::open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory >= 0) {
      ::fsync(directory);
      ::close(directory);
    }
  }
  return ok;
}

}  // namespace

bool LinkMayBeFollowed(uid_t linkOwner, uid_t directoryOwner, mode_t directoryMode, uid_t user) {
  const bool othersMayWrite = (directoryMode & (S_IWGRP | S_IWOTH)) != 0;
  return !othersMayWrite || linkOwner == user || linkOwner == 0 || linkOwner == directoryOwner;
}

bool WriteFileWhole(const std::string& path, std::string_view bytes, SpecialFiles special,
                    std::string* failureText) {
  Failure failure(failureText);
  const std::optional<std::string> target = FollowedLinks(path, failure);
  if (!target) return failure.Result(false);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
    const bool writable = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode);
    if (special == SpecialFiles::kWriteInto && writable) {
      return failure.Result(WriteInto(path, bytes, failure));
    }
    return failure.Result(failure.Plain(std::string(writable ? "will not replace it, as it is "
                                                             : "cannot write into it, as it is ") +
                                        KindOf(st.st_mode)));
  }
  return failure.Result(Replace(*target, bytes, failure));
}

int RemoveStaleTemporaryFiles(const std::string& name) {
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return 0;
  const std::string prefix = name + ".";
  const std::size_t length = prefix.size() + std::strlen(kTemporarySuffix) - 1;
  int removed = 0;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string candidate = entry->d_name;
    if (candidate.size() != length || candidate.compare(0, prefix.size(), prefix) != 0) continue;
    const int fd = ::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {
    }, named{};
    // A rewrite still under way holds its lock; a killed one held none.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(candidate.c_str(), &named) == 0 &&
        named.st_ino == held.st_ino && named.st_dev == held.st_dev &&
        ::unlink(candidate.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);
  }
  ::closedir(directory);
  return removed;
}

}  // namespace platform
