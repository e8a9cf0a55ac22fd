// The System Info texts from figures: the arithmetic, the percentages,
// the "N/A" rules and the exact texts.
#include "infowindows/system_info.h"

#include <gtest/gtest.h>

#include "platform/win_flags.h"

namespace infowindows {
namespace {

using namespace platform;

// Checks the System Info texts without opening a dialog. Each test builds its figures with
// Machine, changes single fields where needed, and looks up the resulting texts by control id. The
// processor flags decide the processor, mode and coprocessor lines, and also whether the memory
// lines carry figures at all. The memory tests vary four numbers, total and free linear space,
// swap file and free memory, from which the used amounts and percentages are derived.
constexpr uint32_t kEnhanced = WF_PMODE | WF_ENHANCED | WF_CPU486 | WF_80x87;

// The letters are the memory figures in KB: p total linear space, l free linear space, v swap
// file, f free memory. Printer stays unset, which the fixed lines rely on.
SystemFigures Machine(uint32_t flags, int64_t p, int64_t l, int64_t v, int64_t f) {
  SystemFigures figures;
  figures.WinFlags = flags;
  figures.DosMajor = 6;
  figures.DosMinor = 22;
  figures.WindowsMajor = 3;
  figures.WindowsMinor = 10;
  figures.GdiResourcesPercent = 71;
  figures.UptimeMinutes = 45;
  figures.DriveC = {true, 1073741824, "/"};
  // The 999 bytes must not show up: with the flag false the size is ignored.
  figures.DriveD = {false, 999, "/home"};
  // 1500 bytes are 1.46 KB, and the fraction is dropped, giving "1 KB".
  figures.DriveE = {true, 1500, "/srv"};
  figures.TotalLinearKb = p;
  figures.FreeLinearKb = l;
  figures.SwapFileKb = v;
  figures.FreeMemoryKb = f;
  figures.DisplayDriver = "Super VGA (800x600, 256 colors)";
  return figures;
}

TEST(SystemInfo, FixedLines) {
  auto texts = SystemInfoTexts(Machine(kEnhanced, 16384, 4096, 8192, 10240));
  // The size has to be compared first, since the lookups by [] below would add an absent id with
  // an empty text.
  EXPECT_EQ(texts.size(), kSystemInfoTransferOrder.size());
  EXPECT_EQ(texts[kProcessorText], "80486");
  EXPECT_EQ(texts[kCoprocessorText], "Installed");
  EXPECT_EQ(texts[kDosVersionText], "6.22");
  EXPECT_EQ(texts[kWindowsVersionText], "3.10");
  EXPECT_EQ(texts[kWindowsModeText], "386 Enhanced");
  EXPECT_EQ(texts[kGdiResourcesText], "71%");
  EXPECT_EQ(texts[kWindowsUsageText], "45 mins");
  EXPECT_EQ(texts[kDriveCText], "1048576 KB");
  EXPECT_EQ(texts[kDriveDText], "N/A            ");  // a CD-ROM or network drive
  EXPECT_EQ(texts[kDriveEText], "1 KB");
  EXPECT_EQ(texts[kVideoCardText], "Super VGA (800x600, 256 colors)");
  EXPECT_EQ(texts[kPrinterText], ",,");  // no default printer entry
}

TEST(SystemInfo, ProcessorModeAndCoprocessor) {
  struct Case { uint32_t flags; const char *processor, *mode, *coprocessor; };
  // A flag set without WF_PMODE reads "Real"; WF_PMODE with neither standard nor enhanced reads
  // "Unknown". Where both the 386 and 486 flags are set, the 386 wins. The coprocessor depends on
  // WF_80x87 alone.
  const Case cases[] = {
      {WF_CPU086, "8086", "Real", "Not Installed"},
      {WF_PMODE | WF_STANDARD | WF_CPU286, "80286", "Standard", "Not Installed"},
      {WF_PMODE | WF_ENHANCED | WF_CPU386 | WF_CPU486, "80386", "386 Enhanced", "Not Installed"},
      {WF_PMODE | WF_CPU186 | WF_80x87, "80186", "Unknown", "Installed"},
      {WF_PMODE, "Unknown", "Unknown", "Not Installed"},
  };
  for (const Case& c : cases) {
    auto texts = SystemInfoTexts(Machine(c.flags, 0, 0, 0, 0));
    EXPECT_EQ(texts[kProcessorText], c.processor) << c.flags;
    EXPECT_EQ(texts[kWindowsModeText], c.mode) << c.flags;
    EXPECT_EQ(texts[kCoprocessorText], c.coprocessor) << c.flags;
  }
}

TEST(SystemInfo, Uptime) {
  struct Case { int64_t minutes; const char* text; };
  // Hours appear from 60 minutes on, and the minutes stay even when 0. Only exactly 1 takes the
  // singular. Hours do not turn into days: 1501 is 25 * 60 + 1.
  for (const Case c : {Case{45, "45 mins"}, {1, "1 min"}, {0, "0 mins"}, {61, "1 hr 1 min"},
                       {60, "1 hr 0 mins"}, {120, "2 hrs 0 mins"}, {1501, "25 hrs 1 min"}}) {
    SystemFigures figures = Machine(kEnhanced, 1, 0, 0, 0);
    figures.UptimeMinutes = c.minutes;
    EXPECT_EQ(SystemInfoTexts(figures)[kWindowsUsageText], c.text) << c.minutes;
  }
}

TEST(SystemInfo, MemoryWithASwapFile) {
  // U = 8192 + 16384 - 10240 = 14336 of 24576 (58.3%); physical use 12288
  // of 16384 (75%); virtual use 2048 of 8192 (25%).
  auto texts = SystemInfoTexts(Machine(kEnhanced, 16384, 4096, 8192, 10240));
  // The blank after "KB" is part of this text; the physical and virtual totals have none.
  EXPECT_EQ(texts[kWindowsTotalText], "24576 KB ");
  EXPECT_EQ(texts[kWindowsUsedText], "14336 KB (58%)");
  EXPECT_EQ(texts[kWindowsFreeText], "10240 KB (42%)");
  EXPECT_EQ(texts[kPhysicalTotalText], "16384 KB");
  EXPECT_EQ(texts[kPhysicalUsedText], "12288 KB (75%)");
  EXPECT_EQ(texts[kPhysicalFreeText], "4096 KB (25%)");
  EXPECT_EQ(texts[kVirtualTotalText], "8192 KB");
  EXPECT_EQ(texts[kVirtualUsedText], "2048 KB (25%)");
  EXPECT_EQ(texts[kVirtualFreeText], "6144 KB (75%)");
}

TEST(SystemInfo, PercentagesRoundHalvesUpAndVirtualUseIsNeverNegative) {
  // U = 16384 - 6144 = 10240 of 16384: 62.5% rounds to 63. Physical use
  // 12288 exceeds U, so virtual use is 0.
  auto texts = SystemInfoTexts(Machine(kEnhanced, 16384, 4096, 8192, 14336));
  // Here the total includes the swap file: 16384 + 8192 - 14336 = 10240 of 24576.
  EXPECT_EQ(texts[kWindowsUsedText], "10240 KB (42%)");  // 41.67
  // 10240 used in all less 12288 physical would be -2048, so the value is held at 0.
  EXPECT_EQ(texts[kVirtualUsedText], "0 KB (0%)");
  EXPECT_EQ(texts[kVirtualFreeText], "8192 KB (100%)");
  texts = SystemInfoTexts(Machine(kEnhanced, 16384, 4096, 0, 6144));
  EXPECT_EQ(texts[kWindowsUsedText], "10240 KB (63%)");
  // 6144 of 16384 is 37.5%, which would round to 38. The free share is 100 less the rounded used
  // share, 100 - 63, so the pair adds up to 100.
  EXPECT_EQ(texts[kWindowsFreeText], "6144 KB (37%)");
}

TEST(SystemInfo, MemoryWithoutASwapFile) {
  // Free linear space above free memory would leave 2048 KB of "virtual"
  // use without any virtual memory: both virtual lines read 0.
  auto texts = SystemInfoTexts(Machine(kEnhanced, 16384, 8192, 0, 6144));
  EXPECT_EQ(texts[kWindowsUsedText], "10240 KB (63%)");
  EXPECT_EQ(texts[kWindowsFreeText], "6144 KB (37%)");
  // Physical use is taken from the overall use here. Total less free linear space would give 16384
  // - 8192 = 8192 KB instead.
  EXPECT_EQ(texts[kPhysicalUsedText], texts[kWindowsUsedText]);
  EXPECT_EQ(texts[kPhysicalFreeText], texts[kWindowsFreeText]);
  EXPECT_EQ(texts[kVirtualTotalText], "0 KB");
  EXPECT_EQ(texts[kVirtualUsedText], "0 KB (0%)");
  // With a total of 0 the free share is 0% too, not 100 less the used 0%.
  EXPECT_EQ(texts[kVirtualFreeText], "0 KB (0%)");
  EXPECT_EQ(texts[kWindowsTotalText], "16384 KB ");
}

TEST(SystemInfo, MemoryOutsideEnhancedMode) {
  auto texts = SystemInfoTexts(Machine(WF_PMODE | WF_STANDARD | WF_CPU286, 16384, 4096, 0, 6144));
  EXPECT_EQ(texts[kWindowsModeText], "Standard");
  // Without enhanced mode these lines give no figures even though the totals are filled in; only
  // free memory keeps its amount, without a percentage.
  for (const int id : {kWindowsTotalText, kWindowsUsedText, kPhysicalTotalText, kVirtualTotalText,
                       kPhysicalUsedText, kVirtualUsedText, kPhysicalFreeText, kVirtualFreeText})
    EXPECT_EQ(texts[id], "N/A") << id;
  EXPECT_EQ(texts[kWindowsFreeText], "6144 KB");  // no used share to take 100 less of
}

TEST(SystemInfo, NoMemoryFiguresMakeNoDivisionByZero) {
  // The overall total is the 512 KB swap file, all of it used, while the physical total is 0 and
  // its share must come out as 0%.
  auto texts = SystemInfoTexts(Machine(kEnhanced, 0, 0, 512, 0));
  EXPECT_EQ(texts[kWindowsUsedText], "512 KB (100%)");
  EXPECT_EQ(texts[kPhysicalUsedText], "0 KB (0%)");
  texts = SystemInfoTexts(Machine(kEnhanced, 0, 0, 0, 0));
  EXPECT_EQ(texts[kWindowsUsedText], "0 KB (0%)");
}

TEST(SystemInfo, ProfileTextsAreCut) {
  SystemFigures figures = Machine(kEnhanced, 1, 0, 0, 0);
  // 28 characters and 100 blanks exceed the limit. The expected size shows that the end is cut off
  // and that the remaining blanks are not trimmed.
  figures.Printer = "HP LaserJet 4,HPPCL5MS,LPT1:" + std::string(100, ' ');
  // An absent display driver gives the same ",," as an absent printer.
  figures.DisplayDriver.reset();
  auto texts = SystemInfoTexts(figures);
  EXPECT_EQ(texts[kPrinterText].size(), kProfileTextLength);
  EXPECT_TRUE(texts[kPrinterText].starts_with("HP LaserJet 4,HPPCL5MS,LPT1:"));
  EXPECT_EQ(texts[kVideoCardText], ",,");
}

}  // namespace
}  // namespace infowindows
