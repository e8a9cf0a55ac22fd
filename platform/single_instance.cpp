/*
 * Keeps one copy per user running by means of an flock, and reaches the copy that holds it through
 * a socket beside the lock file. Start alternates between trying the lock and asking the holder
 * until it has an outcome or runs out of patience. Listen clears a leftover socket and creates the
 * server. The module's two functions are loaded on first need and shared by Start,
 * HandOverToRunningCopy and Listen.
 */
#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>

#include "dynamic_library.h"
#include "window.h"

namespace platform {
namespace {

constexpr const char* kLockFileSuffix = ".lock";
constexpr int kRetryMilliseconds = 50;

enum class SocketFile { kNone, kOurs, kForeign };

// lstat looks at the path itself, so a symbolic link counts as kForeign even when it leads to this
// user's socket. So does this user's own regular file.
SocketFile Inspect(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return SocketFile::kNone;
  return S_ISSOCK(info.st_mode) && info.st_uid == getuid() ? SocketFile::kOurs : SocketFile::kForeign;
}

}  // namespace

// The mode must be exactly 0700: 0750 is refused, and so is 0500.
bool IsPrivateDirectory(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & 0777) == 0700;
}

std::string DefaultInstanceDirectory(const InstanceRoots& roots) {
  if (!roots.runtime.empty() && roots.runtime.front() == '/' && IsPrivateDirectory(roots.runtime)) {
    return roots.runtime;
  }
  // Made only when needed; one that someone else made first is passed over.
  const std::string own = roots.tmp + "/zodiax-" + std::to_string(getuid());
  mkdir(own.c_str(), 0700);
  if (IsPrivateDirectory(own)) return own;
  if (!roots.cache.empty() && roots.cache.front() == '/') {
    // mkdir makes one level only, so the cache root has to come before the directory inside it.
    mkdir(roots.cache.c_str(), 0700);
    const std::string zodiax = roots.cache + "/zodiax";
    mkdir(zodiax.c_str(), 0700);
    if (IsPrivateDirectory(zodiax)) return zodiax;
  }
  return own;  // not private: the lock and the socket refuse it
}

InstanceRoots InstanceRootsOfThisSession() {
  InstanceRoots roots;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr) {
    roots.runtime = runtime;
  }
  roots.tmp = "/tmp";
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache == '/') {
    roots.cache = cache;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    roots.cache = std::string(home) + "/.cache";
  }
  return roots;
}

// path_ is built from directory_, which must stay declared before it: members are initialized in
// declaration order.
SingleInstance::SingleInstance(std::string directory, std::string name)
    : directory_(directory.empty() ? DefaultInstanceDirectory(InstanceRootsOfThisSession()) : std::move(directory)),
      path_(directory_ + "/" + name),
      modulePath_(ProgramModulePath(kHandOverModuleFile)) {}

SingleInstance::~SingleInstance() {
  // The server goes first, while the lock is still held, so that no new start takes over before it
  // is gone.
  server_.reset();
  if (lockFd_ >= 0) close(lockFd_);  // also lets the lock go
}

SingleInstance::Lock SingleInstance::TakeLock() {
  // Opening the file a second time would conflict with this object's own flock and give kHeld.
  if (lockFd_ >= 0) return Lock::kTaken;
  if (!IsPrivateDirectory(directory_)) return Lock::kUnavailable;
  const std::string lockPath = path_ + kLockFileSuffix;
  // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
  // the lock after this copy ends.
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid()) {
    if (fd >= 0) close(fd);
    return Lock::kUnavailable;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return Lock::kHeld;
  }
  lockFd_ = fd;
  return Lock::kTaken;
}

bool SingleInstance::LoadHandOverModule() {
  // talk_ is assigned last and stands for both functions; after a failed load it stays null, so
  // the next call tries again.
  if (talk_ != nullptr) return true;
  moduleProblem_.clear();
  const LibraryHandle library = LoadModule(modulePath_, {kHandOverListenExport, kHandOverTalkExport},
                                           "the hand-over's", &moduleProblem_);
  if (library == nullptr) return false;
  listen_ = reinterpret_cast<HandOverListenProc>(GetProcAddress(library, kHandOverListenExport));
  talk_ = reinterpret_cast<HandOverTalkProc>(GetProcAddress(library, kHandOverTalkExport));
  return true;
}

SingleInstance::StartOutcome SingleInstance::Start(int patienceMilliseconds) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    switch (TakeLock()) {
      case Lock::kTaken: return StartOutcome::kFirst;
      case Lock::kUnavailable: return StartOutcome::kUnprotected;
      case Lock::kHeld: break;
    }
    if (!LoadHandOverModule()) return StartOutcome::kCannotAsk;
    // The copy holding the lock may not be listening yet: it listens once
    // its window is on the screen.
    if (Inspect(path_) == SocketFile::kOurs) {
      switch (talk_(path_, true, patienceMilliseconds, files_, &runningFiles_)) {
        case HandOverAnswer::kShown: return StartOutcome::kHandedOver;
        case HandOverAnswer::kElsewhere: return StartOutcome::kElsewhere;
        case HandOverAnswer::kNone: break;
      }
    }
    // Tested after the attempt, so even a patience of 0 tries the lock once and, if a socket is
    // there, asks once.
    if (waited.elapsed() >= patienceMilliseconds) return StartOutcome::kNoAnswer;
    QThread::msleep(kRetryMilliseconds);
  }
}

bool SingleInstance::HandOverToRunningCopy(int timeoutMilliseconds) {
  if (!IsPrivateDirectory(directory_) || Inspect(path_) != SocketFile::kOurs) return false;
  return LoadHandOverModule() &&
         talk_(path_, true, timeoutMilliseconds, files_, &runningFiles_) == HandOverAnswer::kShown;
}

bool SingleInstance::Listen(std::function<void()> onHandOver) {
  if (!IsPrivateDirectory(directory_) || !LoadHandOverModule()) return false;
  switch (Inspect(path_)) {
    case SocketFile::kOurs:
      if (talk_(path_, false, 1000, {}, nullptr) != HandOverAnswer::kNone) return false;  // a live copy
      [[fallthrough]];
    case SocketFile::kForeign:
      // A local socket cannot be bound to a path that exists, so whatever is left there has to go
      // first.
      if (unlink(path_.c_str()) != 0) return false;
      break;
    case SocketFile::kNone:
      break;
  }
  server_.reset(listen_(path_, files_, std::move(onHandOver)));
  return server_ != nullptr;
}

void RestoreOrRaise(Window* window) {
  if (IsIconic(window)) {
    SendMessage(window, WM_SYSCOMMAND, SC_RESTORE);
  } else {
    BringWindowToTop(window);
  }
}

}  // namespace platform
