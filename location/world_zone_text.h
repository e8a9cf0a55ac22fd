// An offset from Greenwich as the World Time Zones table writes it: sign,
// two digits of hours and the fraction of an hour in decimals.
#pragma once

#include <string>

namespace location {

// `minutes` east of Greenwich in hours: "+01.0", "-03.0", "+05.5", and
// two decimals for a quarter hour, "+05.75" (a fraction that is no whole
// number of hundredths is rounded to the nearest hundredth). Zero is
// "+00.0". The parameter is not checked: an offset of a day or more gives
// more than two digits of hours.
std::string WorldZoneText(int minutes);

}  // namespace location
