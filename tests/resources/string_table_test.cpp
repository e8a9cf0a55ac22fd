/*
 * Looks up strings by id and cuts them to a given room, first in small tables built here, then in
 * the compiled table. Calls without a table argument read the active one, which has to be
 * registered before the tests run and which ScopedStringTable replaces until its scope ends.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include "fixture_string_table.h"

namespace {

using platform::LoadString;

struct Load {
  const char* name;
  int id;
  int room;
  const char* expected;
};

class LoadStringFromTable : public testing::TestWithParam<Load> {};

TEST_P(LoadStringFromTable, CutsAtRoomAndIsEmptyForUnknownIds) {
  const FixtureStringTable table{{7, "Seven days"}, {9, "x"}};
  EXPECT_EQ(LoadString(table, GetParam().id, GetParam().room), GetParam().expected);
}

// "Seven days" has ten characters: room 10 keeps it whole, room 9 drops the final s. Id 8 lies
// between the two ids held, so a lookup that took the nearest key would show.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadStringFromTable,
    testing::Values(Load{"room_to_spare", 7, 100, "Seven days"}, Load{"room_exact", 7, 10, "Seven days"},
                    Load{"one_short", 7, 9, "Seven day"}, Load{"room_one", 7, 1, "S"},
                    Load{"room_zero", 7, 0, ""}, Load{"room_negative", 7, -5, ""},
                    Load{"one_character", 9, 1, "x"}, Load{"gap", 8, 100, ""}, Load{"id_zero", 0, 100, ""},
                    Load{"id_negative", -1, 100, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadString, ReadsTheRegisteredCompiledTable) {
  EXPECT_EQ(LoadString(1, 63), "New Year's Day 0");
  EXPECT_EQ(LoadString(1, 3), "New");
}

TEST(LoadString, CompiledTableHasNothingOutsideItsNumbers) {
  for (const int id : {-1, 0, 8750, 9000, 1 << 30}) EXPECT_EQ(LoadString(id, 255), "") << id;
}

TEST(LoadString, ScopedTableStandsInAndIsPutBack) {
  const FixtureStringTable outer{{1, "outer"}};
  const FixtureStringTable inner{{1, "inner"}};
  {
    platform::ScopedStringTable use_outer(outer);
    EXPECT_EQ(LoadString(1, 63), "outer");
    {
      platform::ScopedStringTable use_inner(inner);
      EXPECT_EQ(LoadString(1, 63), "inner");
      // The compiled table has a text for 2, so an empty result proves that a miss does not fall
      // through to it.
      EXPECT_EQ(LoadString(2, 63), "");
    }
    EXPECT_EQ(LoadString(1, 63), "outer");
  }
  EXPECT_EQ(LoadString(1, 63), "New Year's Day 0");
}

}  // namespace
