/*
 * Walks a zone's offset changes in time order to find the dates summer time begins and ends, then
 * puts that pair in place of the country rule's computed one. The walk carries the offset and
 * summer flag from one change to the next.
 */
#include "calendar/legal_saving_days.h"

#include "platform/time_zone.h"

namespace calendar {

SavingDays LegalSavingDays(const platform::TimeZone& zone, int year) {
  constexpr int kSecondsPerMinute = 60;
  SavingDays days;
  const platform::UtcSeconds from = platform::SecondsOf(year, 1, 1);
  const platform::UtcSeconds to = platform::SecondsOf(year + 1, 1, 1);
  // From a day before the year, so that a change early on 1 January (on
  // the local clock) is seen with the offset before it.
  const platform::UtcSeconds dayBefore = 86400;
  bool summer = zone.At(from - dayBefore).summerTime;
  int minutesBefore = zone.At(from - dayBefore).minutes;
  // The extra day at the end catches changes late on 31 December west of Greenwich: 03:00 UTC on 1
  // January at -300 minutes is still 22:00 the evening before.
  for (const platform::OffsetChange& change : zone.Changes(from - dayBefore, to + dayBefore)) {
    const platform::CivilTime local =
        platform::CivilTimeOf(change.at + std::int64_t{minutesBefore} * kSecondsPerMinute);
    minutesBefore = change.after.minutes;
    if (change.after.summerTime == summer) continue;
    summer = change.after.summerTime;
    // Tested only after both carried values are updated, so a change outside the year still counts
    // as the state before the next one.
    if (local.year != year) continue;
    if (summer && days.BeginMonth == 0) {
      days.BeginDay = local.day;
      days.BeginMonth = local.month;
    } else if (!summer && days.EndMonth == 0) {
      days.EndDay = local.day;
      days.EndMonth = local.month;
    }
  }
  return days;
}

DaylightSavingDays SavingDaysOfHome(const PhaseInputs& inputs, int year, int jan1Weekday) {
  DaylightSavingDays days = DaylightSavingDaysOfYear(year, jan1Weekday);
  const SavingRule rule = SavingRuleOfCountry(inputs.Country);
  if (inputs.LegalZone != nullptr && rule != kNoSavingRule) {
    days.Days[rule] = LegalSavingDays(*inputs.LegalZone, year);
  }
  return days;
}

}  // namespace calendar
