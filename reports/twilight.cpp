/*
 * Works out how long twilight lasts and writes times as clock text. TwilightHours takes the sun's
 * hour angle at the chosen depth, subtracts the arc of rise and set and turns the rest into hours.
 * The caller applies that length to sunrise or sunset and passes the result to TwilightClockText.
 */
#include "reports/twilight.h"

#include <array>
#include <cmath>
#include <numbers>

#include "calendar/date_names.h"
#include "reports/report_format.h"

namespace reports {

namespace {

constexpr std::array<int, 3> kZenithDistances = {96, 102, 108};
constexpr long double kDegreesPerRadian = 180 / std::numbers::pi_v<long double>;
constexpr long double kDegreesPerHour = 15;
// Sidereal to solar time: the hour angle runs 0.27 % faster than the clock.
constexpr long double kSolarHoursPerSiderealHour = 0.9973;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

}  // namespace

int TwilightZenithDistance(int twilightType) {
  // A type outside 0 to 2 counts as 0, so 5 gives 96 degrees.
  return kZenithDistances[static_cast<std::size_t>(
      twilightType >= 0 && twilightType <= 2 ? twilightType : 0)];
}

long double TwilightHours(long double latitude, long double declination,
                          long double semiDiurnalArc, int twilightType) {
  const long double phi = latitude / kDegreesPerRadian;
  const long double delta = declination / kDegreesPerRadian;
  const long double z = TwilightZenithDistance(twilightType) / kDegreesPerRadian;
  const long double x = Stored((std::cos(z) - std::sin(phi) * std::sin(delta)) /
                               (std::cos(phi) * std::cos(delta)));
  // No hour angle has such a cosine, and acos would give NaN.
  if (std::fabs(x) > 1) return 0;
  const long double hourAngle = Stored(std::acos(x) * kDegreesPerRadian);
  // An hour angle of 105 against an arc of 90 leaves 15 degrees, or 0.9973 hours.
  return Stored((hourAngle - semiDiurnalArc) / kDegreesPerHour * kSolarHoursPerSiderealHour);
}

std::string TwilightClockText(long double hours) {
  const bool eveningBefore = hours < 0;
  // A dawn at -0.5 becomes 23.5 and reads "23:30".
  if (eveningBefore) hours += kHoursPerDay;
  int hour = static_cast<int>(std::trunc(hours));
  int minute = static_cast<int>(std::lround((hours - hour) * kMinutesPerHour));
  // 6.995 hours rounds to 60 minutes past 6 and becomes "07:00".
  if (minute == kMinutesPerHour) {
    minute = 0;
    ++hour;
  }
  if (eveningBefore && hour == kHoursPerDay) hour = 0;  // rounded up to that midnight
  return calendar::TwoDigitText(hour) + ":" + calendar::TwoDigitText(minute);
}

}  // namespace reports
