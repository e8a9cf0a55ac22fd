// The hand-over between starts lives in a module of its own,
// libzx_handover.so beside the program: it talks over Qt's local socket
// (Qt Network, which brings its proxy and Kerberos libraries with it), and
// a normal start does without all that until its window is on the screen.
// The running copy loads it to listen once its window shows; a later start
// loads it at once to ask the running copy to show its window.
//
// A start asks "RESTORE <its files directory>" (percent-encoded; nothing
// after RESTORE when it names none). The running copy answers "OK" and
// shows its window, or "ELSEWHERE <its own directory>" and does nothing.
// Both ends check that the other runs as this user.
#pragma once

#include <functional>
#include <string>

namespace platform {

inline constexpr const char* kHandOverModuleFile = "libzx_handover.so";

enum class HandOverAnswer {
  kNone,       // nobody of this user answered in time
  kShown,      // the running copy shows its window (or, not asked, someone listens)
  kElsewhere,  // the running copy keeps its files in another directory
};

// The listening end of the running copy; it answers while it lives.
class HandOverServer {
 public:
  virtual ~HandOverServer() = default;
};

// Listens on the local socket `path` for later starts; `onHandOver` runs
// (in the message loop) for every one that asks for the files directory
// `files` or names none (any, when `files` is empty). nullptr when it
// cannot listen there. Owned by the caller.
inline constexpr const char* kHandOverListenExport = "ZX_HANDOVER_LISTEN";
using HandOverListenProc = HandOverServer* (*)(const std::string& path, const std::string& files,
                                               std::function<void()> onHandOver);

// Connects to `path` and, when `ask` is set, asks the copy there to show
// its window for the files directory `files`, waiting up to
// `timeoutMilliseconds` for each step; a copy with its files elsewhere
// names its directory in `elsewhere`. Not asked, it is enough that someone
// of this user listens.
inline constexpr const char* kHandOverTalkExport = "ZX_HANDOVER_TALK";
using HandOverTalkProc = HandOverAnswer (*)(const std::string& path, bool ask,
                                            int timeoutMilliseconds, const std::string& files,
                                            std::string* elsewhere);

}  // namespace platform
