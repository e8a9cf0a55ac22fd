// The weekday, and the three ways the program counts it. Each count has its
// own pair of conversions, so that a number is turned into a Weekday where
// it enters and a count of another kind cannot be taken for it:
//   the engine's count    0 = Monday .. 6 = Sunday (the engine's Jan1Weekday
//                         and the calendar's rules, which count as it does);
//   the clock's count     0 = Sunday .. 6 = Saturday (C's tm_wday, and the
//                         day-name tables);
//   the grid's columns    1 = Monday .. 7 = Sunday (the month view).
#pragma once

namespace calendar {

enum class Weekday : int {
  kMonday = 0,
  kTuesday,
  kWednesday,
  kThursday,
  kFriday,
  kSaturday,
  kSunday,
};

inline constexpr int kDaysPerWeek = 7;

constexpr Weekday WeekdayFromEngineCount(int mondayCount) {
  return static_cast<Weekday>(mondayCount);
}
constexpr int EngineCountOf(Weekday weekday) { return static_cast<int>(weekday); }

constexpr Weekday WeekdayFromClockCount(int sundayCount) {
  return WeekdayFromEngineCount((sundayCount + kDaysPerWeek - 1) % kDaysPerWeek);
}
constexpr int ClockCountOf(Weekday weekday) { return (EngineCountOf(weekday) + 1) % kDaysPerWeek; }

constexpr Weekday WeekdayOfGridColumn(int column) { return WeekdayFromEngineCount(column - 1); }
constexpr int GridColumnOf(Weekday weekday) { return EngineCountOf(weekday) + 1; }

// The engine's count as numbers, for the rules' arithmetic.
inline constexpr int kMonday = EngineCountOf(Weekday::kMonday);
inline constexpr int kTuesday = EngineCountOf(Weekday::kTuesday);
inline constexpr int kWednesday = EngineCountOf(Weekday::kWednesday);
inline constexpr int kThursday = EngineCountOf(Weekday::kThursday);
inline constexpr int kFriday = EngineCountOf(Weekday::kFriday);
inline constexpr int kSaturday = EngineCountOf(Weekday::kSaturday);
inline constexpr int kSunday = EngineCountOf(Weekday::kSunday);

// The clock's Sunday.
inline constexpr int kClockSunday = ClockCountOf(Weekday::kSunday);

}  // namespace calendar
