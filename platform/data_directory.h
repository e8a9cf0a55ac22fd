// Where the program keeps its files (settings, the user's city, reports).
// Run from a build tree it keeps them in the current directory, as it
// always did. Installed (the executable in <prefix>/lib/zodiax) it keeps
// them in its own data directory, $XDG_DATA_HOME/zodiax, by default
// ~/.local/share/zodiax, created private (mode 0700) when missing. An
// explicit directory given on the command line wins over both.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kDataDirectoryName = "zodiax";

// $XDG_DATA_HOME/zodiax, or $HOME/.local/share/zodiax when XDG_DATA_HOME is
// unset, empty or not an absolute path (such a value is to be ignored).
// "" when HOME gives no absolute path either. The arguments are the
// variables' values, nullptr when unset.
std::string XdgDataDirectory(const char* xdgDataHome, const char* home);

// The same from this process's environment.
std::string XdgDataDirectory();

// True when `executableDirectory` is the installed program's place,
// <prefix>/lib/zodiax.
bool IsInstalledLayout(const std::string& executableDirectory);

// Creates `directory` and any missing parent with mode 0700 (whatever the
// umask); an existing directory is left as it is. Returns "" on success,
// else why not.
std::string MakePrivateDirectory(const std::string& directory);

// Why `directory`, the data directory, cannot keep the program's files: it
// is not a directory, it belongs to
// another user, or others can write to it (and so could put links or files
// of theirs in it). "" when it is the user's own.
std::string DataDirectoryProblem(const std::string& directory);

struct ProgramDirectory {
  std::string directory;  // the current directory chosen, absolute
  std::string error;      // why it could not be used; "" when it is current
};

// Makes the program's directory current: `explicitDirectory` when given
// (it must exist), else the data directory when `installed` (created when
// missing, and refused when DataDirectoryProblem finds one), else the
// current directory stays.
ProgramDirectory EnterProgramDirectory(const std::string& explicitDirectory, bool installed);

// The same, `installed` from where the running executable lies.
ProgramDirectory EnterProgramDirectory(const std::string& explicitDirectory);

}  // namespace platform
