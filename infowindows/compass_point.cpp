#include "infowindows/compass_point.h"

namespace infowindows {

namespace {

constexpr long double kSectorDegrees = 22.5L;
constexpr long double kFirstBound = 11.25L;  // lower bound of "NNE"
constexpr const char* kPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                   "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
constexpr int kPointCount = 16;

}  // namespace

std::string CompassPointText(long double azimuth) {
  // The bounds are multiples of 0.25 and so exact; comparing against them
  // keeps every bound in the sector above it.
  int point = 0;
  for (int i = 1; i < kPointCount; ++i)
    if (azimuth >= kFirstBound + (i - 1) * kSectorDegrees &&
        azimuth < kFirstBound + i * kSectorDegrees)
      point = i;
  return std::string("(") + kPoints[point] + ")";
}

}  // namespace infowindows
