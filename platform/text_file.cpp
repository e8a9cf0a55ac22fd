#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

std::vector<std::string> ReadTextLines(const std::string& path, std::size_t maxLines) {
  std::vector<std::string> lines;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) return lines;
  std::string line;
  bool inLine = false;
  // A line holds one byte more than it keeps: the spare last byte shows
  // whether a CR came just before the LF.
  const auto finishLine = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxTextLineLength) line.resize(kMaxTextLineLength);
    lines.push_back(std::move(line));
    line.clear();
    inLine = false;
  };
  int c;
  while (lines.size() < maxLines && (c = std::getc(file.get())) != EOF) {
    if (c == '\n') {
      finishLine();
      continue;
    }
    inLine = true;
    if (line.size() <= kMaxTextLineLength) {
      line.push_back(static_cast<char>(c));
    } else {
      line.back() = static_cast<char>(c);  // the spare byte holds the latest one
    }
  }
  if (inLine && lines.size() < maxLines) finishLine();
  return lines;
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    std::string* failure) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // The first step that fails, with the system's reason.
  std::string why;
  const auto note = [&why](const char* step) {
    if (why.empty()) why = std::string(step) + ": " + std::strerror(errno);
  };
  // The temporary file lies beside the target so that the rename stays on
  // one file system; mkstemp gives it a fresh name no one else can own.
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  bool ok = fd >= 0;
  if (!ok) note("cannot create a file beside it");
  if (ok && !(WriteAll(fd, bytes) && ::fsync(fd) == 0)) {
    note("cannot write");
    ok = false;
  }
  if (fd >= 0) {
    // mkstemp creates the file readable by the owner only; give it the
    // permissions an ordinary new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
      note("cannot set its permissions");
      ok = false;
    }
    if (::close(fd) != 0) {
      note("cannot write");
      ok = false;
    }
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    note("cannot put the new file in place");
    ok = false;
  }
  if (!ok && fd >= 0) ::unlink(temporary.c_str());
  if (!ok && failure != nullptr) *failure = why;
  return ok;
}

bool OrdinaryFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
