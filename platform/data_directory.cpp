/*
 * Settles which directory the program keeps its files in and makes it the process's current one,
 * so that relative paths lead there. EnterProgramDirectory takes the explicit directory or, when
 * installed, the XDG one, which it first creates and then checks. Problems come back as sentences,
 * and an empty string means success.
 */
#include "platform/data_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/dynamic_library.h"
#include "platform/printable_text.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Also false for an unset or empty variable.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string Quoted(const std::string& path) { return "\"" + PrintableText(path) + "\""; }

std::string CurrentDirectory() {
  std::error_code error;
  // The error_code form does not throw, for example when the current directory has been removed;
  // the result is then empty.
  const fs::path path = fs::current_path(error);
  return error ? std::string() : path.string();
}

}  // namespace

std::string XdgDataDirectory(const char* xdgDataHome, const char* home) {
  if (IsAbsolute(xdgDataHome)) return (fs::path(xdgDataHome) / kDataDirectoryName).string();
  if (IsAbsolute(home)) {
    return (fs::path(home) / ".local" / "share" / kDataDirectoryName).string();
  }
  return {};
}

std::string XdgDataDirectory() {
  return XdgDataDirectory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool IsInstalledLayout(const std::string& executableDirectory) {
  fs::path path = fs::path(executableDirectory).lexically_normal();
  // "/usr/lib/zodiax/" has an empty file name, and its parent path is "/usr/lib/zodiax". Only the
  // text is examined; links are not followed.
  if (!path.has_filename()) path = path.parent_path();  // a trailing slash
  const fs::path parent = path.parent_path();
  return path.filename() == "zodiax" && parent.filename() == "lib";
}

std::string MakePrivateDirectory(const std::string& directory) {
  fs::path built;
  // Goes down from the top, so each parent exists before its child is made: "/home", then
  // "/home/u", and so on.
  for (const fs::path& part : fs::path(directory).lexically_normal()) {
    built /= part;
    // The root needs no making, and a trailing slash yields an empty last part.
    if (part.empty() || part == "/") continue;
    struct stat status {};
    // stat follows links, so a link to a directory passes as one.
    if (::stat(built.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return Quoted(built.string()) + " is not a directory";
      continue;
    }
    // EEXIST is no failure: another process may have made the directory since the stat above.
    if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      return "cannot create " + Quoted(built.string()) + ": " + std::strerror(errno);
    }
    // The umask may have taken bits away; the directory is the user's own.
    ::chmod(built.c_str(), 0700);
  }
  return {};
}

std::string DataDirectoryProblem(const std::string& directory) {
  struct stat status {};
  if (::stat(directory.c_str(), &status) != 0) {
    return "cannot look at " + Quoted(directory) + ": " + std::strerror(errno);
  }
  if (!S_ISDIR(status.st_mode)) return Quoted(directory) + " is not a directory";
  // The effective user is compared because file access is decided by it.
  if (status.st_uid != ::geteuid()) return Quoted(directory) + " belongs to another user";
  // Mode 0755 passes; 0775 has the group's write bit and is refused.
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return "others can write to " + Quoted(directory) + "; make it the user's alone (chmod go-w)";
  }
  return {};
}

ProgramDirectory EnterProgramDirectory(const std::string& explicitDirectory, bool installed) {
  ProgramDirectory result;
  std::string target = explicitDirectory;
  // An explicit directory skips this block, so it is neither created nor checked for owner and
  // mode.
  if (target.empty() && installed) {
    target = XdgDataDirectory();
    if (target.empty()) {
      result.error = "neither XDG_DATA_HOME nor HOME names the directory for Zodiax's files";
      return result;
    }
    result.error = MakePrivateDirectory(target);
    // Must follow the creation, since a missing directory would itself be reported as a problem.
    if (result.error.empty()) result.error = DataDirectoryProblem(target);
    if (!result.error.empty()) return result;
  }
  // Still empty when nothing was given and the program is not installed; the current directory
  // then stays.
  if (!target.empty()) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      result.error = "the directory " + Quoted(target) + " does not exist";
      return result;
    }
    if (::chdir(target.c_str()) != 0) {
      result.error = "cannot enter the directory " + Quoted(target) + ": " + std::strerror(errno);
      return result;
    }
  }
  // Read back after the change, so a relative explicit directory is reported as an absolute path.
  result.directory = CurrentDirectory();
  return result;
}

ProgramDirectory EnterProgramDirectory(const std::string& explicitDirectory) {
  return EnterProgramDirectory(explicitDirectory, IsInstalledLayout(ExecutableDirectory()));
}

}  // namespace platform
