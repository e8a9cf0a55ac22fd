#include "infowindows/system_info.h"

#include "infowindows/number_text.h"
#include "platform/win_flags.h"

namespace infowindows {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr uint64_t kBytesPerKb = 1024;
constexpr const char* kNotAvailable = "N/A";
constexpr const char* kNoDrive = "N/A            ";  // "N/A" and twelve blanks
constexpr const char* kMissingProfileEntry = ",,";

std::string ProcessorText(uint32_t flags) {
  struct Family {
    uint32_t flag;
    const char* name;
  };
  // The first flag set, in this order, names the processor.
  constexpr Family kFamilies[] = {{platform::WF_CPU086, "8086"},
                                  {platform::WF_CPU186, "80186"},
                                  {platform::WF_CPU286, "80286"},
                                  {platform::WF_CPU386, "80386"},
                                  {platform::WF_CPU486, "80486"}};
  for (const Family& family : kFamilies)
    if (flags & family.flag) return family.name;
  return "Unknown";
}

std::string ModeText(uint32_t flags) {
  if (flags & platform::WF_ENHANCED) return "386 Enhanced";
  if (flags & platform::WF_STANDARD) return "Standard";
  if (!(flags & platform::WF_PMODE)) return "Real";
  return "Unknown";
}

std::string VersionText(int major, int minor) {
  return std::to_string(major) + "." + std::to_string(minor);
}

std::string DriveText(const DriveFigure& drive) {
  if (!drive.Fixed) return kNoDrive;
  return std::to_string(drive.FreeBytes / kBytesPerKb) + " KB";
}

// "45 mins", "1 hr 1 min", "2 hrs 0 mins".
std::string UptimeText(int64_t minutes) {
  const int64_t hours = minutes / kMinutesPerHour;
  const int64_t rest = minutes % kMinutesPerHour;
  std::string text;
  if (hours > 0) text = std::to_string(hours) + (hours == 1 ? " hr " : " hrs ");
  return text + std::to_string(rest) + (rest == 1 ? " min" : " mins");
}

std::string KbText(int64_t kb) { return std::to_string(kb) + " KB"; }

std::string KbPercentText(int64_t kb, long long percent) {
  return KbText(kb) + " (" + std::to_string(percent) + "%)";
}

std::string ProfileText(const std::optional<std::string>& value) {
  return value ? value->substr(0, kProfileTextLength) : kMissingProfileEntry;
}

// The memory lines of 386 enhanced mode: Windows memory is the swap file
// and the linear space, of which the part not free is in use; physical
// use is the linear space not free, virtual use the rest.
void MemoryTexts(const SystemFigures& f, std::map<int, std::string>& texts) {
  const int64_t p = f.TotalLinearKb, l = f.FreeLinearKb, v = f.SwapFileKb, free = f.FreeMemoryKb;
  const int64_t used = v + p - free;
  const int64_t physicalUsed = p - l;
  const int64_t virtualUsed = physicalUsed > used ? 0 : used - physicalUsed;
  const long long usedPercent = PercentOf(used, v + p);

  texts[kPhysicalTotalText] = KbText(p);
  texts[kVirtualTotalText] = KbText(v);
  texts[kWindowsUsedText] = KbPercentText(used, usedPercent);
  texts[kWindowsFreeText] = KbPercentText(free, 100 - usedPercent);
  texts[kWindowsTotalText] = KbText(v + p) + " ";
  if (v != 0) {
    const long long physicalPercent = PercentOf(physicalUsed, p);
    const long long virtualPercent = PercentOf(virtualUsed, v);
    texts[kPhysicalUsedText] = KbPercentText(physicalUsed, physicalPercent);
    texts[kVirtualUsedText] = KbPercentText(virtualUsed, virtualPercent);
    texts[kPhysicalFreeText] = KbPercentText(l, 100 - physicalPercent);
    texts[kVirtualFreeText] = KbPercentText(v - virtualUsed, 100 - virtualPercent);
  } else {
    // Without a swap file all of Windows memory is physical, and no
    // virtual memory is either used or free.
    texts[kPhysicalUsedText] = texts[kWindowsUsedText];
    texts[kVirtualUsedText] = KbPercentText(0, 0);
    texts[kPhysicalFreeText] = texts[kWindowsFreeText];
    texts[kVirtualFreeText] = KbPercentText(0, 0);
  }
}

}  // namespace

std::map<int, std::string> SystemInfoTexts(const SystemFigures& f) {
  std::map<int, std::string> texts;
  texts[kProcessorText] =
      f.ProcessorName ? f.ProcessorName->substr(0, kSystemInfoShortText) : ProcessorText(f.WinFlags);
  texts[kDosVersionText] = VersionText(f.DosMajor, f.DosMinor);
  texts[kCoprocessorText] = (f.WinFlags & platform::WF_80x87) ? "Installed" : "Not Installed";
  texts[kWindowsVersionText] = VersionText(f.WindowsMajor, f.WindowsMinor);
  texts[kWindowsModeText] = ModeText(f.WinFlags);
  texts[kDriveEText] = DriveText(f.DriveE);
  texts[kGdiResourcesText] = std::to_string(f.GdiResourcesPercent) + "%";
  texts[kWindowsUsageText] = UptimeText(f.UptimeMinutes);
  if (f.WinFlags & platform::WF_ENHANCED) {
    MemoryTexts(f, texts);
  } else {
    for (const int id : {kWindowsTotalText, kWindowsUsedText, kPhysicalTotalText, kVirtualTotalText,
                         kPhysicalUsedText, kVirtualUsedText, kPhysicalFreeText, kVirtualFreeText})
      texts[id] = kNotAvailable;
    // Only the free memory is known outside 386 enhanced mode; there is
    // no used share to take its percentage from.
    texts[kWindowsFreeText] = KbText(f.FreeMemoryKb);
  }
  texts[kDriveCText] = DriveText(f.DriveC);
  texts[kDriveDText] = DriveText(f.DriveD);
  texts[kVideoCardText] = ProfileText(f.DisplayDriver);
  texts[kPrinterText] = ProfileText(f.Printer);
  return texts;
}

}  // namespace infowindows
