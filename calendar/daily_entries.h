// The two reference tables compiled into the program as numbered strings:
//   1 .. 365      one entry per day of a common year: the text, a space and
//                 its kind ("0" a world event, "1" a saint's day);
//   366 .. 3293   eight "On this day" entries per day of a leap year, four
//                 events of that day in history, then four births.
// 29 February shares 28 February's daily entry; its "On this day" entries
// are shown only in leap years.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace platform {
class StringTable;
}  // namespace platform

namespace calendar {

// The string table: the string `id` cut to at most `room` characters, or
// an empty string when there is none.
using LoadStringFunction = std::function<std::string(int id, int room)>;

inline constexpr int kDailyEntryRoom = 63;
inline constexpr int kOnThisDayEntryRoom = 110;
inline constexpr int kOnThisDayEntriesPerDay = 8;

// 1..365: the day of the year, less one from 29 February on in a leap year.
int DailyEntryNumber(int day, int month, int year);

// The first of the day's eight "On this day" numbers: 366 + 8 x (N - 1),
// N being the day's number in a leap year.
int OnThisDayFirstNumber(int day, int month, int year);

enum class DailyEntryKind { kEvent, kSaint, kUnknown };

struct DailyEntry {
  std::string Text;  // without the kind and the space before it
  DailyEntryKind Kind = DailyEntryKind::kUnknown;
};

// The day's event or saint. A string too short to carry a kind gives an
// empty text of unknown kind.
DailyEntry ReadDailyEntry(const LoadStringFunction& load, int day, int month, int year);
DailyEntry ReadDailyEntry(const platform::StringTable& table, int day, int month, int year);

using OnThisDayEntries = std::array<std::string, kOnThisDayEntriesPerDay>;

// The day's four events and four births.
OnThisDayEntries ReadOnThisDayEntries(const LoadStringFunction& load, int day, int month,
                                      int year);
OnThisDayEntries ReadOnThisDayEntries(const platform::StringTable& table, int day, int month,
                                      int year);

// The heading of the "On this day" dialog: the day without a leading zero
// and the month's name with a space on each side ("3 March ").
std::string OnThisDayHeading(int day, int month);

// The string table's LoadString as a LoadStringFunction.
LoadStringFunction LoaderOf(const platform::StringTable& table);

}  // namespace calendar
