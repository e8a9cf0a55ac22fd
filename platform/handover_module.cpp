// libzx_handover.so: both ends of the hand-over between starts on Qt's
// local socket, for platform/single_instance.cpp, which loads it by name.
#include <QLocalServer>
#include <QLocalSocket>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/handover_module.h"
#include "platform/peer_credentials.h"

namespace {

using platform::HandOverAnswer;
using platform::PeerIsThisUser;

// Both ends build and compare their lines from these words byte for byte, so a running copy and a
// later start must agree on them.
constexpr const char* kRequest = "RESTORE";
constexpr const char* kAnswer = "OK\n";
constexpr const char* kElsewhereAnswer = "ELSEWHERE ";
// A request line is a path at most, percent-encoded; anything longer is
// not one of ours.
constexpr qint64 kLongestRequest = 3 * 4096 + 64;

// Escaping keeps a directory on one line: a space becomes %20 and a line feed %0A, while "/" stays
// as it is. The first "\n" the reader meets is therefore the end of the message.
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
  // For "RESTORE /a%20b\n", 15 bytes long, the prefix takes 8 and the line feed 1, so mid(8, 6)
  // gives "/a%20b", decoded to "/a b".
  return Decoded(line.mid(prefix.size(), line.size() - prefix.size() - 1));
}

class LocalHandOverServer final : public platform::HandOverServer {
 public:
  LocalHandOverServer(std::string files, std::function<void()> onHandOver)
      : files_(std::move(files)), onHandOver_(std::move(onHandOver)) {
    // Must precede listen(), which creates the socket with the access rights set here.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { Accept(); });
  }

  bool Listen(const std::string& path) { return server_.listen(QString::fromStdString(path)); }

 private:
  void Accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      // Connected before the peer check, so that the abort() of a refused peer frees its socket
      // too.
      QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (!PeerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
        socket->abort();
        continue;
      }
      // Connected only after the check, so no request of a refused peer is read. The socket is a
      // child of server_, so it cannot outlive the captured `this`.
      QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { Answer(socket); });
    }
  }

  void Answer(QLocalSocket* socket) {
    // A request may arrive in pieces; an incomplete one waits for the next readyRead. The limit of
    // 12352 bytes keeps a peer that never ends its line from filling the buffer.
    if (!socket->canReadLine()) {
      if (socket->bytesAvailable() > kLongestRequest) socket->abort();
      return;
    }
    // A line longer than the limit comes back without its "\n", which RequestedFiles refuses.
    const std::optional<std::string> requested = RequestedFiles(socket->readLine(kLongestRequest));
    if (!requested) {
      socket->abort();
      return;
    }
    // Only two named, different directories count as elsewhere: asked for "/a" while files_ is
    // "/b", it answers "ELSEWHERE /b" and runs no callback. The comparison is by bytes, so both
    // sides must spell a directory alike.
    const bool elsewhere = !requested->empty() && !files_.empty() && *requested != files_;
    socket->write(elsewhere ? QByteArray(kElsewhereAnswer) + Encoded(files_) + "\n"
                            : QByteArray(kAnswer));
    socket->flush();
    socket->disconnectFromServer();
    // Runs last, once the answer is flushed, so the asking start need not wait for the callback's
    // work.
    if (!elsewhere && onHandOver_) onHandOver_();
  }

  QLocalServer server_;
  std::string files_;
  std::function<void()> onHandOver_;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) platform::HandOverServer* ZX_HANDOVER_LISTEN(
    const std::string& path, const std::string& files, std::function<void()> onHandOver) {
  auto server = std::make_unique<LocalHandOverServer>(files, std::move(onHandOver));
  // On failure the unique_ptr destroys the server; on success the caller takes it over.
  return server->Listen(path) ? server.release() : nullptr;
}

__attribute__((visibility("default"))) HandOverAnswer ZX_HANDOVER_TALK(
    const std::string& path, bool ask, int timeoutMilliseconds, const std::string& files,
    std::string* elsewhere) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeoutMilliseconds)) return HandOverAnswer::kNone;
  // Checked before the first write, so this start's directory is not sent to another user's
  // process.
  if (!PeerIsThisUser(static_cast<int>(socket.socketDescriptor()))) {
    socket.abort();
    return HandOverAnswer::kNone;
  }
  // The accepted connection is answer enough. No line is sent, so the listener runs no callback.
  if (!ask) {
    socket.abort();
    return HandOverAnswer::kShown;
  }
  socket.write(RequestFor(files));
  if (!socket.waitForBytesWritten(timeoutMilliseconds)) return HandOverAnswer::kNone;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMilliseconds)) return HandOverAnswer::kNone;
  }
  const QByteArray answer = socket.readLine(kLongestRequest);
  if (answer == kAnswer) return HandOverAnswer::kShown;
  // Without a place for the directory (`elsewhere` null) this answer ends as kNone.
  if (answer.startsWith(kElsewhereAnswer) && answer.endsWith("\n") && elsewhere != nullptr) {
    // For "ELSEWHERE /b\n", start is 10 and the length 13 - 10 - 1 = 2, which gives "/b".
    const qsizetype start = static_cast<qsizetype>(std::strlen(kElsewhereAnswer));
    *elsewhere = Decoded(answer.mid(start, answer.size() - start - 1));
    return HandOverAnswer::kElsewhere;
  }
  return HandOverAnswer::kNone;
}

}  // extern "C"

// The module's exports match the types the program calls them with.
static_assert(std::is_same_v<decltype(&ZX_HANDOVER_LISTEN), platform::HandOverListenProc>);
static_assert(std::is_same_v<decltype(&ZX_HANDOVER_TALK), platform::HandOverTalkProc>);
