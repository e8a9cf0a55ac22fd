/*
 * Reads a zone text by character position, once to convert it and once to judge it. The conversion
 * rejects nothing: "+99.5" becomes 99.5, so text from outside has to pass IsValidZoneText first.
 */
#include "settings/zone_text.h"

#include "engine/real48.h"

namespace settings {

namespace {

int DigitAt(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
  return text[i] - '0';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Real48 ZoneFromZoneText(std::string_view zoneText) {
  long double zone = DigitAt(zoneText, 1) * 10 + DigitAt(zoneText, 2);
  if (zoneText.size() > 4 && zoneText[4] == '5') zone += 0.5L;
  // The sign comes last so that the half hour goes the same way as the hours: "-03.5" gives 3,
  // then 3.5, then -3.5.
  if (!zoneText.empty() && zoneText[0] == '-') zone = -zone;
  return real48::Make(zone);
}

bool IsValidZoneText(std::string_view zone) {
  if (zone.size() < 5) return false;
  const char sign = zone[0];
  if (sign != '+' && sign != '-') return false;
  if (!IsDigit(zone[1]) || !IsDigit(zone[2]) || zone[3] != '.') return false;
  if (zone[4] != '0' && zone[4] != '5') return false;
  const int tens = zone[1] - '0', units = zone[2] - '0';
  const bool half = zone[4] == '5';
  // The last whole hour allowed, on the side of the sign: +13.0 and -12.0.
  const int lastUnits = sign == '+' ? 3 : 2;
  if (tens > 1) return false;
  // "+13.0" passes, while "+13.5" and "-12.5" fail on the half hour and "-13.0" on the units.
  if (tens == 1 && (units > lastUnits || (units == lastUnits && half))) return false;
  return true;
}

}  // namespace settings
