// Sequential text files of the program: 8-bit Windows ANSI bytes, lines
// ending in CR LF. Texts pass through unchanged as byte strings.
//
// A file is never rewritten in place: the writer collects the new content
// in a temporary file beside the target and renames it over the target
// when it is closed, so a crash leaves either the old file or the new one.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kLineEnd = "\r\n";

class TextFileReader {
 public:
  TextFileReader() = default;
  explicit TextFileReader(const std::string& path) { Open(path); }
  ~TextFileReader() { Close(); }
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // The next line without its line end (CR LF, or a bare LF); false at the
  // end of the file. A last line without a line end is still a line.
  bool ReadLine(std::string* line);
  bool AtEnd();
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

class TextFileWriter {
 public:
  TextFileWriter() = default;
  ~TextFileWriter() { Close(); }
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Starts a new content for `path` (the old file stays until Close).
  bool Rewrite(const std::string& path);
  // Starts with the present content of `path` (none if it does not exist)
  // and adds to it.
  bool Append(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }

  void Write(std::string_view text);
  void WriteLine(std::string_view text);

  // Puts the new content in place. False when anything failed on the way;
  // the target is then left as it was.
  bool Close();

 private:
  bool Begin(const std::string& path, bool keepContent);

  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temporary_;
  bool failed_ = false;
};

}  // namespace platform
