/*
 * Turns a date into string numbers, loads those strings and splits off what they encode. The daily
 * table is numbered by a common year and the "On this day" table by a leap year, so each numbering
 * function shifts the day of the year in the opposite case. The readers work through a
 * LoadStringFunction; the StringTable overloads only wrap the table in one.
 */
#include "calendar/daily_entries.h"

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"
#include "resources/string_table.h"

namespace calendar {

namespace {
constexpr int kOnThisDayFirstId = 366;
}

int DailyEntryNumber(int day, int month, int year) {
  const int n = DayOfYear(day, month, year);
  const bool onOrAfterLeapDay = month > 2 || (month == 2 && day == 29);
  // 1 March is day 61 in 1996 and becomes 60, its number in 1995; 29 February becomes 59, the same
  // as 28 February.
  return IsLeapYear(year) && onOrAfterLeapDay ? n - 1 : n;
}

int OnThisDayFirstNumber(int day, int month, int year) {
  int n = DayOfYear(day, month, year);
  // Leaves number 60 to 29 February: 1 March 1995 moves from 60 to 61, giving 366 + 8 x 60 = 846.
  if (!IsLeapYear(year) && month >= 3) ++n;
  return kOnThisDayFirstId + kOnThisDayEntriesPerDay * (n - 1);
}

DailyEntry ReadDailyEntry(const LoadStringFunction& load, int day, int month, int year) {
  const std::string entry = load(DailyEntryNumber(day, month, year), kDailyEntryRoom);
  DailyEntry result;
  if (entry.size() < 2) return result;
  // Drops the kind digit and the space before it.
  result.Text = entry.substr(0, entry.size() - 2);
  switch (entry.back()) {
    case '0': result.Kind = DailyEntryKind::kEvent; break;
    case '1': result.Kind = DailyEntryKind::kSaint; break;
    default: break;
  }
  return result;
}

OnThisDayEntries ReadOnThisDayEntries(const LoadStringFunction& load, int day, int month,
                                      int year) {
  OnThisDayEntries entries;
  const int first = OnThisDayFirstNumber(day, month, year);
  for (int i = 0; i < kOnThisDayEntriesPerDay; ++i)
    entries[static_cast<std::size_t>(i)] = load(first + i, kOnThisDayEntryRoom);
  return entries;
}

std::string OnThisDayHeading(int day, int month) {
  return std::to_string(day) + " " + MonthName(month) + " ";
}

LoadStringFunction LoaderOf(const platform::StringTable& table) {
  // Holds the table by reference, so the table must outlive the returned function.
  return [&table](int id, int room) { return platform::LoadString(table, id, room); };
}

DailyEntry ReadDailyEntry(const platform::StringTable& table, int day, int month, int year) {
  return ReadDailyEntry(LoaderOf(table), day, month, year);
}

OnThisDayEntries ReadOnThisDayEntries(const platform::StringTable& table, int day, int month,
                                      int year) {
  return ReadOnThisDayEntries(LoaderOf(table), day, month, year);
}

}  // namespace calendar
