#include "infowindows/parallactic_angle.h"

#include <cmath>
#include <numbers>

namespace infowindows {

namespace {
constexpr long double kDegreesPerRadian = 180 / std::numbers::pi_v<long double>;
}  // namespace

// In the triangle of the pole, the zenith and the body, with the sides
// times cos(declination) cos(altitude) (both positive):
// sin q = -sin A cos(latitude) cos(altitude) and
// cos q = sin(latitude) - sin(declination) sin(altitude).
long double ParallacticAngle(long double latitude, long double declination,
                             long double altitude, long double azimuth) {
  const long double phi = latitude / kDegreesPerRadian;
  const long double delta = declination / kDegreesPerRadian;
  const long double h = altitude / kDegreesPerRadian;
  const long double a = azimuth / kDegreesPerRadian;
  return std::atan2(-std::sin(a) * std::cos(phi) * std::cos(h),
                    std::sin(phi) - std::sin(delta) * std::sin(h)) *
         kDegreesPerRadian;
}

}  // namespace infowindows
