#include "mainwindow/program_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "scratch_directory.h"

namespace mainwindow {
namespace {

class ProgramStartTest : public zx_test::InScratchDirectory {};

// Rewrites killed with SIGKILL once left "zxalman3.ini.XXXXXX" files behind
// for good; a start removes those of the program's own files, and nothing
// else.
TEST_F(ProgramStartTest, EnteringTheDirectoryRemovesStaleTemporaryFiles) {
  std::filesystem::create_directory("data");
  for (const char* name :
       {"data/zxalman3.ini.Ab12Cd", "data/ZX_ALMAN.ZON.x9Y8z7", "data/CALENDAR.TXT.Qq1Ww2",
        "data/notes.txt.Ab12Cd", "data/zxalman3.ini"}) {
    zx_test::PutFileBytes(name, "x");
  }
  StartOptions options;
  options.Directory = (std::filesystem::current_path() / "data").string();
  ASSERT_TRUE(EnterProgramPlace(options));
  EXPECT_EQ(Entries(), std::vector<std::string>{"data"});
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    left.push_back(entry.path().filename().string());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.txt.Ab12Cd", "zxalman3.ini"}));
}

}  // namespace
}  // namespace mainwindow
