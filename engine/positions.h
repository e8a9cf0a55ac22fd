// Low-precision positions of the Sun and Moon referred to 1900 January 0.5
// (JD 2415020.0): Newcomb's solar elements, nutation in longitude to 13
// terms, and the abridged lunar theory (50 terms in longitude, 45 in
// latitude, 30 and a constant in parallax). Angles are degrees; routines
// that take `degToRad` multiply each degree argument by it before a sine or
// cosine and divide arctangent results by it. Nothing is reduced to 0..360
// unless stated.
#pragma once

#include "real_type.h"

namespace ephem {

// Radians per degree, as held by the callers.
inline constexpr long double kDegToRad = 0.0174532925199L;
// Degrees per radian, used where arctangents are multiplied instead.
inline constexpr long double kRadToDeg = 57.2957795131L;

// T in Julian centuries of 36525 days from JD 2415020.0, with its square
// and cube.
struct Centuries {
  Real t, t2, t3;
};
Centuries CenturiesSince1900(Real jd);

Real MeanObliquity(Real t, Real t2, Real t3);

// Sun's mean longitude L, the Moon's node and the Sun's mean anomaly M.
struct SunElements {
  Real meanLongitude, node, meanAnomaly;
};
SunElements SunMeanElements(Real t, Real t2, Real t3);

struct SolarArgs {
  Real t, t2, t3;
  Real meanLongitude;  // L
  Real node;           // Omega
  Real meanAnomaly;    // M
  Real obliquity;      // epsilon0, the mean obliquity
};
SolarArgs SolarArguments(Real jd);

// Greenwich mean sidereal time at 0h UT, hours; in (-24, 0] for dates
// before the end of 1899.
Real SiderealTimeAt0h(Real t, Real t2);

// Nutation in longitude, seconds of arc.
Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m, Real degToRad);

// Apparent sidereal time in degrees from a sidereal time `theta` in hours.
Real ApparentSidereal(Real theta, Real t, Real t2, Real l, Real omega, Real m, Real eps0,
                      Real degToRad);

// The Sun's true longitude, reduced by whole turns toward zero.
Real SunTrueLongitude(Real t, Real t2, Real m, Real l, Real degToRad);
Real SunApparentLongitude(Real trueLongitude, Real omega, Real degToRad);
Real SunApparentLongitudeFromSine(Real trueLongitude, Ext sinOmega);

struct Equatorial {
  Real rightAscension, declination;
};
Equatorial SunEquatorial(Real t, Real t2, Real l, Real omega, Real eps0, Real m,
                         Real degToRad);

struct MoonPlace {
  Real longitude, latitude, parallax;
};
// The Moon's ecliptic longitude (0..360) and latitude, and when
// `withParallax` its equatorial horizontal parallax; otherwise
// `place.parallax` is left as it was.
void MoonEcliptic(Real degToRad, Real t, Real t2, Real t3, Real m, bool withParallax,
                  MoonPlace& place);

// Places an arctangent `angle` (of tangent t = y / x) in 0..360 by the
// signs of t and the numerator y.
void QuadrantAdjust(Real tangent, Real numerator, Real& angle);

// Ecliptic to equatorial with the fixed obliquity 23.4392911 degrees.
Equatorial EclipticToEquatorial(Real longitude, Real latitude, Real degToRad);

// Azimuth from north through east (0..360) of a body at hour angle h
// (positive west) and altitude `altitude` seen from latitude phi.
Real AzimuthOf(Real phi, Real declination, Real hourAngle, Real altitude, Real degToRad);
// The same from the sines and cosines the caller already holds.
Real AzimuthFromSines(const SinCosPair& phi, const SinCosPair& declination, Ext sinHourAngle,
                      Ext sinAltitude, Real degToRad);

// Arctangent in degrees of n / d, with 90 degrees (signed) for a zero d.
inline Ext ArcTanDegrees(Ext n, Ext d, Real degToRad) { return ArcTan(Quotient(n, d)) / degToRad; }

// Declination-style arcsine in degrees: arctan(s / sqrt(1 - s*s)).
inline Ext ArcSinDegrees(Real s, Real degToRad) {
  return ArcTanDegrees(s, Sqrt(1 - s * s), degToRad);
}

}  // namespace ephem
