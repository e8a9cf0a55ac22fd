#include "location/world_zone_text.h"

#include <cstdio>
#include <cstdlib>

namespace location {

namespace {
constexpr int kMinutesPerHour = 60;
constexpr int kHundredths = 100;
constexpr int kTenths = 10;
}  // namespace

std::string WorldZoneText(int minutes) {
  const int size = std::abs(minutes);
  const int hours = size / kMinutesPerHour;
  // Rounded half away from zero; 59 minutes are 98 hundredths, so the
  // fraction never reaches the next hour.
  const int hundredths =
      ((size % kMinutesPerHour) * kHundredths + kMinutesPerHour / 2) / kMinutesPerHour;
  const char sign = minutes < 0 ? '-' : '+';
  char text[16];
  if (hundredths % kTenths == 0) {
    std::snprintf(text, sizeof text, "%c%02d.%d", sign, hours, hundredths / kTenths);
  } else {
    std::snprintf(text, sizeof text, "%c%02d.%02d", sign, hours, hundredths);
  }
  return text;
}

}  // namespace location
