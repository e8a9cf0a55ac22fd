#include "calendar/daylight_saving_rules.h"

#include "calendar/date_helpers.h"
#include "calendar/weekday_rules.h"

namespace calendar {

SavingDays BritishSavingRule(int year, int jan1Weekday) {
  return {LastSundayOf(3, year, jan1Weekday), NthSundayOf(4, 10, year, jan1Weekday)};
}

SavingDays NorthAmericanSavingRule(int year, int jan1Weekday) {
  return {NthSundayOf(1, 4, year, jan1Weekday), LastSundayOf(10, year, jan1Weekday)};
}

SavingDays EuropeanSavingRule(int year, int jan1Weekday) {
  return {LastSundayOf(3, year, jan1Weekday), LastSundayOf(9, year, jan1Weekday)};
}

SavingDays AustralianSavingRule(int year, int jan1Weekday) {
  return {LastSundayOf(10, year, jan1Weekday), NthSundayOf(1, 3, year, jan1Weekday)};
}

SavingDays NewZealandSavingRule(int year, int jan1Weekday) {
  return {NthSundayOf(1, 10, year, jan1Weekday), NthSundayOf(3, 3, year, jan1Weekday)};
}

SavingRule SavingRuleOfCountry(int country) {
  switch (country) {
    case 0: case 1: case 2: case 3: case 4:
      return kBritishRule;
    case 5: case 7:
      return kNorthAmericanRule;
    case 6:
      return kEuropeanRule;
    case 9:
      return kAustralianRule;
    case 10:
      return kNewZealandRule;
    default:
      return kNoSavingRule;
  }
}

namespace {
SavingDays SavingDaysUnder(SavingRule rule, int year, int jan1Weekday) {
  switch (rule) {
    case kBritishRule: return BritishSavingRule(year, jan1Weekday);
    case kNorthAmericanRule: return NorthAmericanSavingRule(year, jan1Weekday);
    case kEuropeanRule: return EuropeanSavingRule(year, jan1Weekday);
    case kAustralianRule: return AustralianSavingRule(year, jan1Weekday);
    case kNewZealandRule: return NewZealandSavingRule(year, jan1Weekday);
    case kNoSavingRule: break;
  }
  return {};
}
}  // namespace

DaylightSavingDays DaylightSavingDaysOfYear(int year, int jan1Weekday) {
  DaylightSavingDays days;
  for (int rule = kBritishRule; rule < kNoSavingRule; ++rule)
    days.Days[static_cast<std::size_t>(rule)] =
        SavingDaysUnder(static_cast<SavingRule>(rule), year, jan1Weekday);
  return days;
}

void UpdateDaylightSavingDays(DaylightSavingDays& days, int country, int year) {
  const SavingRule rule = SavingRuleOfCountry(country);
  if (rule == kNoSavingRule) return;
  days.Days[rule] = SavingDaysUnder(rule, year, WeekdayOfJan1(year));
}

}  // namespace calendar
