// A year's days are found in two passes. The first puts every row that
// holds on its own date and marks the public holidays that fall Monday to
// Friday as taken. The second moves the weekend days, row by row in table
// order, each to the first weekday its rule allows that nothing has taken
// yet, and takes that day in turn. The years around `year` are evaluated too
// so that a day kept across New Year is not lost.
#include "calendar/holidays_of_year.h"

#include <array>
#include <chrono>
#include <set>

#include "model/country_code.h"
#include "calendar/easter.h"

namespace calendar {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

sys_days DayOf(int year, int month, int day) {
  return sys_days{year_month_day{std::chrono::year{year},
                                 std::chrono::month{static_cast<unsigned>(month)},
                                 std::chrono::day{static_cast<unsigned>(day)}}};
}

// 0 = Monday.
int WeekdayOf(sys_days day) {
  return static_cast<int>(std::chrono::weekday{day}.iso_encoding()) - 1;
}

bool IsWeekend(sys_days day) { return WeekdayOf(day) >= kSaturday; }

// Matariki as the Act's schedule fixes it, 2022 to 2052 (month, day).
constexpr std::array<std::array<int, 2>, 31> kMatariki = {{
    {6, 24}, {7, 14}, {6, 28}, {6, 20}, {7, 10}, {6, 25}, {7, 14}, {7, 6},
    {6, 21}, {7, 11}, {7, 2},  {6, 24}, {7, 7},  {6, 29}, {7, 18}, {7, 10},
    {6, 25}, {7, 15}, {7, 6},  {6, 22}, {7, 11}, {7, 1},  {6, 20}, {7, 8},
    {6, 28}, {7, 17}, {7, 3},  {6, 23}, {7, 12}, {6, 28}, {7, 16},
}};
constexpr int kFirstMatarikiYear = 2022;

// The first `weekday` on or after `day`.
sys_days WeekdayOnOrAfter(sys_days day, int weekday) {
  return day + days{(weekday - WeekdayOf(day) + 7) % 7};
}

sys_days NthWeekday(int n, int weekday, int month, int year) {
  if (n < 0) {
    const sys_days last = DayOf(year, month, DaysInMonth(month, year));
    return last - days{(WeekdayOf(last) - weekday + 7) % 7};
  }
  return WeekdayOnOrAfter(DayOf(year, month, 1), weekday) + days{7 * (n - 1)};
}

sys_days DateOf(const DateRule& rule, int year) {
  switch (rule.Kind) {
    case DateKind::kFixed: return DayOf(year, rule.Month, rule.Day);
    case DateKind::kNthWeekday: return NthWeekday(rule.N, rule.Weekday, rule.Month, year);
    case DateKind::kEaster: {
      const DayMonth easter = EasterDate(year);
      return DayOf(year, easter.Month, easter.Day) + days{rule.Day};
    }
    case DateKind::kWeekdayOnOrAfter:
      return WeekdayOnOrAfter(DayOf(year, rule.Month, rule.Day), rule.Weekday);
    case DateKind::kWeekdayBefore:
      return WeekdayOnOrAfter(DayOf(year, rule.Month, rule.Day) - days{7}, rule.Weekday);
    case DateKind::kStBrigid: {
      const sys_days first = DayOf(year, 2, 1);
      return WeekdayOf(first) == kFriday ? first : WeekdayOnOrAfter(first, kMonday);
    }
    case DateKind::kMatariki: {
      const auto& date = kMatariki[static_cast<std::size_t>(year - kFirstMatarikiYear)];
      return DayOf(year, date[0], date[1]);
    }
    case DateKind::kFridayBeforeLastSaturday:
      return NthWeekday(-1, kSaturday, rule.Month, year) - days{1};
  }
  return {};
}

bool Holds(const HolidayRow& row, int year, int country, int state) {
  if ((row.Countries & (1u << country)) == 0 || year < row.From || year > row.To) return false;
  if (country != kAustralia) return true;
  return (row.States & (1u << state)) != 0;
}

bool IsPublic(const HolidayRow& row, sys_days day) {
  return row.Kind == HolidayKind::kPublic ||
         (row.Kind == HolidayKind::kPublicOnWeekdays && !IsWeekend(day));
}

struct Placed {
  const HolidayRow* Row;
  sys_days Day;         // the day listed for the row
  sys_days Substitute;  // the substitute day, when the row has one
  bool HasSubstitute = false;
};

class FreeDays {
 public:
  void Take(sys_days day) { taken_.insert(day); }
  // The first weekday after `day` that nothing holds, taken.
  sys_days NextAfter(sys_days day) {
    do {
      day += days{1};
    } while (IsWeekend(day) || taken_.count(day) != 0);
    taken_.insert(day);
    return day;
  }
  // The Monday after a weekend `day`, taken even when another holiday
  // holds it.
  sys_days Monday(sys_days day) {
    const sys_days monday = WeekdayOnOrAfter(day, kMonday);
    taken_.insert(monday);
    return monday;
  }
  sys_days Nearest(sys_days day) {
    const sys_days kept = day + days{WeekdayOf(day) == kSaturday ? -1 : 1};
    taken_.insert(kept);
    return kept;
  }

 private:
  std::set<sys_days> taken_;
};

// The rows of the years `year` - 1 .. `year` + 1, placed.
std::vector<Placed> PlacedRows(int year, int country, int state) {
  std::vector<Placed> placed;
  FreeDays free;
  for (int y = year - 1; y <= year + 1; ++y) {
    for (const HolidayRow& row : HolidayRows()) {
      if (!Holds(row, y, country, state)) continue;
      const sys_days day = DateOf(row.Date, y);
      if (IsPublic(row, day) && !IsWeekend(day)) free.Take(day);
      placed.push_back({&row, day, day});
    }
  }
  for (Placed& p : placed) {
    if (!IsWeekend(p.Day) || p.Row->Kind != HolidayKind::kPublic) continue;
    switch (p.Row->Weekend) {
      case WeekendRule::kStays: break;
      case WeekendRule::kMovesOn: p.Day = free.NextAfter(p.Day); break;
      case WeekendRule::kMovesToMonday: p.Day = free.Monday(p.Day); break;
      case WeekendRule::kSundayToMonday:
        if (WeekdayOf(p.Day) == kSunday) p.Day = free.Monday(p.Day);
        break;
      case WeekendRule::kMovesToNearest: p.Day = free.Nearest(p.Day); break;
      case WeekendRule::kSubstitute:
        p.Substitute = free.NextAfter(p.Day);
        p.HasSubstitute = true;
        break;
      case WeekendRule::kSubstituteMonday:
        p.Substitute = free.Monday(p.Day);
        p.HasSubstitute = true;
        break;
      case WeekendRule::kSubstituteNearest:
        p.Substitute = free.Nearest(p.Day);
        p.HasSubstitute = true;
        break;
    }
  }
  return placed;
}

bool InYear(sys_days day, int year) { return static_cast<int>(year_month_day{day}.year()) == year; }

DayMonth DayMonthOf(sys_days day) {
  const year_month_day date{day};
  return {static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(static_cast<unsigned>(date.month()))};
}

}  // namespace

std::vector<Holiday> HolidaysOfYear(int year, int country, int state) {
  if (country == kAustralia && (state < 0 || state >= kAustralianStateCount))
    state = kNewSouthWales;
  std::vector<Holiday> holidays;
  for (const Placed& p : PlacedRows(year, country, state)) {
    const HolidayRow& row = *p.Row;
    if (InYear(p.Day, year))
      holidays.push_back(
          {row.Name, DayMonthOf(p.Day), IsPublic(row, p.Day), row.Spaces, row.LabelX});
    if (p.HasSubstitute && InYear(p.Substitute, year)) {
      const LabelPlace place = SubstituteLabelPlace(row.SubstituteName);
      holidays.push_back(
          {row.SubstituteName, DayMonthOf(p.Substitute), true, place.Spaces, place.LabelX});
    }
  }
  return holidays;
}

bool IsPublicHoliday(const std::vector<Holiday>& holidays, DayMonth date) {
  for (const Holiday& holiday : holidays)
    if (holiday.IsPublic && holiday.Date == date) return true;
  return false;
}

}  // namespace calendar
