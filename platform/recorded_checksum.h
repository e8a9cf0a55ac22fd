// A file checked against the SHA-256 recorded beside it when it was built
// ("<file>.sha256", as sha256sum writes it), so that a damaged copy is found
// before anything uses it: a shared library with a few bytes flipped in its
// loader metadata makes the loader fault or abort instead of failing.
#pragma once

#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kChecksumSuffix = ".sha256";

// What keeps the file at `path` from matching its recorded checksum ("it is
// damaged: it does not match the checksum recorded when it was built");
// nothing when it matches.
std::optional<std::string> RecordedChecksumProblem(const std::string& path);

}  // namespace platform
