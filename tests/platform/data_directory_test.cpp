/*
 * Checks how the program picks its data directory, creates it for the user alone and makes it the
 * current one. The first two tests work on path strings alone; the others run in a scratch
 * directory and change the process's umask, XDG_DATA_HOME and current directory. The fixture
 * restores the first two after each test. The last test gives the directory various modes and,
 * where it can, another owner, to see which of them stop the program.
 */
#include "platform/data_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "scratch_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DataDirectory, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, and HOME must be absolute as well. With
  // neither usable the result is an empty string.
  const Case cases[] = {
      {"/data/me", "/home/me", "/data/me/zodiax"},
      {nullptr, "/home/me", "/home/me/.local/share/zodiax"},
      {"", "/home/me", "/home/me/.local/share/zodiax"},
      {"relative/data", "/home/me", "/home/me/.local/share/zodiax"},  // to be ignored
      {nullptr, nullptr, ""},
      {nullptr, "not/absolute", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XdgDataDirectory(c.xdg, c.home), c.expected)
        << (c.xdg ? c.xdg : "unset") << ", " << (c.home ? c.home : "unset");
  }
}

// The path must end in lib/zodiax; what stands before it is free, and a slash at the end does no
// harm.
TEST(DataDirectory, InstalledLayoutIsLibZodiax) {
  EXPECT_TRUE(IsInstalledLayout("/usr/lib/zodiax"));
  EXPECT_TRUE(IsInstalledLayout("/tmp/stage/usr/local/lib/zodiax/"));
  EXPECT_FALSE(IsInstalledLayout("/work/zodiax/build/bin"));
  EXPECT_FALSE(IsInstalledLayout("/usr/lib"));
  EXPECT_FALSE(IsInstalledLayout("/usr/lib/zodiax/bin"));
}

// Keeps the permission bits with setuid, setgid and sticky, and drops the file type. The sticky
// bit is needed to compare mode 01777 below.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

class PrivateDirectory : public zx_test::InScratchDirectory {
 protected:
  void TearDown() override {
    ::umask(previousMask_);
    // Unset and empty are kept apart, so a variable that was not there is removed again rather
    // than left empty.
    if (previousXdg_) {
      ::setenv("XDG_DATA_HOME", previousXdg_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    zx_test::InScratchDirectory::TearDown();
  }
  // umask can't be read without being set, so this one call both saves the old mask and puts 022
  // in force for the test.
  const mode_t previousMask_ = ::umask(022);
  // The value is copied, because a later setenv may invalidate the pointer getenv gave.
  const std::optional<std::string> previousXdg_ =
      std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                   : std::nullopt;
};

// Missing parents are made private too, whatever the umask; what exists
// already keeps its mode.
TEST_F(PrivateDirectory, CreatedWithMode0700) {
  const fs::path here = fs::current_path();
  fs::create_directory(here / "share");
  fs::permissions(here / "share", fs::perms(0755));
  // Mask 0277 takes even the owner's write bit: a plain mkdir with 0700 would give 0500, and
  // nothing could then be made inside the parent.
  for (const mode_t mask : {mode_t{022}, mode_t{0277}}) {
    ::umask(mask);
    // The mask in decimal keeps the two rounds apart, as m18 and m191, so each starts with both
    // levels missing.
    const fs::path target = here / "share" / ("m" + std::to_string(mask)) / "zodiax";
    EXPECT_EQ(MakePrivateDirectory(target.string()), "");
    EXPECT_EQ(ModeOf(target), 0700u) << mask;
    EXPECT_EQ(ModeOf(target.parent_path()), 0700u) << mask;
    EXPECT_EQ(MakePrivateDirectory(target.string()), "");  // already there
  }
  EXPECT_EQ(ModeOf(here / "share"), 0755u);
  // A plain file in the place of a parent is an error, and the message names that file, not the
  // whole path asked for.
  zx_test::PutFileBytes("plain", "x");
  EXPECT_EQ(MakePrivateDirectory((here / "plain" / "zodiax").string()),
            "\"" + (here / "plain").string() + "\" is not a directory");
}

TEST_F(PrivateDirectory, EnteredAsTheProgramsDirectory) {
  const fs::path here = fs::current_path();
  ::setenv("XDG_DATA_HOME", (here / "xdg").c_str(), 1);

  // From a build tree: the current directory stays.
  ProgramDirectory place = EnterProgramDirectory("", false);
  EXPECT_EQ(place.error, "");
  EXPECT_EQ(place.directory, here.string());
  EXPECT_FALSE(fs::exists(here / "xdg"));

  // Installed: the data directory, created private.
  place = EnterProgramDirectory("", true);
  EXPECT_EQ(place.error, "");
  EXPECT_EQ(place.directory, (here / "xdg" / "zodiax").string());
  EXPECT_EQ(fs::current_path(), here / "xdg" / "zodiax");
  EXPECT_EQ(ModeOf(here / "xdg" / "zodiax"), 0700u);

  // An explicit directory wins; it must exist and is never created.
  fs::create_directory(here / "mine");
  place = EnterProgramDirectory((here / "mine").string(), true);
  EXPECT_EQ(place.error, "");
  EXPECT_EQ(fs::current_path(), here / "mine");
  place = EnterProgramDirectory((here / "missing").string(), true);
  // A failed call leaves the current directory where the last successful one put it.
  EXPECT_EQ(place.error, "the directory \"" + (here / "missing").string() + "\" does not exist");
  EXPECT_FALSE(fs::exists(here / "missing"));
  EXPECT_EQ(fs::current_path(), here / "mine");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// A data directory others can write to (or another user's) would let them
// plant links and files among the program's own: the program stops.
TEST_F(PrivateDirectory, ExistingDataDirectoryMustBeTheUsersAlone) {
  // XDG_DATA_HOME points at the scratch directory itself, so the zodiax directory made next is the
  // very one the program will enter.
  const fs::path here = fs::current_path();
  ::setenv("XDG_DATA_HOME", here.c_str(), 1);
  const fs::path data = here / "zodiax";
  fs::create_directory(data);
  const std::string quoted = "\"" + data.string() + "\"";
  struct Case {
    mode_t mode;
    std::string error;
  };
  // Reading by the group is accepted, writing is not. The sticky bit of 01777 does not excuse it.
  const Case cases[] = {
      {0700, ""},
      {0750, ""},
      {0770, "others can write to " + quoted + "; make it the user's alone (chmod go-w)"},
      {01777, "others can write to " + quoted + "; make it the user's alone (chmod go-w)"},
  };
  for (const Case& c : cases) {
    ::chmod(data.c_str(), c.mode);
    // A successful round leaves the process inside the data directory, so each round starts again
    // from outside.
    fs::current_path(here);
    EXPECT_EQ(EnterProgramDirectory("", true).error, c.error) << std::oct << c.mode;
    EXPECT_EQ(ModeOf(data), c.mode & 07777) << "left as it was";
  }
  ::chmod(data.c_str(), 0700);
  const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;  // not this user
  // Giving a directory away normally takes root's rights; without them the check of a foreign
  // owner is passed over.
  if (::chown(data.c_str(), other, other) == 0) {
    fs::current_path(here);
    EXPECT_EQ(EnterProgramDirectory("", true).error, quoted + " belongs to another user");
  }
}

}  // namespace
}  // namespace platform
