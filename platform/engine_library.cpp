#include "engine_library.h"

#include <limits>

namespace platform {

std::string PreferredEngineFile() {
  return std::numeric_limits<long double>::digits == 64 ? kHardwareEngineFile
                                                        : kSoftwareEngineFile;
}

EngineLibrary::~EngineLibrary() { Free(); }

bool EngineLibrary::Load(const std::string& file, const std::string& directory) {
  Free();
  path_ = directory + "/" + file;
  error_.clear();
  handle_ = LoadLibrary(path_, &error_);
  return handle_ != nullptr;
}

void EngineLibrary::Free() {
  FreeLibrary(handle_);
  handle_ = nullptr;
}

}  // namespace platform
