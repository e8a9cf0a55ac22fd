/*
 * Wraps the dlopen family for loading modules and finding their exports, and locates the directory
 * they are loaded from. LoadModule builds on the other calls: it loads, looks up each required
 * name and unloads again if one is absent, so a caller gets a complete module or nullptr.
 */
#include "dynamic_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>

#include "elf_check.h"

namespace platform {

LibraryHandle LoadLibrary(const std::string& path, std::string* error) {
  // The loader maps the file as it is: one cut short would fault inside
  // dlopen, so it is looked at first.
  if (const auto problem = SharedObjectProblem(path)) {
    if (error != nullptr) *error = path + ": " + *problem;
    return nullptr;
  }
  // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
  // the symbols from libraries loaded later.
  LibraryHandle handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr && error != nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : "unknown error";
  }
  return handle;
}

void* GetProcAddress(LibraryHandle library, const std::string& name) {
  // dlsym may take a null handle as a search of the whole program, so it is stopped here.
  if (library == nullptr) return nullptr;
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return dlsym(library, upper.c_str());
}

void FreeLibrary(LibraryHandle library) {
  if (library != nullptr) dlclose(library);
}

LibraryHandle LoadModule(const std::string& path, std::initializer_list<const char*> names,
                         const std::string& what, std::string* error) {
  const LibraryHandle library = LoadLibrary(path, error);
  if (library == nullptr) return nullptr;
  for (const char* name : names) {
    if (GetProcAddress(library, name) == nullptr) {
      FreeLibrary(library);
      if (error != nullptr) *error = path + " lacks " + what + " exports";
      return nullptr;
    }
  }
  return library;
}

std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.find_last_of('/');
  // "/opt/app/prog" gives "/opt/app", and "/prog" gives "/".
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string ProgramModulePath(const std::string& file) { return ExecutableDirectory() + "/" + file; }

}  // namespace platform
