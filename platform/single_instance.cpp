#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <cstdlib>
#include <cstring>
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

// Someone of this user listens at `path` and answers a request for `files`
// (when `ask` is set; else it is enough that someone of this user
// listens). A copy with its files elsewhere names its directory in
// `elsewhere`.
Answer TalkTo(const std::string& path, bool ask, int timeoutMilliseconds,
              const std::string& files = {}, std::string* elsewhere = nullptr) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeoutMilliseconds)) return Answer::kNone;
  if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor()))) {
    socket.abort();
    return Answer::kNone;
  }
  if (!ask) {
    socket.abort();
    return Answer::kShown;
  }
  socket.write(RequestFor(files));
  if (!socket.waitForBytesWritten(timeoutMilliseconds)) return Answer::kNone;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMilliseconds)) return Answer::kNone;
  }
  const QByteArray answer = socket.readLine(kLongestRequest);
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

struct SingleInstance::Server {
  QLocalServer server;
  std::function<void()> onHandOver;
  std::string files;

  void Accept() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
        socket->abort();
        continue;
      }
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kLongestRequest) socket->abort();
          return;
        }
        const std::optional<std::string> requested = RequestedFiles(socket->readLine(kLongestRequest));
        if (!requested) {
          socket->abort();
          return;
        }
        const bool elsewhere = !requested->empty() && !files.empty() && *requested != files;
        socket->write(elsewhere ? QByteArray(kElsewhereAnswer) + Encoded(files) + "\n"
                                : QByteArray(kAnswer));
        socket->flush();
        socket->disconnectFromServer();
        if (!elsewhere && onHandOver) onHandOver();
      });
    }
  }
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
  server_ = std::make_unique<Server>();
  server_->onHandOver = std::move(onHandOver);
  server_->files = files_;
  server_->server.setSocketOptions(QLocalServer::UserAccessOption);
  QObject::connect(&server_->server, &QLocalServer::newConnection, &server_->server,
                   [server = server_.get()] { server->Accept(); });
  if (!server_->server.listen(QString::fromStdString(path_))) {
    server_.reset();
    return false;
  }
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
