// The home zone text ("+05.5", "-03.5", "+00.0") as hours east of Greenwich.
#pragma once

#include <string_view>

#include "engine/ephem.h"

namespace settings {

// The zone the settings loader derives from the committed zone text, digit
// by digit: tens from the second character, units from the third, half an
// hour when the fifth is "5", negative when the first is "-". The fourth
// character is not looked at; a character that is not a digit counts as 0.
Real48 ZoneFromZoneText(std::string_view zoneText);

// Whether `zone` is a zone text the program accepts: sign, two digits, ".",
// "0" or "5" (characters after the fifth are not looked at), from -12.0 to
// +13.0. The rule for typed zones and for every zone read from a file.
bool IsValidZoneText(std::string_view zone);

}  // namespace settings
