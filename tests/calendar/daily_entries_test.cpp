/*
 * Checks that a date leads to the right numbers in a string table and that the strings under those
 * numbers are read back properly. The first test covers the arithmetic alone; the next two read
 * through a small in-memory table passed as a load function, which also records what was asked
 * for; the last reads the table built into the program.
 */
#include "calendar/daily_entries.h"
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <map>

namespace calendar {
namespace {

TEST(DailyEntries, NumbersAroundTheLeapDay) {
  struct Case { int day, month, year, daily, onThisDay; };
  // On-this-day numbers give each day eight slots from 366 on, and 29 February has its own block:
  // 28 February starts at 366 + 58 * 8 = 830, the leap day at 838, and 1 March at 846 in a common
  // year too. Daily numbers leave no such gap, so 29 February shares 59 with the 28th.
  const Case cases[] = {
      {29, 2, 1996, 59, 838},   {1, 3, 1996, 60, 846},    {1, 3, 1997, 60, 846},
      {28, 2, 1997, 59, 830},   {28, 2, 1996, 59, 830},   {1, 1, 1997, 1, 366},
      {31, 12, 1996, 365, 3286}, {31, 12, 1997, 365, 3286},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyEntryNumber(c.day, c.month, c.year), c.daily)
        << c.day << "/" << c.month << "/" << c.year;
    EXPECT_EQ(OnThisDayFirstNumber(c.day, c.month, c.year), c.onThisDay)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

// A few strings of the real tables' form; the room asked for is recorded.
class FixtureTable {
 public:
  std::string Load(int id, int room) {
    // Recorded before the lookup, so an id without a string still counts as asked for.
    rooms[id] = room;
    const auto it = strings_.find(id);
    return it == strings_.end() ? "" : it->second.substr(0, room);
  }
  std::map<int, int> rooms;

 private:
  std::map<int, std::string> strings_ = {
      {1, "New Year's Day 0"},
      {3, "St. Genevieve 1"},
      {59, "St. Oswald 1"},
      {60, "St. David - Patron Saint of Wales 1"},
      {838, "1504: First entry of the leap day."},
      {845, "1792: Last entry of the leap day."},
      {365, "x"},
  };
};

TEST(DailyEntries, ReadingTakesTheKindFromTheLastCharacter) {
  FixtureTable table;
  const LoadStringFunction load = [&table](int id, int room) { return table.Load(id, room); };

  // The last character is cut from the text together with the space before it: 0 makes an event, 1
  // a saint.
  const DailyEntry newYear = ReadDailyEntry(load, 1, 1, 1996);
  EXPECT_EQ(newYear.Text, "New Year's Day");
  EXPECT_EQ(newYear.Kind, DailyEntryKind::kEvent);
  EXPECT_EQ(table.rooms[1], kDailyEntryRoom);

  EXPECT_EQ(ReadDailyEntry(load, 3, 1, 1997).Kind, DailyEntryKind::kSaint);
  EXPECT_EQ(ReadDailyEntry(load, 29, 2, 1996).Text, "St. Oswald");  // 28 February's entry
  EXPECT_EQ(ReadDailyEntry(load, 1, 3, 1996).Text, "St. David - Patron Saint of Wales");

  // A missing or damaged string gives nothing to show, not a fault.
  const DailyEntry missing = ReadDailyEntry(load, 2, 1, 1996);
  EXPECT_EQ(missing.Text, "");
  EXPECT_EQ(missing.Kind, DailyEntryKind::kUnknown);
  EXPECT_EQ(ReadDailyEntry(load, 31, 12, 1997).Text, "");
}

TEST(DailyEntries, OnThisDayReadsTheDaysEightEntries) {
  FixtureTable table;
  const LoadStringFunction load = [&table](int id, int room) { return table.Load(id, room); };
  const OnThisDayEntries leapDay = ReadOnThisDayEntries(load, 29, 2, 1996);
  EXPECT_EQ(leapDay[0], "1504: First entry of the leap day.");
  EXPECT_EQ(leapDay[7], "1792: Last entry of the leap day.");
  // count() is used because rooms[846] would insert the key. 846 belongs to 1 March, so reading
  // must stop at 845.
  EXPECT_EQ(table.rooms.count(846), 0u);
  EXPECT_EQ(table.rooms[838], kOnThisDayEntryRoom);
}

TEST(DailyEntries, ReadFromTheCompiledTable) {
  const platform::StringTable& table = resources::CompiledStringTable();
  EXPECT_EQ(ReadDailyEntry(table, 1, 3, 1996).Text, "St. David - Patron Saint of Wales");
  EXPECT_EQ(ReadDailyEntry(table, 6, 3, 1997).Text, "Independence Day (Ghana - 1957)");
  EXPECT_EQ(ReadOnThisDayEntries(table, 1, 1, 1997)[0],
            "1785: The Times newspaper was first published in Britain.");
}

}  // namespace
}  // namespace calendar
