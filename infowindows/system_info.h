// The texts of the "System Info" dialog from the figures the platform
// gives: processor and coprocessor, system versions, operating mode, free
// graphics resources, uptime, free space of drives C:, D: and E:, the
// display driver, the default printer, and the memory breakdown.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace infowindows {

// The dialog's value controls.
enum SystemInfoControl : int {
  kProcessorText = 700,
  kCoprocessorText = 701,
  kDosVersionText = 702,
  kWindowsVersionText = 703,
  kWindowsModeText = 704,
  kWindowsUsageText = 705,
  kDriveEText = 707,
  kWindowsFreeText = 708,
  kGdiResourcesText = 709,
  kWindowsTotalText = 710,
  kWindowsUsedText = 711,
  kPhysicalTotalText = 712,
  kVirtualTotalText = 713,
  kPhysicalUsedText = 714,
  kVirtualUsedText = 715,
  kPhysicalFreeText = 716,
  kVirtualFreeText = 717,
  kDriveCText = 718,
  kDriveDText = 719,
  kVideoCardText = 720,
  kPrinterText = 721,
};

// The order in which the dialog's transfer record fills the controls.
inline constexpr std::array<int, 21> kSystemInfoTransferOrder = {700, 702, 701, 703, 704, 708, 707,
                                                                 709, 705, 710, 711, 712, 713, 714,
                                                                 715, 716, 717, 718, 719, 720, 721};

// A line of the first kind holds this many characters.
inline constexpr std::size_t kSystemInfoShortText = 30;
// A profile string is cut to this many characters.
inline constexpr std::size_t kProfileTextLength = 80;

struct DriveFigure {
  bool Fixed = false;  // a fixed (hard) disk; anything else reads "N/A"
  uint64_t FreeBytes = 0;
  std::string MountPoint;  // where its file system is mounted ("/", "/home")
};

struct SystemFigures {
  uint32_t WinFlags = 0;  // the GetWinFlags word: processor, coprocessor, mode
  // The processor's own name; when there is one it stands in the processor
  // line (cut to the line's 30 characters) instead of the family's name.
  std::optional<std::string> ProcessorName;
  int DosMajor = 0, DosMinor = 0;
  int WindowsMajor = 0, WindowsMinor = 0;
  int GdiResourcesPercent = 0;
  int64_t UptimeMinutes = 0;  // whole minutes since the system started
  DriveFigure DriveC, DriveD, DriveE;
  // Memory in KB, read in 386 enhanced mode: total and free linear space
  // (P, L), the swap file (V) and the free memory (F).
  int64_t TotalLinearKb = 0;
  int64_t FreeLinearKb = 0;
  int64_t SwapFileKb = 0;
  int64_t FreeMemoryKb = 0;
  // The display driver and the default printer; nullopt when the profile
  // has no such entry.
  std::optional<std::string> DisplayDriver;
  std::optional<std::string> Printer;
};

// Every value control's text, by control id.
std::map<int, std::string> SystemInfoTexts(const SystemFigures& figures);

}  // namespace infowindows
