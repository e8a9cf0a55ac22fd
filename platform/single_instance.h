// One running copy per user. Every start first takes an exclusive lock
// (flock on "ZodiaxApp.lock") in a directory only its user can enter; the
// start that gets it is the running copy and listens on a local socket
// named "ZodiaxApp" there. A start that does not get it asks the running
// copy, over that socket, to restore or raise its window and ends, retrying
// for a moment while the running copy is still on its way to listening. So
// two starts at the same moment leave exactly one copy.
//
// Talking over the socket is the hand-over module's (platform/
// handover_module.h), loaded on first use: by a start that finds the lock
// held, at once; by the running copy when it listens, which the program
// does once its window is on the screen. The lock needs no module.
//
// The directory: the user's runtime directory, else /tmp/zodiax-<uid>, else
// "zodiax" in the user's cache directory; each must belong to this user and
// have mode 0700, else the next is taken. Nothing of another user is
// trusted: the socket must belong to this user too, and both ends check the
// other's user id on the connection. A socket left behind by a copy that
// crashed (nobody listening) is removed and listened on afresh.
//
// A start names the directory it keeps its files in. The running copy
// shows its window only to a start for its own directory; a start for
// another one is told the running copy's, to say so, since one copy per
// user runs whatever its directory.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "handover_module.h"

namespace platform {

class Window;

inline constexpr const char* kInstanceSocketName = "ZodiaxApp";

class SingleInstance {
 public:
  // `directory` empty: the default place above.
  explicit SingleInstance(std::string directory = {}, std::string name = kInstanceSocketName);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  enum class StartOutcome {
    kFirst,        // this start holds the lock: it is the running copy and listens
    kHandedOver,   // another copy runs and shows its window: end with exit code 0
    kNoAnswer,     // another copy holds the lock but did not answer in time: end too
    kUnprotected,  // no private directory for the lock: this start runs unguarded
    kElsewhere,    // another copy runs with its files in RunningCopyFilesDirectory():
                   // end after saying so
    kCannotAsk,    // another copy holds the lock, but the hand-over module could not
                   // be loaded (HandOverProblem() says why): end after saying so
  };
  // Start-up, before anything is read or written: takes the lock, or hands
  // over to the copy that holds it, trying for up to `patienceMilliseconds`
  // (and taking the lock after all if that copy ends meanwhile).
  StartOutcome Start(int patienceMilliseconds = 5000);

  // Asks a running copy of this user to show its window; true when it
  // answered (this copy should then end with exit code 0). False too when
  // it keeps its files elsewhere; RunningCopyFilesDirectory() then says
  // where.
  bool HandOverToRunningCopy(int timeoutMilliseconds = 3000);

  // The directory the program keeps its files in (absolute; empty: not
  // named, any running copy answers). Set before Start or Listen.
  void SetFilesDirectory(std::string directory) { files_ = std::move(directory); }
  // After kElsewhere: the running copy's directory.
  const std::string& RunningCopyFilesDirectory() const { return runningFiles_; }

  // Becomes the running copy: `onHandOver` runs (in the message loop) for
  // every later start. False when the place is not safe, another copy
  // listens there already or the hand-over module could not be loaded
  // (HandOverProblem() then says why).
  bool Listen(std::function<void()> onHandOver);

  // The hand-over module to load (default: libzx_handover.so in the
  // program's directory). Set before Start, HandOverToRunningCopy or Listen.
  void SetHandOverModule(std::string path) { modulePath_ = std::move(path); }
  // Why the hand-over module could not be loaded ("" when it was, or was
  // not needed yet).
  const std::string& HandOverProblem() const { return moduleProblem_; }

  const std::string& SocketPath() const { return path_; }
  const std::string& Directory() const { return directory_; }

 private:
  enum class Lock { kTaken, kHeld, kUnavailable };
  Lock TakeLock();
  // Loads the hand-over module once; false, with moduleProblem_ set, when
  // it cannot be loaded.
  bool LoadHandOverModule();

  std::string directory_;
  std::string path_;
  std::string files_;
  std::string runningFiles_;
  int lockFd_ = -1;
  std::string modulePath_;
  std::string moduleProblem_;
  HandOverListenProc listen_ = nullptr;
  HandOverTalkProc talk_ = nullptr;
  std::unique_ptr<HandOverServer> server_;
};

// Whether `path` is a directory of this user with mode 0700.
bool IsPrivateDirectory(const std::string& path);

// Where the running copy may keep its lock and socket: the user's runtime
// directory, the shared temporary directory and the user's cache directory
// (each "" when there is none).
struct InstanceRoots {
  std::string runtime, tmp, cache;
};

// The roots of this login session: $XDG_RUNTIME_DIR, /tmp, and
// $XDG_CACHE_HOME (else ~/.cache).
InstanceRoots InstanceRootsOfThisSession();

// The directory the running copy uses when none is given: the first
// private one of the runtime root, <tmp>/zodiax-<uid> and "zodiax" in the
// cache root (the last two made when missing).
std::string DefaultInstanceDirectory(const InstanceRoots& roots);

// The usual answer to a hand-over: a minimized window is restored
// (WM_SYSCOMMAND SC_RESTORE), any other brought to the top.
void RestoreOrRaise(Window* window);

}  // namespace platform
