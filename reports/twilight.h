// Dawn and dusk for the sunrise report: how long twilight lasts before
// sunrise and after sunset, from the sun's declination, the latitude and
// the chosen twilight depth.
#pragma once

#include <string>

namespace reports {

// The sun's zenith distance, in degrees, at the start of dawn and the end
// of dusk: 96 civil (0), 102 nautical (1), 108 astronomical (2).
int TwilightZenithDistance(int twilightType);

// Hours of twilight for a day whose sun rises and sets, given the latitude
// and the day's declination (degrees) and the semi-diurnal arc of rise and
// set (degrees). 0 when the sun never gets that far below the horizon.
long double TwilightHours(long double latitude, long double declination,
                          long double semiDiurnalArc, int twilightType);

// A clock time in hours as "HH:MM": the minutes rounded, 60 carried into
// the hour. The hour is not reduced at midnight: 24.9 hours is "24:54", a
// dusk in the small hours of the next day. A time before midnight (a dawn
// that begins the evening before) reads as that evening's clock time.
std::string TwilightClockText(long double hours);

}  // namespace reports
