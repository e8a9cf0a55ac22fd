// The program keeps its own copies of four calendar rules the engine also
// applies (leap years, month lengths, weekdays, daylight-saving days); over
// every year the program shows, 1753..2153, both copies agree with each
// other and with the C++ calendar.
#include <gtest/gtest.h>

#include <chrono>

#include "calendar/daylight_saving_rules.h"
#include "calendar/date_helpers.h"
#include "model/country_code.h"
#include "model/weekday.h"
#include "calendar_conversions.h"

namespace calendar {
namespace {

constexpr int kFirstYear = 1753, kLastYear = 2153;

// Reference weekday from std::chrono, independent of both copies under test. iso_encoding runs
// from 1 for Monday to 7 for Sunday, hence the subtraction.
int IsoWeekday(int year, int month, int day) {
  using namespace std::chrono;
  const weekday w{sys_days{std::chrono::year{year} / month / day}};
  return static_cast<int>(w.iso_encoding()) - 1;  // 0 = Monday
}

TEST(RulesAgree, LeapYearsMonthLengthsAndWeekdays) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    ASSERT_EQ(IsLeapYear(year), ephem::IsLeapYear(year)) << year;
    ASSERT_EQ(IsLeapYear(year), std::chrono::year{year}.is_leap()) << year;
    const int jan1 = WeekdayOfJan1(year);
    // Checked before the months, because both FirstWeekdayOfMonth functions take this value as
    // input.
    ASSERT_EQ(jan1, IsoWeekday(year, 1, 1)) << year;
    for (int month = 1; month <= 12; ++month) {
      ASSERT_EQ(DaysInMonth(month, year), ephem::DaysInMonth(month, year)) << month << "/" << year;
      // Resolves to the month's last day, so February gives 28 or 29 by the library's own
      // leap-year rule.
      const auto last = std::chrono::year_month_day_last{
          std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
          std::chrono::last};
      ASSERT_EQ(DaysInMonth(month, year), static_cast<int>(static_cast<unsigned>(last.day())));
      const int first = FirstWeekdayOfMonth(month, year, jan1);
      ASSERT_EQ(first, ephem::FirstWeekdayOfMonth(month, year, jan1)) << month << "/" << year;
      ASSERT_EQ(first, IsoWeekday(year, month, 1)) << month << "/" << year;
    }
  }
}

TEST(RulesAgree, TheClocksWeekdayCountTurnsIntoTheCalendars) {
  EXPECT_EQ(WeekdayFromClockCount(kClockSunday), Weekday::kSunday);
  EXPECT_EQ(WeekdayFromClockCount(1), Weekday::kMonday);
  EXPECT_EQ(WeekdayFromClockCount(6), Weekday::kSaturday);
}

// The three counts of one day name one weekday: the clock's (C's tm_wday,
// std::chrono's c_encoding), the grid's columns (ISO, 1 = Monday) and the
// engine's (the calendar's rules), for the days of a fortnight.
TEST(RulesAgree, TheThreeWeekdayCountsNameTheSameDay) {
  for (int day = 1; day <= 14; ++day) {
    const std::chrono::weekday w{std::chrono::sys_days{
        std::chrono::year{1996} / std::chrono::March / static_cast<unsigned>(day)}};
    const int clockCount = static_cast<int>(w.c_encoding());
    const int column = static_cast<int>(w.iso_encoding());
    const Weekday weekday =
        WeekdayFromEngineCount(WeekdayOfDate(day, 3, 1996, WeekdayOfJan1(1996)));
    EXPECT_EQ(WeekdayFromClockCount(clockCount), weekday) << day;
    EXPECT_EQ(WeekdayOfGridColumn(column), weekday) << day;
    EXPECT_EQ(ClockCountOf(weekday), clockCount) << day;
    EXPECT_EQ(GridColumnOf(weekday), column) << day;
  }
}

// The program works out one table of days per year, indexed by rule, while the engine answers per
// country. Each country is therefore mapped to its rule first, and then the begin and end days are
// compared.
TEST(RulesAgree, DaylightSavingDaysOfEveryCountry) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    const DaylightSavingDays days = DaylightSavingDaysOfYear(year, jan1);
    for (int country = kEngland; country <= kLastCountry; ++country) {
      const SavingRule rule = SavingRuleOfCountry(country);
      const ephem::DstDates engine =
          ephem::DaylightSavingDates(ephem::DstRuleOf(country), year, jan1);
      // A country without saving has no days to compare. The engine must report None as well, and
      // the loop moves on before the rule is used as an index.
      if (rule == kNoSavingRule) {
        ASSERT_EQ(engine.rule, ephem::DstRule::None) << country;
        continue;
      }
      ASSERT_EQ(days[rule].BeginDay, engine.beginDay) << country << " " << year;
      ASSERT_EQ(days[rule].EndDay, engine.endDay) << country << " " << year;
    }
  }
}

}  // namespace
}  // namespace calendar
