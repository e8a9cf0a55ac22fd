// The daily table as the program reads it: each entry loaded with room for 63
// characters, its last character the kind, the text the rest but the space.
#include <gtest/gtest.h>

#include <string>

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

using platform::LoadString;
using resources::kDailyCount;
using resources::kDailyFirstId;

constexpr int kDailyRoom = 63;
constexpr std::size_t kMaxTextLength = 49;

TEST(DailyStrings, EveryDayHasATextAndAKindWithTheRightTotals) {
  int events = 0;
  int saints = 0;
  for (int id = kDailyFirstId; id < kDailyFirstId + kDailyCount; ++id) {
    const std::string entry = LoadString(id, kDailyRoom);
    ASSERT_GE(entry.size(), 3u) << "string " << id;
    const char kind = entry.back();
    EXPECT_TRUE(kind == '0' || kind == '1') << "string " << id << ": " << entry;
    events += kind == '0';
    saints += kind == '1';
    EXPECT_EQ(entry[entry.size() - 2], ' ') << "string " << id << ": " << entry;
    const std::string text = entry.substr(0, entry.size() - 2);
    EXPECT_LE(text.size(), kMaxTextLength) << "string " << id << ": " << entry;
    EXPECT_NE(text.front(), ' ') << "string " << id;
    EXPECT_NE(text.back(), ' ') << "string " << id;
    EXPECT_EQ(text.find("  "), std::string::npos) << "string " << id << ": " << entry;
  }
  EXPECT_EQ(events, 228);
  EXPECT_EQ(saints, 137);
}

TEST(DailyStrings, SamplesStandAtTheirDays) {
  const struct {
    int id;
    const char* entry;
  } samples[] = {{1, "New Year's Day 0"},
                 {3, "St. Genevieve 1"},
                 {60, "St. David - Patron Saint of Wales 1"},
                 {65, "Independence Day (Ghana - 1957) 0"},
                 {365, "New Year's Eve 0"}};
  for (const auto& s : samples) EXPECT_EQ(LoadString(s.id, kDailyRoom), s.entry) << "string " << s.id;
}

TEST(DailyStrings, AccentedLettersAreSingleCp1252Bytes) {
  // 1 October: the source file spells the name in UTF-8.
  EXPECT_EQ(LoadString(274, kDailyRoom), "St. Th\xE9r\xE8se of Lisieux 1");
}

}  // namespace
