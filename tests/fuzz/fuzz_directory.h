// Fuzz targets that read the program's files from the current directory
// run in a private scratch directory of their own, made once per process.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zx_fuzz {

// The scratch directory (in $TMPDIR, else /tmp), removed with what the
// targets put in it when the fuzzer ends normally.
inline std::string& ScratchDirectory() {
  static std::string directory;
  return directory;
}

inline void RemoveScratchDirectory() {
  for (const char* name : {"zxalman3.ini", "ZX_ALMAN.ZON"}) {
    const std::string path = ScratchDirectory() + "/" + name;
    std::remove(path.c_str());
  }
  ::rmdir(ScratchDirectory().c_str());
}

inline void EnterScratchDirectory() {
  static const bool entered = [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/zx_fuzz_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) return false;
    ScratchDirectory() = pattern;
    std::atexit(RemoveScratchDirectory);
    return true;
  }();
  if (!entered) __builtin_trap();
}

// Puts `size` bytes from `data` into the file `name` of the current
// directory, replacing what was there.
inline void PutFile(const char* name, const uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (file == nullptr) __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) __builtin_trap();
  std::fclose(file);
}

// Stops the run with a finding when `condition` fails.
inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace zx_fuzz
