/*
 * Settles DisableDst for a newly chosen place. Whether its clock changes is asked of the tz
 * database first, and of the country's rule only when Find returns no zone. Country, Zone,
 * Latitude and TimeZoneName must therefore already belong to the new place when these functions
 * run.
 */
#include "location/australian_dst_rule.h"

#include "model/country_code.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/legal_saving_days.h"
#include "engine/real48.h"
#include "platform/time_zone.h"

namespace location {

bool InAustraliaWithoutSaving(const HomeLocation& home, const settings::Settings& settings) {
  if (settings.Country != calendar::kAustralia) return false;
  const long double zone = real48::ToLongDouble(home.Zone);
  const long double latitude = real48::ToLongDouble(home.Latitude);
  // 8, 9.5 and 10 are exact in binary, so equality is sound. Latitude parts places that share a
  // zone: at +9.5, latitude -12.5 passes and -35 fails.
  return (zone == 9.5L && latitude > -26) || zone == 8.0L || (zone == 10.0L && latitude > -29);
}

bool KeepsSummerTime(const HomeLocation& home, const settings::Settings& settings, int year) {
  if (const platform::TimeZone* zone = platform::TimeZone::Find(home.TimeZoneName)) {
    const calendar::SavingDays days = calendar::LegalSavingDays(*zone, year);
    return days.BeginMonth != 0 || days.EndMonth != 0;
  }
  return calendar::SavingRuleOfCountry(settings.Country) != calendar::kNoSavingRule &&
         !InAustraliaWithoutSaving(home, settings);
}

void ApplyDaylightSavingOfNewPlace(const HomeLocation& home, settings::Settings& settings,
                                   bool placeChanged, int year) {
  if (!placeChanged) return;
  const bool followsItsZone = platform::TimeZone::Find(home.TimeZoneName) != nullptr;
  // When neither branch applies, as for a found zone without summer time, the user's setting
  // survives.
  if (!followsItsZone && InAustraliaWithoutSaving(home, settings)) {
    settings.DisableDst = true;
  } else if (KeepsSummerTime(home, settings, year)) {
    settings.DisableDst = false;
  }
}

}  // namespace location
