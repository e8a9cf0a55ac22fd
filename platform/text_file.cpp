#include "text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

// The permissions a new file would get from this process: 0666 less the umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool CopyInto(const std::string& source, std::FILE* target) {
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (in == nullptr) return true;  // nothing yet to keep
  char buffer[8192];
  bool ok = true;
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    if (std::fwrite(buffer, 1, n, target) != n) ok = false;
  }
  std::fclose(in);
  return ok;
}

}  // namespace

bool TextFileReader::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "rb");
  return file_ != nullptr;
}

bool TextFileReader::ReadLine(std::string* line) {
  line->clear();
  if (file_ == nullptr) return false;
  int c = std::fgetc(file_);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file_)) line->push_back(static_cast<char>(c));
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

bool TextFileReader::AtEnd() {
  if (file_ == nullptr) return true;
  const int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::ungetc(c, file_);
  return false;
}

void TextFileReader::Close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool TextFileWriter::Rewrite(const std::string& path) { return Begin(path, false); }

bool TextFileWriter::Append(const std::string& path) { return Begin(path, true); }

bool TextFileWriter::Begin(const std::string& path, bool keepContent) {
  Close();
  target_ = path;
  temporary_ = path + ".XXXXXX";
  failed_ = false;
  const int fd = mkstemp(temporary_.data());
  if (fd < 0) return false;
  struct stat old {};
  fchmod(fd, stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    unlink(temporary_.c_str());
    return false;
  }
  if (keepContent && !CopyInto(path, file_)) failed_ = true;
  return true;
}

void TextFileWriter::Write(std::string_view text) {
  if (file_ != nullptr && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) {
    failed_ = true;
  }
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  Write(kLineEnd);
}

bool TextFileWriter::Close() {
  if (file_ == nullptr) return false;
  bool ok = !failed_ && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temporary_.c_str());
  return ok;
}

}  // namespace platform
