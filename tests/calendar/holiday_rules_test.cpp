#include "calendar/holiday_rules.h"

#include <gtest/gtest.h>

#include "model/country_code.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/easter.h"
#include "calendar/holidays_of_year.h"
#include "reference_dates.h"
#include "reference_table.h"

namespace calendar {
namespace {

using calendar_test::Weekday;
// Both ends are included in the sweeps.
constexpr int kFirstYear = 1753;
constexpr int kLastYear = 2153;

// Easter by the Meeus/Jones/Butcher algorithm, a different derivation of
// the same Gregorian computus.
DayMonth ReferenceEaster(int y) {
  // For 1996: a = 1, b = 19, c = 96, d = 4, e = 3, then f = 1, g = 6, h = 13, i = 24, k = 0, l =
  // 73 % 7 = 3 and m = 0, so n = 13 + 3 + 114 = 130. That gives day 130 % 31 + 1 = 7 and month 130
  // / 31 = 4, which is 7 April. The divisions must stay integer divisions.
  const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  return {n % 31 + 1, n / 31};
}

TEST(Easter, NamedYearsIncludingTheEarliestAndLatest) {
  struct Case { int year; DayMonth easter; };
  // 22 March (1818) and 25 April (1943) are the two ends of the range in which Easter can fall.
  for (const Case c : {Case{1996, {7, 4}}, {1995, {16, 4}}, {2000, {23, 4}}, {2005, {27, 3}},
                       {1943, {25, 4}}, {1818, {22, 3}}})
    EXPECT_EQ(EasterDate(c.year), c.easter) << c.year;
}

TEST(Easter, AgreesWithAnIndependentComputusFrom1753To2153) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    ASSERT_EQ(EasterDate(year), ReferenceEaster(year)) << year;
    const DayMonth e = EasterDate(year);
    // The Sunday check uses the reference weekday, so it does not depend on either Easter
    // computation.
    ASSERT_EQ(Weekday(e.Day, e.Month, year), kSunday) << year;
  }
}

TEST(Easter, Feasts1996) {
  const EasterFeastDates f = EasterFeasts(1996, WeekdayOfJan1(1996));
  // The values are matched by position and are not in date order throughout: the last three,
  // Maundy Thursday, Whit Monday and Easter Saturday, follow Corpus Christi.
  const EasterFeastDates expected = {DayMonth{20, 2}, {21, 2}, {17, 3}, {31, 3}, {5, 4},
                                     {7, 4},          {8, 4},  {16, 5}, {26, 5}, {2, 6},
                                     {6, 6},          {4, 4},  {27, 5}, {6, 4}};
  EXPECT_EQ(f, expected);
}

TEST(DaylightSavingRules, EachYearUnderItsOwnLaw) {
  struct Case {
    int year;
    SavingRule rule;
    SavingDays days;  // begin day, end day, begin month, end month
  };
  // For the southern rules the end comes before the beginning within one calendar year: Australia
  // in 1996 ends on 3 March and begins again on 27 October.
  const Case cases[] = {
      // The old laws, up to 1995 for Britain and Europe, 2006 for North
      // America, 2007 for Australia and (its begin) New Zealand.
      {1995, kBritishRule, {26, 22, 3, 10}},       {1995, kEuropeanRule, {26, 24, 3, 9}},
      {1996, kNorthAmericanRule, {7, 27, 4, 10}},  {1996, kAustralianRule, {27, 3, 10, 3}},
      {1996, kNewZealandRule, {6, 17, 10, 3}},     {2006, kNorthAmericanRule, {2, 29, 4, 10}},
      {2007, kAustralianRule, {28, 4, 10, 3}},     {2007, kNewZealandRule, {30, 18, 9, 3}},
      // The laws of today.
      {1996, kBritishRule, {31, 27, 3, 10}},       {1996, kEuropeanRule, {31, 27, 3, 10}},
      {2007, kNorthAmericanRule, {11, 4, 3, 11}},  {2008, kAustralianRule, {5, 6, 10, 4}},
      {2008, kNewZealandRule, {28, 6, 9, 4}},      {2026, kBritishRule, {29, 25, 3, 10}},
      {2026, kEuropeanRule, {29, 25, 3, 10}},      {2026, kNorthAmericanRule, {8, 1, 3, 11}},
      {2026, kAustralianRule, {4, 5, 10, 4}},      {2026, kNewZealandRule, {27, 5, 9, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DaylightSavingDaysOfYear(c.year, WeekdayOfJan1(c.year))[c.rule], c.days)
        << c.year << " rule " << c.rule;
}

// Under today's laws, against the system's time-zone database (the
// committed table in tests/reference) up to 2153.
TEST(DaylightSavingRules, TodaysLawsAgreeWithTheTimeZoneDatabase) {
  const auto rows = zx_test::ReadReferenceTable("saving_days.csv");
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    const int rule = static_cast<int>(row[0]), year = static_cast<int>(row[1]);
    SavingDays expected;
    expected.BeginMonth = static_cast<int>(row[2]);
    expected.BeginDay = static_cast<int>(row[3]);
    expected.EndMonth = static_cast<int>(row[4]);
    expected.EndDay = static_cast<int>(row[5]);
    EXPECT_EQ(DaylightSavingDaysOfYear(year, WeekdayOfJan1(year))[static_cast<SavingRule>(rule)],
              expected)
        << year << " rule " << rule;
  }
  EXPECT_GT(rows.size(), 600u);
}

TEST(DaylightSavingRules, DisplayedYearRecomputesOnlyTheCountrysRule) {
  DaylightSavingDays days = DaylightSavingDaysOfYear(1996, 0);
  UpdateDaylightSavingDays(days, 5, 1997);  // U.S.A: North American rule
  EXPECT_EQ(days[kNorthAmericanRule], NorthAmericanSavingRule(1997, WeekdayOfJan1(1997)));
  // In 1997 the British days would be 30 March and 26 October, so finding the 1996 values shows
  // that this entry was not recomputed.
  EXPECT_EQ(days[kBritishRule], (SavingDays{31, 27, 3, 10}));
  UpdateDaylightSavingDays(days, 8, 1997);  // World: nothing
  EXPECT_EQ(days[kBritishRule], (SavingDays{31, 27, 3, 10}));
  struct Case { int country; SavingRule rule; };
  // Countries 5 and 7 share the North American rule, and 8 has none, which is why the World update
  // above changes nothing.
  for (const Case c : {Case{0, kBritishRule}, {4, kBritishRule}, {5, kNorthAmericanRule}, {6, kEuropeanRule},
                       {7, kNorthAmericanRule}, {8, kNoSavingRule}, {9, kAustralianRule},
                       {10, kNewZealandRule}})
    EXPECT_EQ(SavingRuleOfCountry(c.country), c.rule) << c.country;
}

// The n-th and last weekdays, against the calendar day by day.
TEST(WeekdayRules, NthAndLastWeekdaysFrom1753To2153) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    for (int month = 1; month <= 12; ++month) {
      int mondays = 0, sundays = 0, lastMonday = 0, lastSunday = 0;
      for (int day = 1; day <= DaysInMonth(month, year); ++day) {
        const int weekday = Weekday(day, month, year);
        // The counter goes up only on a Monday, because && skips it on other days. A fifth Monday
        // is not looked up by number but still counts as the last one below.
        if (weekday == kMonday && ++mondays <= 4) {
          ASSERT_EQ(NthMondayOf(mondays, month, year, jan1), day) << month << "/" << year;
        }
        if (weekday == kSunday && ++sundays <= 4) {
          ASSERT_EQ(NthSundayOf(sundays, month, year, jan1), day) << month << "/" << year;
        }
        if (weekday == kMonday) lastMonday = day;
        if (weekday == kSunday) lastSunday = day;
      }
      ASSERT_EQ(LastMondayOf(month, year, jan1), lastMonday) << month << "/" << year;
      ASSERT_EQ(LastSundayOf(month, year, jan1), lastSunday) << month << "/" << year;
    }
  }
}

// The day of the table's entry `name` in `year`'s list of `country`
// (0 when there is none).
int DayOf(const char* name, int year, int country, int state = kNoAustralianState) {
  for (const Holiday& h : HolidaysOfYear(year, country, state))
    if (h.Name == name) return h.Date.Day;
  return 0;
}

TEST(HolidayRules, FixedDatesMovedOffTheWeekend) {
  // 1994 and 2005 begin on a Saturday, 1995 on a Sunday, 1999 on a Friday.
  EXPECT_EQ(DayOf("New Year Holiday", 1996, kEngland), 1);
  EXPECT_EQ(DayOf("New Year Holiday", 1994, kEngland), 3);
  EXPECT_EQ(DayOf("New Year Holiday", 1995, kEngland), 2);

  // Scotland's 2 January takes the next working day after the New Year
  // holiday: 1996 begins on a Monday, 1998 on a Thursday. After a Sunday
  // 1 January the Monday is 2 January's own and the New Year holiday takes
  // the Tuesday.
  struct SecondJanuary { int year, day, weekday; };
  for (const SecondJanuary c : {SecondJanuary{1996, 2, kTuesday}, {1998, 2, kFriday},
                                {1999, 4, kMonday}, {1994, 4, kTuesday}, {1995, 2, kMonday}}) {
    const int day = DayOf("New Year Bank Holiday", c.year, kScotland);
    EXPECT_EQ(day, c.day) << c.year;
    EXPECT_EQ(Weekday(day, 1, c.year), c.weekday) << c.year;
  }
  EXPECT_EQ(DayOf("New Year Holiday", 1995, kScotland), 3);

  // Boxing Day: 1996 Thursday; 1993 Sunday 26th; 1998 Saturday 26th.
  EXPECT_EQ(DayOf("Boxing Day", 1996, kEngland), 26);
  EXPECT_EQ(DayOf("Boxing Day", 1993, kEngland), 27);
  EXPECT_EQ(DayOf("Boxing Day", 1998, kEngland), 28);

  // 11 November: Saturday in 1995 (kept on the Friday in the U.S.A) and
  // Sunday in 1990.
  EXPECT_EQ(DayOf("Veterans' Day", 1995, kUsa), 10);
  EXPECT_EQ(DayOf("Veterans' Day", 1990, kUsa), 12);
  EXPECT_EQ(DayOf("Remembrance Day", 1995, kCanada), 13);
  EXPECT_EQ(DayOf("Remembrance Day", 1990, kCanada), 12);

  // 26 January 1997 is a Sunday and 26 January 1991 a Saturday: both kept
  // on the Monday. 25 April 1999 is a Sunday: Queensland keeps it on the
  // Monday, New South Wales does not move it.
  EXPECT_EQ(DayOf("Australia Day", 1997, kAustralia), 27);
  EXPECT_EQ(DayOf("Australia Day", 1991, kAustralia), 28);
  EXPECT_EQ(DayOf("Anzac Day", 1999, kAustralia, kQueensland), 26);
  EXPECT_EQ(DayOf("Anzac Day", 1999, kAustralia, kNewSouthWales), 25);
  EXPECT_EQ(DayOf("Anzac Day", 1996, kAustralia, kQueensland), 25);

  EXPECT_EQ(Weekday(DayOf("Lincoln's Birthday", 1996, kUsa), 2, 1996), kMonday);
  EXPECT_EQ(DayOf("Orangeman's Day", 1997, kNorthernIreland), 14);  // Saturday
  EXPECT_EQ(DayOf("St. Patrick's Day", 1996, kNorthernIreland), 18);  // Sunday
  EXPECT_EQ(DayOf("St. Patrick's Day", 1996, kEire), 17);  // not moved in Eire
}

TEST(HolidayRules, ThanksgivingAndAdventFrom1753To2153) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    const int thanksgiving = DayOf("Thanksgiving Day", year, kUsa);
    ASSERT_EQ(Weekday(thanksgiving, 11, year), kThursday) << year;
    ASSERT_TRUE(thanksgiving >= 22 && thanksgiving <= 28) << year;

    const DayMonth advent = AdventSunday(year, jan1);
    ASSERT_EQ(Weekday(advent.Day, advent.Month, year), kSunday) << year;
    const auto days = calendar_test::Days(advent.Day, advent.Month, year);
    ASSERT_GE(days, calendar_test::Days(27, 11, year)) << year;
    ASSERT_LE(days, calendar_test::Days(3, 12, year)) << year;
  }
  EXPECT_EQ(AdventSunday(1996, 0), (DayMonth{1, 12}));
}

TEST(HolidayRules, VictoriaWaitangiAndLabourDaysFrom1753To2153) {
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    const int victoria = DayOf("Victoria Day", year, kCanada);
    ASSERT_EQ(Weekday(victoria, 5, year), kMonday) << year;
    ASSERT_TRUE(victoria >= 18 && victoria <= 24) << year;

    const int waitangi = DayOf("Waitangi Day", year, kNewZealand);
    const int weekday = Weekday(6, 2, year);
    const int moved = weekday == kSaturday ? 8 : weekday == kSunday ? 7 : 6;
    ASSERT_EQ(waitangi, year >= 2014 ? moved : 6) << year;

    const int labour = DayOf("Labour Day", year, kAustralia, kNewSouthWales);
    ASSERT_EQ(Weekday(labour, 10, year), kMonday) << year;
    ASSERT_LE(labour, 7) << year;
  }
}

}  // namespace
}  // namespace calendar
