// The figures of the "System Info" dialog taken from Linux: the nearest
// figure for each line of the old page, read from /proc, /etc/os-release
// and the file systems.
//
//   Central Processor   "model name" of /proc/cpuinfo (else the family's
//                       name from its "cpu family")
//   Math Co-processor   "fpu" of /proc/cpuinfo (else the extended-precision
//                       unit the hardware engine build is written for)
//   Kernel              the kernel release, major.minor (sys/kernel/osrelease)
//   Distribution        the distribution's VERSION_ID, major.minor
//   Windows Mode        protected mode with virtual memory: "386 Enhanced"
//   File Handles Free   the share of this process's file descriptors still
//                       free (self/fd against the soft limit in self/limits)
//   Windows Usage       the system's uptime (/proc/uptime)
//   the three drives    the root file system "/", the file system of /home
//                       and that of the program's own directory (the
//                       current one), each labelled with its mount point;
//                       a drive is "fixed" when its path exists on a local
//                       disk file system (not a network, removable-media
//                       or memory one)
//   memory (KB)         /proc/meminfo: the linear space P is MemTotal, its
//                       free part L MemAvailable, the swap file V SwapTotal,
//                       the free memory F MemAvailable + SwapFree
//   Video Card, Printer given by the caller (the screen and the default
//                       printer as Qt reports them)
#pragma once

#include <optional>
#include <string>

#include "infowindows/system_info.h"

namespace infowindows {

// Where the figures are read: the real files by default; tests point them
// at a fixture.
struct SystemSources {
  std::string ProcDirectory = "/proc";
  std::string OsReleaseFile = "/etc/os-release";
  std::string MountsFile;  // empty: ProcDirectory + "/mounts"
  std::string DriveC = "/";
  std::string DriveD = "/home";
  std::string DriveE = ".";
};

SystemFigures LinuxSystemFigures(const SystemSources& sources,
                                 std::optional<std::string> displayText,
                                 std::optional<std::string> printerText);

// "6.1.0-18-amd64" or "12" as a major and minor number (0 where missing).
struct VersionNumbers {
  int Major = 0, Minor = 0;
};
VersionNumbers VersionOf(const std::string& text);

}  // namespace infowindows
