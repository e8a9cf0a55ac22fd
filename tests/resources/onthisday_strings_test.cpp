// The "On this day" table: eight entries per day of a leap year, each
// "YEAR: sentence", as the dialog loads them with room for 110 characters.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

using platform::LoadString;
using resources::kOnThisDayCount;
using resources::kOnThisDayFirstId;

constexpr int kEntryRoom = 110;

// Length of the leading year ("1785" in "1785: ..."), 0 when there is none.
std::size_t YearDigits(const std::string& entry) {
  std::size_t n = 0;
  while (n < entry.size() && std::isdigit(static_cast<unsigned char>(entry[n]))) ++n;
  return n <= 4 ? n : 0;
}

TEST(OnThisDayStrings, EveryEntryIsAYearAndOneSentenceOfTheRightLength) {
  for (int id = kOnThisDayFirstId; id < kOnThisDayFirstId + kOnThisDayCount; ++id) {
    const std::string entry = LoadString(id, kEntryRoom);
    EXPECT_GE(entry.size(), 26u) << "string " << id << ": " << entry;
    EXPECT_LE(entry.size(), 99u) << "string " << id << ": " << entry;
    const std::size_t digits = YearDigits(entry);
    ASSERT_GT(digits, 0u) << "string " << id << ": " << entry;
    EXPECT_EQ(entry.compare(digits, 2, ": "), 0) << "string " << id << ": " << entry;
    EXPECT_NE(entry[digits + 2], ' ') << "string " << id << ": " << entry;
    EXPECT_EQ(entry.find("  "), std::string::npos) << "string " << id << ": " << entry;
    EXPECT_EQ(entry.back(), '.') << "string " << id << ": " << entry;
  }
}

TEST(OnThisDayStrings, TableFillsItsNumbersAndNoMore) {
  EXPECT_EQ(kOnThisDayFirstId + kOnThisDayCount - 1, 3293);
  EXPECT_FALSE(LoadString(kOnThisDayFirstId, kEntryRoom).empty());
  EXPECT_FALSE(LoadString(3293, kEntryRoom).empty());
  // 29 February has its own eight entries.
  for (int id = 838; id <= 845; ++id) EXPECT_FALSE(LoadString(id, kEntryRoom).empty()) << id;
}

TEST(OnThisDayStrings, SamplesOfTheFirstOfJanuary) {
  EXPECT_EQ(LoadString(366, kEntryRoom), "1785: The Times newspaper was first published in Britain.");
  EXPECT_EQ(LoadString(371, kEntryRoom),
            "1863: Baron Pierre de Coubertin, French founder of the modern Olympic Games.");
}

}  // namespace
