/*
 * Compares a file's SHA-256 with the digest recorded beside it and returns any mismatch or failure
 * as text. The record is read first, so a missing or malformed one is reported without hashing the
 * file. The digest is then computed block by block and compared as lower-case hex.
 */
#include "platform/recorded_checksum.h"

#include <fcntl.h>
#include <nettle/sha2.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/text_file.h"

namespace platform {

namespace {

constexpr std::size_t kDigestHexDigits = 64;

// The SHA-256 of the file at `path` in lower-case hex; "" when it cannot
// be read, with `why` saying why.
std::string Sha256Of(const std::string& path, std::string& why) {
  // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; O_NOCTTY keeps a terminal
  // from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return {};
  }
  sha256_ctx context{};
  sha256_init(&context);
  std::array<unsigned char, 1 << 16> buffer{};
  bool ok = true;
  for (ssize_t n = 0; ok && (n = ::read(fd, buffer.data(), buffer.size())) != 0;) {
    // An interrupted read leaves ok true, so the loop reads again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ok = false;
    } else {
      sha256_update(&context, static_cast<std::size_t>(n), buffer.data());
    }
  }
  ::close(fd);
  if (!ok) return {};
  std::array<unsigned char, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&context, digest.size(), digest.data());
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0xf];
  }
  return hex;
}

}  // namespace

std::optional<std::string> RecordedChecksumProblem(const std::string& path) {
  const std::string recordPath = path + kChecksumSuffix;
  const TextFileContents record = ReadTextFile(recordPath, 1, 4096);
  if (record.status == TextFileStatus::kMissing) {
    return "its checksum " + recordPath + " is missing: re-install Zodiax";
  }
  // Drops the file name that sha256sum writes after the digest; a shorter line stays short and
  // fails the length check below.
  std::string recorded =
      record.lines.empty() ? std::string() : record.lines[0].substr(0, kDigestHexDigits);
  for (char& c : recorded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (record.status == TextFileStatus::kUnreadable || recorded.size() != kDigestHexDigits) {
    return "its checksum " + recordPath + " cannot be read: re-install Zodiax";
  }
  std::string why;
  const std::string actual = Sha256Of(path, why);
  // A finished digest has 64 digits, so an empty one means the read failed.
  if (actual.empty()) return "it cannot be read (" + why + ")";
  if (actual != recorded) {
    return std::string(
        "it is damaged: it does not match the checksum recorded when it was built; "
        "re-install Zodiax");
  }
  return std::nullopt;
}

}  // namespace platform
