// Loading a shared library at run time and finding its exports by name:
// LoadLibrary, GetProcAddress and FreeLibrary over dlopen.
#pragma once

#include <initializer_list>
#include <string>

namespace platform {

using LibraryHandle = void*;

// Loads the library at `path` once it has been found to be a complete
// shared object of this machine. On failure returns nullptr and, when
// `error` is given, the reason.
LibraryHandle LoadLibrary(const std::string& path, std::string* error = nullptr);

// The address of export `name`, looked up without regard to letter case:
// the name is upper-cased first, as every export has an upper-case name
// ("AstroExtras" finds ASTROEXTRAS). nullptr when there is no such export.
void* GetProcAddress(LibraryHandle library, const std::string& name);

void FreeLibrary(LibraryHandle library);

// Loads a module of the program (printing, sound, the hand-over) at `path`
// and checks that it has every export of `names`. On failure returns
// nullptr and, when `error` is given, the reason: the loader's, or
// "<path> lacks <what> exports" (`what` as "the printer's").
LibraryHandle LoadModule(const std::string& path, std::initializer_list<const char*> names,
                         const std::string& what, std::string* error = nullptr);

// The directory of the running executable (without a trailing slash).
std::string ExecutableDirectory();

// The program's module `file` (libzx_print.so and the like), which lives
// beside the executable.
std::string ProgramModulePath(const std::string& file);

}  // namespace platform
