// The five daylight-saving date rules, each under the law in force in the
// year asked about: the day clocks go forward in the begin month and back in
// the end month. The laws and their years are the table the engine's
// LOCAL_TIME reads too (engine/daylight_saving_laws.h); the days are worked
// out here with the calendar's own weekday rules.
//
//   rule            countries
//   British         England..Eire (0-4)
//   North American  U.S.A, Canada (5, 7)
//   European        Europe (6)
//   Australian      Australia (9)
//   New Zealand     New Zealand (10)
//
// World (8) has none.
#pragma once

#include <array>

namespace calendar {

struct SavingDays {
  int BeginDay = 0;
  int EndDay = 0;
  int BeginMonth = 0;
  int EndMonth = 0;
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
