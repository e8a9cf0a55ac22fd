/*
 * Checks that LoadString cuts text to the room given, and that a scoped table hides the registered
 * one only as long as the scope lasts.
 */
#include <gtest/gtest.h>

#include "fixture_string_table.h"
#include "platform/string_table.h"

namespace platform {
namespace {

TEST(LoadString, CutsTheStringAtTheRoomGiven) {
  const FixtureStringTable table{{1, "Christmas Day 0"}, {3294, "London"}};
  const ScopedStringTable active(table);
  EXPECT_EQ(LoadString(1, 63), "Christmas Day 0");
  EXPECT_EQ(LoadString(1, 9), "Christmas");
  EXPECT_EQ(LoadString(3294, 6), "London");
  EXPECT_EQ(LoadString(3294, 0), "");
  EXPECT_EQ(LoadString(2, 63), "");
}

TEST(LoadString, ReadsTheRegisteredTableOnceOneIsRegistered) {
  // Empty only while nothing earlier in the process has registered a table; the scoped table of
  // the test above is gone by now.
  EXPECT_EQ(LoadString(1, 63), "");
  static const FixtureStringTable registered{{1, "New Year's Day 0"}};
  RegisterStringTable(registered);
  EXPECT_EQ(LoadString(1, 63), "New Year's Day 0");
  {
    const FixtureStringTable stand_in{{1, "stand-in"}};
    const ScopedStringTable active(stand_in);
    EXPECT_EQ(LoadString(1, 63), "stand-in");
  }
  EXPECT_EQ(LoadString(1, 63), "New Year's Day 0");
}

}  // namespace
}  // namespace platform
