#include "single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "window.h"

namespace platform {
namespace {

// A start asks "RESTORE <its files directory>" (percent-encoded; nothing
// after RESTORE when it names none). The running copy answers "OK" and
// shows its window, or "ELSEWHERE <its own directory>" and does nothing.
constexpr const char* kRequest = "RESTORE";
constexpr const char* kAnswer = "OK\n";
constexpr const char* kElsewhereAnswer = "ELSEWHERE ";
// A request line is a path at most, percent-encoded; anything longer is
// not one of ours.
constexpr qint64 kLongestRequest = 3 * 4096 + 64;

constexpr const char* kLockFileSuffix = ".lock";
constexpr int kRetryMilliseconds = 50;
// Starts that may wait for the running copy to take their connection.
constexpr int kPendingStarts = 8;

enum class SocketFile { kNone, kOurs, kForeign };

SocketFile Inspect(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return SocketFile::kNone;
  return S_ISSOCK(info.st_mode) && info.st_uid == getuid() ? SocketFile::kOurs : SocketFile::kForeign;
}

QByteArray Encoded(const std::string& directory) {
  return QByteArray::fromStdString(directory).toPercentEncoding("/");
}

std::string Decoded(const QByteArray& text) {
  return QByteArray::fromPercentEncoding(text).toStdString();
}

QByteArray RequestFor(const std::string& files) {
  return files.empty() ? QByteArray(kRequest) + "\n" : QByteArray(kRequest) + " " + Encoded(files) + "\n";
}

// The files directory a request line names: nullopt when the line is no
// request, "" when it names none.
std::optional<std::string> RequestedFiles(const QByteArray& line) {
  if (line == QByteArray(kRequest) + "\n") return std::string();
  const QByteArray prefix = QByteArray(kRequest) + " ";
  if (!line.startsWith(prefix) || !line.endsWith("\n")) return std::nullopt;
  return Decoded(line.mid(prefix.size(), line.size() - prefix.size() - 1));
}

enum class Answer { kNone, kShown, kElsewhere };

// A socket descriptor, closed when it goes.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The address of the socket file `path`; false when the path is too long
// for one.
bool AddressOf(const std::string& path, sockaddr_un* address) {
  *address = sockaddr_un{};
  address->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
  return true;
}

int NewLocalSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits until `fd` is ready for `events`, while `timer` has not run
// `milliseconds`; false when the time is up first.
bool WaitFor(int fd, short events, const QElapsedTimer& timer, int milliseconds) {
  for (;;) {
    const qint64 left = milliseconds - timer.elapsed();
    if (left <= 0) return false;
    pollfd wanted{fd, events, 0};
    const int ready = ::poll(&wanted, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Sends all of `bytes` on the non-blocking socket `fd` in the time left.
bool SendAll(int fd, const QByteArray& bytes, const QElapsedTimer& timer, int milliseconds) {
  for (qsizetype sent = 0; sent < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.constData() + sent,
                             static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd, POLLOUT, timer, milliseconds)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// One line (with its newline, at most kLongestRequest bytes) from the
// non-blocking socket `fd` in the time left; "" when none came whole.
QByteArray ReceiveLine(int fd, const QElapsedTimer& timer, int milliseconds) {
  QByteArray line;
  while (line.size() < kLongestRequest) {
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    if (n == 1) {
      line.append(byte);
      if (byte == '\n') return line;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd, POLLIN, timer, milliseconds)) return {};
    } else {
      return {};  // the other end closed, or failed
    }
  }
  return {};
}

// Someone of this user listens at `path` and answers a request for `files`
// (when `ask` is set; else it is enough that someone of this user
// listens). A copy with its files elsewhere names its directory in
// `elsewhere`.
Answer TalkTo(const std::string& path, bool ask, int timeoutMilliseconds,
              const std::string& files = {}, std::string* elsewhere = nullptr) {
  QElapsedTimer timer;
  timer.start();
  sockaddr_un address{};
  if (!AddressOf(path, &address)) return Answer::kNone;
  const Socket socket(NewLocalSocket());
  if (socket.fd() < 0) return Answer::kNone;
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // A running copy whose queue is full takes the connection a moment later.
    if (errno != EAGAIN && errno != EINPROGRESS) return Answer::kNone;
    if (!WaitFor(socket.fd(), POLLOUT, timer, timeoutMilliseconds)) return Answer::kNone;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
      return Answer::kNone;
    }
  }
  if (!PeerIsThisUser(socket.fd())) return Answer::kNone;
  if (!ask) return Answer::kShown;
  if (!SendAll(socket.fd(), RequestFor(files), timer, timeoutMilliseconds)) return Answer::kNone;
  const QByteArray answer = ReceiveLine(socket.fd(), timer, timeoutMilliseconds);
  if (answer == kAnswer) return Answer::kShown;
  if (answer.startsWith(kElsewhereAnswer) && answer.endsWith("\n") && elsewhere != nullptr) {
    const qsizetype start = static_cast<qsizetype>(std::strlen(kElsewhereAnswer));
    *elsewhere = Decoded(answer.mid(start, answer.size() - start - 1));
    return Answer::kElsewhere;
  }
  return Answer::kNone;
}

}  // namespace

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

// The running copy's end: the listening socket, and each later start's
// connection until it has asked and been answered.
struct SingleInstance::Server {
  struct Connection {
    explicit Connection(int fd) : socket(fd) {}
    Socket socket;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
  };

  Server(std::string socketPath, int fd) : path(std::move(socketPath)), listening(fd) {}
  ~Server() {
    for (auto& [fd, connection] : connections) connection->notifier.reset();
    accepting.reset();
    if (bound) ::unlink(path.c_str());
  }

  void Accept() {
    for (;;) {
      const int fd = ::accept4(listening.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) {
        if (errno == EINTR) continue;
        return;  // none waiting now
      }
      auto connection = std::make_unique<Connection>(fd);
      if (!PeerIsThisUser(fd)) continue;  // closed as it goes
      connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      QObject::connect(connection->notifier.get(), &QSocketNotifier::activated,
                       connection->notifier.get(), [this, fd] { Read(fd); });
      connections[fd] = std::move(connection);
    }
  }

  // Reads what the start on `fd` sent; once its request line is whole,
  // answers it and lets the connection go.
  void Read(int fd) {
    const auto found = connections.find(fd);
    if (found == connections.end()) return;
    QByteArray& received = found->second->received;
    for (;;) {
      char buffer[512];
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        received.append(buffer, static_cast<qsizetype>(n));
        if (received.contains('\n') || received.size() > kLongestRequest) break;
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;  // the rest comes later
      } else {
        Drop(fd);  // closed before its request was whole
        return;
      }
    }
    const qsizetype end = received.indexOf('\n');
    const std::optional<std::string> requested =
        end < 0 ? std::nullopt : RequestedFiles(received.left(end + 1));
    if (!requested) {
      Drop(fd);
      return;
    }
    const bool elsewhere = !requested->empty() && !files.empty() && *requested != files;
    const QByteArray answer =
        elsewhere ? QByteArray(kElsewhereAnswer) + Encoded(files) + "\n" : QByteArray(kAnswer);
    // A short answer on a fresh connection fits its buffer at once.
    if (::send(fd, answer.constData(), static_cast<std::size_t>(answer.size()), MSG_NOSIGNAL) < 0) {
      Drop(fd);
      return;
    }
    Drop(fd);
    if (!elsewhere && onHandOver) onHandOver();
  }

  // Closes the connection on `fd`; its notifier goes once its signal is
  // handled.
  void Drop(int fd) {
    const auto found = connections.find(fd);
    if (found == connections.end()) return;
    found->second->notifier->setEnabled(false);
    found->second->notifier.release()->deleteLater();
    connections.erase(found);
  }

  std::string path;
  Socket listening;
  bool bound = false;
  std::unique_ptr<QSocketNotifier> accepting;
  std::map<int, std::unique_ptr<Connection>> connections;
  std::function<void()> onHandOver;
  std::string files;
};

SingleInstance::SingleInstance(std::string directory, std::string name)
    : directory_(directory.empty() ? DefaultInstanceDirectory(InstanceRootsOfThisSession()) : std::move(directory)),
      path_(directory_ + "/" + name) {}

SingleInstance::~SingleInstance() {
  server_.reset();
  if (lockFd_ >= 0) close(lockFd_);  // also lets the lock go
}

SingleInstance::Lock SingleInstance::TakeLock() {
  if (lockFd_ >= 0) return Lock::kTaken;
  if (!IsPrivateDirectory(directory_)) return Lock::kUnavailable;
  const std::string lockPath = path_ + kLockFileSuffix;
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

SingleInstance::StartOutcome SingleInstance::Start(int patienceMilliseconds) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    switch (TakeLock()) {
      case Lock::kTaken: return StartOutcome::kFirst;
      case Lock::kUnavailable: return StartOutcome::kUnprotected;
      case Lock::kHeld: break;
    }
    // The copy holding the lock may not be listening yet.
    if (Inspect(path_) == SocketFile::kOurs) {
      switch (TalkTo(path_, true, patienceMilliseconds, files_, &runningFiles_)) {
        case Answer::kShown: return StartOutcome::kHandedOver;
        case Answer::kElsewhere: return StartOutcome::kElsewhere;
        case Answer::kNone: break;
      }
    }
    if (waited.elapsed() >= patienceMilliseconds) return StartOutcome::kNoAnswer;
    QThread::msleep(kRetryMilliseconds);
  }
}

bool SingleInstance::HandOverToRunningCopy(int timeoutMilliseconds) {
  if (!IsPrivateDirectory(directory_) || Inspect(path_) != SocketFile::kOurs) return false;
  return TalkTo(path_, true, timeoutMilliseconds, files_, &runningFiles_) == Answer::kShown;
}

bool SingleInstance::Listen(std::function<void()> onHandOver) {
  if (!IsPrivateDirectory(directory_)) return false;
  switch (Inspect(path_)) {
    case SocketFile::kOurs:
      if (TalkTo(path_, false, 1000) != Answer::kNone) return false;  // a live copy
      [[fallthrough]];
    case SocketFile::kForeign:
      if (unlink(path_.c_str()) != 0) return false;
      break;
    case SocketFile::kNone:
      break;
  }
  sockaddr_un address{};
  if (!AddressOf(path_, &address)) return false;
  auto server = std::make_unique<Server>(path_, NewLocalSocket());
  if (server->listening.fd() < 0) return false;
  if (::bind(server->listening.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return false;
  }
  server->bound = true;
  // Only this user may connect; the directory is private as well.
  if (::chmod(path_.c_str(), 0600) != 0 || ::listen(server->listening.fd(), kPendingStarts) != 0) {
    return false;
  }
  server->onHandOver = std::move(onHandOver);
  server->files = files_;
  server->accepting = std::make_unique<QSocketNotifier>(server->listening.fd(), QSocketNotifier::Read);
  QObject::connect(server->accepting.get(), &QSocketNotifier::activated, server->accepting.get(),
                   [raw = server.get()] { raw->Accept(); });
  server_ = std::move(server);
  return true;
}

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == getuid();
}

void RestoreOrRaise(Window* window) {
  if (IsIconic(window)) {
    SendMessage(window, WM_SYSCOMMAND, SC_RESTORE);
  } else {
    BringWindowToTop(window);
  }
}

}  // namespace platform
