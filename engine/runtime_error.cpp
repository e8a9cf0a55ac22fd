/*
 * Ends the process on an arithmetic fault: the caller's return address becomes an offset inside
 * this library, the message goes to standard error and then to a hook looked up by name, and the
 * error number becomes the exit code.
 */
#include "runtime_error.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "ephem.h"

namespace ephem {

namespace {

// Offset of a code address inside this library, which stands for the old
// segment:offset pair.
uintptr_t LibraryOffset(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) != 0 && info.dli_fbase != nullptr) {
    return reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase);
  }
  return reinterpret_cast<uintptr_t>(address);
}

}  // namespace

// Kept out of line so that the return address lies in the code that raised the fault.
[[noreturn]] __attribute__((noinline)) void RunTimeError(int code) {
  const uintptr_t offset = LibraryOffset(__builtin_return_address(0));
  char message[64];
  std::snprintf(message, sizeof message, "Runtime error %d at %04X:%04X", code,
                static_cast<unsigned>((offset >> 16) & 0xffff),
                static_cast<unsigned>(offset & 0xffff));
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  if (auto hook = reinterpret_cast<EPHEM_RUNTIME_ERROR_HOOK_PROC>(
          dlsym(RTLD_DEFAULT, EPHEM_RUNTIME_ERROR_HOOK_NAME))) {
    hook(code, message);
  }
  std::_Exit(code);
}

}  // namespace ephem
