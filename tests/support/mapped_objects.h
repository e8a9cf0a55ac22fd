// What this test process has loaded so far.
#pragma once

#include <fstream>
#include <string>

namespace zx_test {

// Whether this process has a shared object whose file name starts with
// `name` mapped (libQt6Network.so, libzx_handover.so).
inline bool Mapped(const std::string& name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/" + name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace zx_test
