/*
 * Checks how LoadString cuts text to the room given, using a small table made active for the test.
 */
#include <gtest/gtest.h>

#include "fixture_string_table.h"
#include "platform/load_string.h"

namespace platform {
namespace {

TEST(LoadString, CutsTheStringAtTheRoomGiven) {
  const FixtureStringTable table{{1, "Christmas Day 0"}, {3294, "London"}};
  const resources::ScopedStringTable active(table);
  EXPECT_EQ(LoadString(1, 63), "Christmas Day 0");
  EXPECT_EQ(LoadString(1, 9), "Christmas");
  // Room for 6 holds all six letters; no place is set aside for a terminator.
  EXPECT_EQ(LoadString(3294, 6), "London");
  EXPECT_EQ(LoadString(3294, 0), "");
  EXPECT_EQ(LoadString(2, 63), "");
}

}  // namespace
}  // namespace platform
