/*
 * Asks the kernel for the socket peer's user id and compares it with this process's real one; a
 * failed query gives false.
 */
#include "peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace platform {

bool PeerIsThisUser(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
         peer.uid == getuid();
}

}  // namespace platform
