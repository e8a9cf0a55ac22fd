/*
 * Turns the daylight-saving law in force in a year into the day and month of its two clock
 * changes. DaysUnderLaw does the work for every rule: it takes both changes from the engine's
 * table and places them by the month's first weekday and length. The other functions pick a rule
 * by name or country, or fill a table of all five. A January weekday passed in must belong to the
 * same year.
 */
#include "calendar/daylight_saving_rules.h"

#include "calendar/date_helpers.h"
#include "engine/daylight_saving_laws.h"

namespace calendar {

namespace {

// Both changes are looked up for one calendar year, so under a southern rule the end can come
// before the begin.
SavingDays DaysUnderLaw(saving_laws::Rule law, int year, int jan1Weekday) {
  const saving_laws::Change& begin = saving_laws::BeginIn(law, year);
  const saving_laws::Change& end = saving_laws::EndIn(law, year);
  auto dayOf = [&](const saving_laws::Change& change) {
    return saving_laws::DayOfChange(change, FirstWeekdayOfMonth(change.month, year, jan1Weekday),
                                    DaysInMonth(change.month, year));
  };
  return {dayOf(begin), dayOf(end), begin.month, end.month};
}

}  // namespace

SavingDays BritishSavingRule(int year, int jan1Weekday) {
  return DaysUnderLaw(saving_laws::kBritish, year, jan1Weekday);
}

SavingDays NorthAmericanSavingRule(int year, int jan1Weekday) {
  return DaysUnderLaw(saving_laws::kNorthAmerican, year, jan1Weekday);
}

SavingDays EuropeanSavingRule(int year, int jan1Weekday) {
  return DaysUnderLaw(saving_laws::kEuropean, year, jan1Weekday);
}

SavingDays AustralianSavingRule(int year, int jan1Weekday) {
  return DaysUnderLaw(saving_laws::kAustralian, year, jan1Weekday);
}

SavingDays NewZealandSavingRule(int year, int jan1Weekday) {
  return DaysUnderLaw(saving_laws::kNewZealand, year, jan1Weekday);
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
    // World (8) and numbers outside 0..10.
    default:
      return kNoSavingRule;
  }
}

namespace {
SavingDays SavingDaysUnder(SavingRule rule, int year, int jan1Weekday) {
  // The calendar's rule numbers are the laws' own.
  static_assert(kNewZealandRule == static_cast<int>(saving_laws::kNewZealand));
  if (rule == kNoSavingRule) return {};
  // The cast needs both enums in the same order; the assert compares just the last value.
  return DaysUnderLaw(static_cast<saving_laws::Rule>(rule), year, jan1Weekday);
}
}  // namespace

DaylightSavingDays DaylightSavingDaysOfYear(int year, int jan1Weekday) {
  DaylightSavingDays days;
  // kNoSavingRule must stay last, since it ends this loop.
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
