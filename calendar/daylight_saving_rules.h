// The five daylight-saving date rules (the same rules the engine applies in
// LOCAL_TIME): the day clocks go forward in the begin month and back in the
// end month.
//
//   rule            countries              begin                  end
//   British         England..Eire (0-4)    last Sunday of March   fourth Sunday of October
//   North American  U.S.A, Canada (5, 7)   first Sunday of April  last Sunday of October
//   European        Europe (6)             last Sunday of March   last Sunday of September
//   Australian      Australia (9)          last Sunday of October first Sunday of March
//   New Zealand     New Zealand (10)       first Sunday of October third Sunday of March
//
// World (8) has none.
#pragma once

#include <array>

namespace calendar {

struct SavingDays {
  int BeginDay = 0;
  int EndDay = 0;
  friend bool operator==(const SavingDays&, const SavingDays&) = default;
};

SavingDays BritishSavingRule(int year, int jan1Weekday);
SavingDays NorthAmericanSavingRule(int year, int jan1Weekday);
SavingDays EuropeanSavingRule(int year, int jan1Weekday);
SavingDays AustralianSavingRule(int year, int jan1Weekday);
SavingDays NewZealandSavingRule(int year, int jan1Weekday);

enum SavingRule {
  kBritishRule,
  kNorthAmericanRule,
  kEuropeanRule,
  kAustralianRule,
  kNewZealandRule,
  kNoSavingRule
};

// The rule a `Country` value (0..10) follows.
SavingRule SavingRuleOfCountry(int country);

// The begin and end days of one year under each of the five rules,
// indexed by SavingRule.
struct DaylightSavingDays {
  std::array<SavingDays, 5> Days{};
  const SavingDays& operator[](SavingRule rule) const { return Days[rule]; }
};

// All five pairs for the year.
DaylightSavingDays DaylightSavingDaysOfYear(int year, int jan1Weekday);

// Recomputes only the pair of the rule `country` follows (none for World),
// for the displayed year, as the month view does when the year or month
// changes.
void UpdateDaylightSavingDays(DaylightSavingDays& days, int country, int year);

}  // namespace calendar
