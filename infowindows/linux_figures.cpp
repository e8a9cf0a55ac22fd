/*
 * Fills a SystemFigures record from the text files Linux keeps under its proc directory, the
 * os-release file and the free space of three directories. LinuxSystemFigures reads each file as
 * text, and the small parsers above it pick out single fields. A file or field that cannot be
 * found travels on as an empty optional and ends as a zero, an empty value or a stated default, so
 * one missing source does not stop the others. The paths come from SystemSources, and the display
 * and printer texts are passed through from the caller.
 */
#include "infowindows/linux_figures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "infowindows/number_text.h"
#include "platform/disk_space.h"
#include "platform/win_flags.h"

namespace infowindows {

namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int kFamily386 = 3;

// Reads to the end of the stream instead of asking for the size first, because files under /proc
// report a size of 0. An empty file gives an empty text, not an empty optional.
std::optional<std::string> FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Double quotes are stripped with the blanks because os-release may write its values in them:
// "22.04" with its quotes becomes 22.04.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\"");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n\"");
  return text.substr(first, last - first + 1);
}

// The value of the first line "key<blanks><separator> value" of `text`.
std::optional<std::string> Field(const std::optional<std::string>& text, const std::string& key,
                                 char separator) {
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(separator);
    // The whole key has to match, so "model" does not find "model name". The first match wins,
    // which in cpuinfo is the first processor listed. Only the first separator splits the line,
    // and later ones stay in the value.
    if (at != std::string::npos && Trimmed(line.substr(0, at)) == key)
      return Trimmed(line.substr(at + 1));
  }
  return std::nullopt;
}

// The leading number of a field ("16331548 kB"), or 0.
int64_t NumberOf(const std::optional<std::string>& value) {
  return value ? std::strtoll(value->c_str(), nullptr, 10) : 0;
}

// Processor family and coprocessor from /proc/cpuinfo, the mode from the
// platform's flag word (protected, enhanced).
uint32_t MachineFlags(const std::optional<std::string>& cpuinfo) {
  uint32_t flags = platform::GetWinFlags();
  // The family bit is swapped, not added, so the 386 and 486 bits are not both set.
  if (NumberOf(Field(cpuinfo, "cpu family", ':')) == kFamily386)
    flags = (flags & ~platform::WF_CPU486) | platform::WF_CPU386;
  // Without an "fpu" field, as on processors whose cpuinfo has none, the platform's own
  // coprocessor bit is left alone.
  if (const auto fpu = Field(cpuinfo, "fpu", ':')) {
    flags &= ~platform::WF_80x87;
    if (*fpu == "yes") flags |= platform::WF_80x87;
  }
  return flags;
}

// The model name with its runs of blanks folded.
std::optional<std::string> ProcessorName(const std::optional<std::string>& cpuinfo) {
  const auto name = Field(cpuinfo, "model name", ':');
  if (!name || name->empty()) return std::nullopt;
  std::istringstream words(*name);
  std::string folded;
  for (std::string word; words >> word;) folded += (folded.empty() ? "" : " ") + word;
  return folded;
}

// The soft limit of "Max open files" in a limits table; 0 when unknown or
// unlimited.
int64_t OpenFilesLimit(const std::optional<std::string>& limits) {
  constexpr const char* kKey = "Max open files";
  if (!limits) return 0;
  std::istringstream lines(*limits);
  // The soft limit is the first number after the key, and strtoll skips the blanks before it. The
  // word "unlimited" has no digits and gives 0.
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(kKey)) return std::strtoll(line.c_str() + std::string(kKey).size(), nullptr, 10);
  return 0;
}

// The share of the process's file descriptors still free, in per cent.
int FreeDescriptorsPercent(const std::string& proc) {
  const int64_t limit = OpenFilesLimit(FileText(proc + "/self/limits"));
  // With no known limit there is no share to work out, and all counts as free; this also keeps a
  // zero out of the division.
  if (limit <= 0) return 100;
  std::error_code error;
  int64_t open = 0;
  // The entries are counted with an error code, so a directory that cannot be read ends the loop
  // instead of throwing. With 256 open out of 1024, a quarter is in use and 75 is returned.
  for (std::filesystem::directory_iterator entry(proc + "/self/fd", error), end;
       !error && entry != end; entry.increment(error))
    ++open;
  return static_cast<int>(100 - PercentOf(static_cast<long double>(open),
                                          static_cast<long double>(limit)));
}

// A mount point's field in /proc/mounts writes a blank as \040.
std::string Unescaped(const std::string& field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    // Three characters must follow the backslash, or it is copied as it is. "My\040Disk" becomes
    // "My Disk": 040 in octal is 32, the blank, and i moves past the three digits.
    if (field[i] == '\\' && i + 3 < field.size()) {
      text += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

struct Mount {
  std::string Point, Type;
};

// The file system that holds `path`: the mount with the longest mount
// point above it.
std::optional<Mount> MountOf(const std::optional<std::string>& mounts,
                             const std::filesystem::path& path) {
  if (!mounts) return std::nullopt;
  std::istringstream lines(*mounts);
  std::optional<Mount> found;
  std::size_t longest = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint, fsType;
    // The fields are split at blanks, which works because a blank inside a mount point is escaped;
    // it may be unescaped only after the split.
    if (!(fields >> device >> mountPoint >> fsType)) continue;
    const std::filesystem::path point(Unescaped(mountPoint));
    // Whole path components are compared, not characters, so "/home" holds "/home/x" but not
    // "/homes". A mount counts only when all its components were matched.
    const auto [pointEnd, pathAt] =
        std::mismatch(point.begin(), point.end(), path.begin(), path.end());
    if (pointEnd != point.end()) continue;
    const std::size_t depth = static_cast<std::size_t>(std::distance(point.begin(), point.end()));
    // The root has depth 1 and "/home" depth 2, so the deeper mount wins. At equal depth the later
    // line wins, since a later mount on the same point covers the earlier one.
    if (!found || depth >= longest) {
      found = Mount{point.string(), fsType};
      longest = depth;
    }
  }
  return found;
}

// Network file systems and those of removable media (CD, DVD) are not
// fixed disks.
bool IsFixedDiskType(const std::string& type) {
  // The names are compared whole, and a type that is not listed counts as a fixed disk.
  static const std::vector<std::string> kNotFixed = {
      "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "afs", "9p", "ceph", "glusterfs",
      "fuse.sshfs", "sshfs", "davfs", "fuse.davfs2", "iso9660", "udf"};
  for (const std::string& name : kNotFixed)
    if (type == name) return false;
  return true;
}

// A drive is named by the mount point of its file system, or by the path
// asked for where the mounts table does not say.
DriveFigure Drive(const std::string& path, const std::optional<std::string>& mounts) {
  std::error_code error;
  // MountOf compares components, so links and ".." have to be resolved first. This fails for a
  // path that does not exist, and the drive is then reported as absent under the path asked for.
  const std::filesystem::path canonical = std::filesystem::canonical(path, error);
  if (error || !std::filesystem::is_directory(canonical, error)) return {false, 0, path};
  const auto mount = MountOf(mounts, canonical);
  const std::string point = mount ? mount->Point : canonical.string();
  if (mount && !IsFixedDiskType(mount->Type)) return {false, 0, point};
  const int64_t free = platform::DiskFree(canonical.string());
  // A negative figure means the free space could not be found; it has to be caught before the
  // cast, which would turn it into a huge number.
  if (free < 0) return {false, 0, point};
  return {true, static_cast<uint64_t>(free), point};
}

}  // namespace

VersionNumbers VersionOf(const std::string& text) {
  VersionNumbers version;
  const char* at = text.c_str();
  char* end = nullptr;
  version.Major = static_cast<int>(std::strtol(at, &end, 10));
  // The minor number is read only when digits came before the dot: "6.8.0-45" gives 6 and 8, while
  // "12" and an empty text leave Minor as it was. Base 10 is given so that the "04" of "22.04" is
  // read as 4.
  if (end != at && *end == '.') version.Minor = static_cast<int>(std::strtol(end + 1, nullptr, 10));
  return version;
}

SystemFigures LinuxSystemFigures(const SystemSources& sources,
                                 std::optional<std::string> displayText,
                                 std::optional<std::string> printerText) {
  const std::string& proc = sources.ProcDirectory;
  const auto cpuinfo = FileText(proc + "/cpuinfo");
  SystemFigures f;
  f.WinFlags = MachineFlags(cpuinfo);
  f.ProcessorName = ProcessorName(cpuinfo);

  // The kernel's version goes into the DOS fields and the distribution's into the Windows fields.
  const VersionNumbers kernel = VersionOf(Trimmed(FileText(proc + "/sys/kernel/osrelease").value_or("")));
  f.DosMajor = kernel.Major;
  f.DosMinor = kernel.Minor;
  const VersionNumbers distribution =
      VersionOf(Field(FileText(sources.OsReleaseFile), "VERSION_ID", '=').value_or(""));
  f.WindowsMajor = distribution.Major;
  f.WindowsMinor = distribution.Minor;

  f.GdiResourcesPercent = FreeDescriptorsPercent(proc);
  // The file holds two numbers and strtod stops after the first, the seconds since the start. The
  // fraction is cut before the division: 350735.47 gives 350735 / 60 = 5845 minutes.
  f.UptimeMinutes = static_cast<int64_t>(
      std::strtod(FileText(proc + "/uptime").value_or("0").c_str(), nullptr)) / kSecondsPerMinute;

  const auto mounts =
      FileText(sources.MountsFile.empty() ? proc + "/mounts" : sources.MountsFile);
  f.DriveC = Drive(sources.DriveC, mounts);
  f.DriveD = Drive(sources.DriveD, mounts);
  f.DriveE = Drive(sources.DriveE, mounts);

  const auto meminfo = FileText(proc + "/meminfo");
  const int64_t total = NumberOf(Field(meminfo, "MemTotal", ':'));
  const auto availableField = Field(meminfo, "MemAvailable", ':');
  // Kernels that do not report MemAvailable fall back on MemFree. The test is for the field, not
  // its value, so a reported 0 stays 0.
  const int64_t available = NumberOf(availableField ? availableField : Field(meminfo, "MemFree", ':'));
  const int64_t swapTotal = NumberOf(Field(meminfo, "SwapTotal", ':'));
  const int64_t swapFree = NumberOf(Field(meminfo, "SwapFree", ':'));
  f.TotalLinearKb = total;
  f.FreeLinearKb = available;
  f.SwapFileKb = swapTotal;
  // Free swap is counted as free memory here, while FreeLinearKb holds the available memory alone.
  f.FreeMemoryKb = available + swapFree;

  f.DisplayDriver = std::move(displayText);
  f.Printer = std::move(printerText);
  return f;
}

}  // namespace infowindows
