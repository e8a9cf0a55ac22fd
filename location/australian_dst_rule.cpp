/*
 * Compares the home zone and latitude with fixed regional limits and, on a match, turns daylight
 * saving off in the settings.
 */
#include "location/australian_dst_rule.h"

#include "calendar/country_code.h"
#include "engine/real48.h"

namespace location {

void ApplyAustralianDstRule(const HomeLocation& home, settings::Settings& settings) {
  if (settings.Country != calendar::kAustralia) return;
  const long double zone = real48::ToLongDouble(home.Zone);
  const long double latitude = real48::ToLongDouble(home.Latitude);
  // Exact comparison works because 8, 9.5 and 10 have exact binary forms. Zone 10 at latitude
  // -27.5 matches; at -33.9 it does not.
  if ((zone == 9.5L && latitude > -26) || zone == 8.0L || (zone == 10.0L && latitude > -29)) {
    settings.DisableDst = true;
  }
}

}  // namespace location
