/*
 * Measures the separation of two places by the haversine formula; only differences of longitude
 * enter, so west-positive values work as well as east-positive ones.
 */
#include "location/central_angle.h"

#include <cmath>
#include <numbers>

namespace location {

long double CentralAngle(Coordinates a, Coordinates b) {
  constexpr long double kRadiansPerDegree = std::numbers::pi_v<long double> / 180;
  const long double latitudeA = a.latitude * kRadiansPerDegree;
  const long double latitudeB = b.latitude * kRadiansPerDegree;
  const long double across = std::sin((latitudeB - latitudeA) / 2);
  const long double along = std::sin((b.longitude - a.longitude) * kRadiansPerDegree / 2);
  const long double h =
      across * across + std::cos(latitudeA) * std::cos(latitudeB) * along * along;
  // Rounding can lift h just above 1 for opposite points, where asin would give NaN. On the
  // equator 90° apart, h is 0.5 and the result pi/2.
  return 2 * std::asin(std::sqrt(std::fmin(1.0L, h)));
}

}  // namespace location
