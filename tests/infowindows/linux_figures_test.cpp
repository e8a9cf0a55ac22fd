// The System Info lines from the figures of a Linux machine, read from a
// fixture of /proc files: one machine with swap, one without swap, with
// an older processor and fewer files; drives that exist, one that does
// not and one on a network file system.
#include "infowindows/linux_figures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scratch_directory.h"

namespace infowindows {
namespace {

const std::string kFixtures = ZX_INFO_FIXTURES;

class LinuxFiguresTest : public zx_test::InScratchDirectory {
 protected:
  // C: the scratch directory, D: a path that does not exist, E: a
  // directory the mounts table puts on NFS.
  SystemSources Sources(const std::string& proc) {
    const std::filesystem::path here = std::filesystem::canonical(".");
    std::filesystem::create_directory("network");
    std::ofstream("mounts") << "overlay / overlay rw,relatime 0 0\n"
                            << "server:/export " << (here / "network").string()
                            << " nfs4 rw,relatime 0 0\n";
    SystemSources sources;
    sources.ProcDirectory = kFixtures + "/" + proc;
    sources.OsReleaseFile = kFixtures + "/os-release";
    sources.MountsFile = "mounts";
    sources.DriveC = here.string();
    sources.DriveD = (here / "no such drive").string();
    sources.DriveE = (here / "network").string();
    return sources;
  }
};

TEST_F(LinuxFiguresTest, AMachineWithSwap) {
  const SystemFigures figures =
      LinuxSystemFigures(Sources("proc"), "Xvfb (1024x768, 24-bit colour)", "N/A");
  // Each drive is named by the mount point of its file system; a path
  // that does not exist by itself.
  const std::string here = std::filesystem::canonical(".").string();
  EXPECT_EQ(figures.DriveC.MountPoint, "/");
  EXPECT_EQ(figures.DriveD.MountPoint, here + "/no such drive");
  EXPECT_EQ(figures.DriveE.MountPoint, here + "/network");
  auto texts = SystemInfoTexts(figures);
  EXPECT_EQ(texts[kProcessorText], "Intel(R) Xeon(R) Gold 6248 CPU");  // cut to 30
  EXPECT_EQ(texts[kCoprocessorText], "Installed");
  EXPECT_EQ(texts[kDosVersionText], "6.1");       // the kernel
  EXPECT_EQ(texts[kWindowsVersionText], "12.0");  // the distribution
  EXPECT_EQ(texts[kWindowsModeText], "386 Enhanced");
  EXPECT_EQ(texts[kGdiResourcesText], "96%");  // 10 of 256 descriptors open
  EXPECT_EQ(texts[kWindowsUsageText], "2 hrs 1 min");
  EXPECT_TRUE(texts[kDriveCText].ends_with(" KB")) << texts[kDriveCText];
  EXPECT_NE(texts[kDriveCText], "0 KB");
  EXPECT_EQ(texts[kDriveDText], "N/A            ");
  EXPECT_EQ(texts[kDriveEText], "N/A            ");
  EXPECT_EQ(texts[kVideoCardText], "Xvfb (1024x768, 24-bit colour)");
  EXPECT_EQ(texts[kPrinterText], "N/A");
  // P 16384000, L 8192000, V 4096000, F 8192000 + 3072000.
  EXPECT_EQ(texts[kWindowsTotalText], "20480000 KB ");
  EXPECT_EQ(texts[kWindowsUsedText], "9216000 KB (45%)");
  EXPECT_EQ(texts[kWindowsFreeText], "11264000 KB (55%)");
  EXPECT_EQ(texts[kPhysicalTotalText], "16384000 KB");
  EXPECT_EQ(texts[kPhysicalUsedText], "8192000 KB (50%)");
  EXPECT_EQ(texts[kPhysicalFreeText], "8192000 KB (50%)");
  EXPECT_EQ(texts[kVirtualTotalText], "4096000 KB");
  EXPECT_EQ(texts[kVirtualUsedText], "1024000 KB (25%)");
  EXPECT_EQ(texts[kVirtualFreeText], "3072000 KB (75%)");
}

// No swap, no MemAvailable (an old kernel: MemFree stands in), no model
// name, no uptime, limits, kernel release or distribution files.
TEST_F(LinuxFiguresTest, AMachineWithoutSwapAndWithFewFiles) {
  SystemSources sources = Sources("proc_no_swap");
  sources.OsReleaseFile = "missing-os-release";
  auto texts = SystemInfoTexts(LinuxSystemFigures(sources, std::nullopt, std::nullopt));
  EXPECT_EQ(texts[kProcessorText], "80386");
  EXPECT_EQ(texts[kCoprocessorText], "Not Installed");
  EXPECT_EQ(texts[kDosVersionText], "0.0");
  EXPECT_EQ(texts[kWindowsVersionText], "0.0");
  EXPECT_EQ(texts[kGdiResourcesText], "100%");
  EXPECT_EQ(texts[kWindowsUsageText], "0 mins");
  EXPECT_EQ(texts[kVideoCardText], ",,");
  // P 8000000, L 1000000, V 0, F 1000000: the physical lines repeat the
  // Windows ones, and the virtual lines read 0 KB.
  EXPECT_EQ(texts[kWindowsUsedText], "7000000 KB (88%)");
  EXPECT_EQ(texts[kWindowsFreeText], "1000000 KB (12%)");
  EXPECT_EQ(texts[kPhysicalUsedText], texts[kWindowsUsedText]);
  EXPECT_EQ(texts[kPhysicalFreeText], texts[kWindowsFreeText]);
  EXPECT_EQ(texts[kVirtualTotalText], "0 KB");
  EXPECT_EQ(texts[kVirtualUsedText], "0 KB (0%)");
  EXPECT_EQ(texts[kVirtualFreeText], "0 KB (0%)");
}

TEST(VersionOf, MajorAndMinor) {
  struct Case { const char* text; int major, minor; };
  for (const Case c : {Case{"6.1.0-18-amd64", 6, 1}, {"12", 12, 0}, {"3.10", 3, 10},
                       {"", 0, 0}, {"7.3.0-fc-v793", 7, 3}}) {
    const VersionNumbers v = VersionOf(c.text);
    EXPECT_EQ(v.Major, c.major) << c.text;
    EXPECT_EQ(v.Minor, c.minor) << c.text;
  }
}

}  // namespace
}  // namespace infowindows
