// Who is at the other end of a local socket.
#pragma once

namespace platform {

// Whether the process at the other end of the connected local socket `fd`
// runs as this user.
bool PeerIsThisUser(int fd);

}  // namespace platform
