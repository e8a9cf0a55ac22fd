#include "settings/zone_text.h"

#include "engine/real48.h"

namespace settings {

namespace {

int DigitAt(std::string_view text, std::size_t i) {
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
  return text[i] - '0';
}

}  // namespace

Real48 ZoneFromZoneText(std::string_view zoneText) {
  long double zone = DigitAt(zoneText, 1) * 10 + DigitAt(zoneText, 2);
  if (zoneText.size() > 4 && zoneText[4] == '5') zone += 0.5L;
  if (!zoneText.empty() && zoneText[0] == '-') zone = -zone;
  return real48::Make(zone);
}

}  // namespace settings
