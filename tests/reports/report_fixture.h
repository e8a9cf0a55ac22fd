// Inputs and helpers shared by the report tests.
#pragma once

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "london.h"

namespace zx_test {

inline std::string Spaces(int n) { return std::string(n, ' '); }

// The report tests that need no particular build use the hardware build.
inline const platform::EngineLibrary& HardwareEngine() {
  static const Engine engine(platform::kHardwareEngineFile);
  return engine.library();
}

}  // namespace zx_test
