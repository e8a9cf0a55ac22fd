// The engine builds for the benchmarks, loaded once each from the
// executable's directory, the way the program loads them.
#pragma once

#include <string>

#include "platform/engine_library.h"

namespace zx_bench {

inline const platform::EngineLibrary& Engine(const std::string& file) {
  static platform::EngineLibrary hw, sw;
  platform::EngineLibrary& e = file == platform::kHardwareEngineFile ? hw : sw;
  if (!e.IsLoaded()) e.Load(file);
  return e;
}

}  // namespace zx_bench
