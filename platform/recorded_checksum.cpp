#include "platform/recorded_checksum.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/text_file.h"

namespace platform {

namespace {

constexpr std::size_t kDigestHexDigits = 64;

// The SHA-256 of the file at `path` in lower-case hex; "" when it cannot
// be read, with `why` saying why.
std::string Sha256Of(const std::string& path, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    why = std::strerror(errno);
    return {};
  }
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  bool ok = context != nullptr && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
  std::array<unsigned char, 1 << 16> buffer{};
  for (ssize_t n = 0; ok && (n = ::read(fd, buffer.data(), buffer.size())) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      ok = false;
    } else {
      ok = EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(n)) == 1;
    }
  }
  ::close(fd);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!ok || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
    if (why.empty()) why = "the checksum could not be computed";
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xf];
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
  std::string recorded =
      record.lines.empty() ? std::string() : record.lines[0].substr(0, kDigestHexDigits);
  for (char& c : recorded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (record.status == TextFileStatus::kUnreadable || recorded.size() != kDigestHexDigits) {
    return "its checksum " + recordPath + " cannot be read: re-install Zodiax";
  }
  std::string why;
  const std::string actual = Sha256Of(path, why);
  if (actual.empty()) return "it cannot be read (" + why + ")";
  if (actual != recorded) {
    return std::string(
        "it is damaged: it does not match the checksum recorded when it was built; "
        "re-install Zodiax");
  }
  return std::nullopt;
}

}  // namespace platform
