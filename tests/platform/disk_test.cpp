/*
 * Checks free space on the working directory, and file lookup against entries made in a temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/disk.h"
#include "temp_dir.h"

namespace platform {
namespace {

TEST(DiskFree, CountsBytesOrFails) {
  EXPECT_GT(DiskFree("."), 0);
  EXPECT_EQ(DiskFree("/no/such/directory"), -1);
}

TEST(FileExists, FindsRegularFilesByExactName) {
  const support::TempDir dir;
  std::ofstream(dir.Path() / "ZX_ALMAN.ZON") << "x";
  std::filesystem::create_directory(dir.Path() / "folder");
  const auto in = [&](const char* name) { return (dir.Path() / name).string(); };
  EXPECT_TRUE(FileExists(in("ZX_ALMAN.ZON")));
  EXPECT_FALSE(FileExists(in("zx_alman.zon")));
  // A directory of exactly this name exists, but it does not count as a file.
  EXPECT_FALSE(FileExists(in("folder")));
  EXPECT_FALSE(FileExists(in("missing")));
}

}  // namespace
}  // namespace platform
