// The program's handle on the astronomy engine: chooses the build that
// suits the machine, loads it from the program's own directory and looks
// each export up by name right before it is called.
//
//   EngineLibrary engine;
//   if (!engine.Load()) { ... engine.LoadError() ... }
//   auto riseAndSet = engine.Entry<RISEANDSET_PROC>("RISEANDSET");
//   riseAndSet(...);
//   engine.Call<GREGTOJUL_PROC>("GREGTOJUL", day, month, year, &jd);
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "dynamic_library.h"
#include "engine/ephem.h"

namespace platform {

inline constexpr const char* kHardwareEngineFile = "libephem_hw.so";
inline constexpr const char* kSoftwareEngineFile = "libephem_sw.so";

// The fourteen exports every engine build has; a build that lacks one is
// not loaded.
inline constexpr std::array<const char*, 14> kEngineExports = {
    "EPHEMERISTIME", "GREGTOJUL",         "JULTOGREG",   "CALCNEXTMOONPHASES", "CALCMOONSFRACTION",
    "LOCAL_TIME",    "FIRSTEQUINOX",      "FLMOON",      "RISEANDSET",         "DATEDIFFERENCE",
    "ASTROEXTRAS",   "ASTROEXTRAS2",      "MOONS_ANGLE", "NOWTIMES"};

// The build for this machine: the hardware build where long double is the
// x87 80-bit extended type the hardware build computes in, else the
// software build.
std::string PreferredEngineFile();

class EngineLibrary {
 public:
  EngineLibrary() = default;
  ~EngineLibrary();
  EngineLibrary(const EngineLibrary&) = delete;
  EngineLibrary& operator=(const EngineLibrary&) = delete;

  // Loads `file` (default: the preferred build) from `directory` (default:
  // the executable's directory) and makes sure every one of kEngineExports
  // is there. Returns false on failure, with nothing loaded; LoadError()
  // and FilePath() then say what and why.
  bool Load(const std::string& file = PreferredEngineFile(),
            const std::string& directory = ExecutableDirectory());
  void Free();
  bool IsLoaded() const { return handle_ != nullptr; }

  const std::string& FilePath() const { return path_; }
  const std::string& LoadError() const { return error_; }

  // The export `name` (any letter case), or nullptr when it is missing or
  // nothing is loaded. Every call of the engine starts here.
  void* Lookup(const std::string& name) const {
    ++lookups_;
    return GetProcAddress(handle_, name);
  }
  // How many exports have been looked up since the engine was made: what
  // shows that a piece of work asks the engine nothing.
  std::size_t LookupCount() const { return lookups_; }
  template <typename Proc>
  Proc Entry(const std::string& name) const {
    return reinterpret_cast<Proc>(Lookup(name));
  }
  // Looks `name` up and calls it with `args`. Returns false, calling
  // nothing, when the export is missing; the results then keep the values
  // the caller gave them.
  template <typename Proc, typename... Args>
  bool Call(const std::string& name, Args... args) const {
    const Proc proc = Entry<Proc>(name);
    if (proc == nullptr) return false;
    proc(args...);
    return true;
  }

 private:
  LibraryHandle handle_ = nullptr;
  std::string path_;
  std::string error_;
  mutable std::size_t lookups_ = 0;
};

}  // namespace platform
