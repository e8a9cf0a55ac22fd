#include "engine_library.h"

#include "elf_check.h"
#include "recorded_checksum.h"
#include "win_flags.h"

namespace platform {

std::string PreferredEngineFile() {
  return (GetWinFlags() & WF_80x87) != 0 ? kHardwareEngineFile : kSoftwareEngineFile;
}

EngineLibrary::~EngineLibrary() { Free(); }

bool EngineLibrary::Load(const std::string& file, const std::string& directory) {
  Free();
  path_ = directory + "/" + file;
  error_.clear();
  // A damaged build of full size passes the shape check but can make the
  // loader fault: it must match the checksum recorded when it was built.
  if (const auto problem = SharedObjectProblem(path_)) {
    error_ = path_ + ": " + *problem;
    return false;
  }
  if (const auto problem = RecordedChecksumProblem(path_)) {
    error_ = path_ + ": " + *problem;
    return false;
  }
  handle_ = LoadLibrary(path_, &error_);
  if (handle_ == nullptr) return false;
  for (const char* name : kEngineExports) {
    if (Lookup(name) == nullptr) {
      error_ = path_ + ": it has no export " + name;
      Free();
      return false;
    }
  }
  return true;
}

void EngineLibrary::Free() {
  FreeLibrary(handle_);
  handle_ = nullptr;
}

}  // namespace platform
