// The parallactic angle from altitude and azimuth, against its form in the
// hour angle: tan q = sin H / (tan(latitude) cos(declination) -
// sin(declination) cos H).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "infowindows/parallactic_angle.h"

namespace infowindows {
namespace {

constexpr double kRad = std::numbers::pi / 180;

TEST(ParallacticAngle, OnTheMeridian) {
  struct Case { double latitude, declination, altitude, azimuth, angle; };
  const Case cases[] = {
      {51.5, 10, 48.5, 180, 0},     // due south of a northern observer: north is up
      {-41.3, 10, 38.7, 0, 180},    // due north of a southern one: north is down
      {20, 40, 70, 0, 180},         // north of the zenith in the tropics
      {-33.9, -60, 63.9, 180, 0},   // south of a southern zenith
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(std::fabs(static_cast<double>(
                    ParallacticAngle(c.latitude, c.declination, c.altitude, c.azimuth))),
                c.angle, 1e-9)
        << c.latitude << " " << c.declination;
  }
}

TEST(ParallacticAngle, AgreesWithTheHourAngleForm) {
  for (double latitude : {-65.0, -41.3, -5.0, 12.0, 51.5, 69.7}) {
    for (double declination : {-28.0, -10.0, 0.0, 18.0, 28.0}) {
      for (double hourAngle = -170; hourAngle <= 170; hourAngle += 20) {
        const double phi = latitude * kRad, delta = declination * kRad, h = hourAngle * kRad;
        const double sinAltitude =
            std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(h);
        const double altitude = std::asin(sinAltitude);
        // Azimuth from north through east.
        const double azimuth = std::atan2(-std::cos(delta) * std::sin(h),
                                          std::sin(delta) * std::cos(phi) -
                                              std::cos(delta) * std::sin(phi) * std::cos(h));
        const double expected =
            std::atan2(std::sin(h), std::tan(phi) * std::cos(delta) - std::sin(delta) * std::cos(h));
        const double angle = static_cast<double>(
            ParallacticAngle(latitude, declination, altitude / kRad, azimuth / kRad));
        EXPECT_NEAR(angle, expected / kRad, 1e-6)
            << latitude << " " << declination << " " << hourAngle;
      }
    }
  }
}

}  // namespace
}  // namespace infowindows
