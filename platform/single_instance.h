// One running copy per user. The first copy listens on a local socket
// named "ZodiaxApp" in a directory only its user can enter (the user's
// runtime directory, else /tmp/zodiax-<uid>, made private); a later start
// finds it there, asks it to restore or raise its window and ends.
//
// Nothing of another user is trusted: the directory and the socket must
// belong to this user, and both ends check the other's user id on the
// connection. A socket left behind by a copy that crashed (nobody
// listening) is removed and listened on afresh.
#pragma once

#include <functional>
#include <memory>
#include <string>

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

  // Asks a running copy of this user to show its window; true when it
  // answered (this copy should then end with exit code 0).
  bool HandOverToRunningCopy(int timeoutMilliseconds = 3000);

  // Becomes the running copy: `onHandOver` runs (in the message loop) for
  // every later start. False when the place is not safe or another copy
  // listens there already.
  bool Listen(std::function<void()> onHandOver);

  const std::string& SocketPath() const { return path_; }

 private:
  struct Server;
  std::string directory_;
  std::string path_;
  std::unique_ptr<Server> server_;
};

// Whether the process at the other end of the connected local socket `fd`
// runs as this user.
bool PeerIsThisUser(int fd);

// The usual answer to a hand-over: a minimized window is restored
// (WM_SYSCOMMAND SC_RESTORE), any other brought to the top.
void RestoreOrRaise(Window* window);

}  // namespace platform
