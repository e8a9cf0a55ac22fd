/*
 * Gives two figures for showing the Moon's phase by closed formulas. The lit fraction needs only a
 * Julian Day, while the limb angle starts from positions the caller already has; neither function
 * calls the other or keeps state.
 */
#include "moon_illumination.h"

#include "positions.h"

namespace ephem {

Real CalcMoonsFraction(Real jd) {
  const Real degToRad = kDegToRad;
  const Real t = (jd - 2415020) / 36525;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real m = 358.47583L + 35999.04975L * t - 0.000150L * t2 - 0.0000033L * t3;
  const Real mm = 296.104608L + 477198.8491L * t + 0.009192L * t2 + 0.0000144L * t3;
  const Real d = 350.737486L + 445267.1142L * t - 0.001436L * t2 + 0.0000019L * t3;
  auto s = [&](Ext degrees) { return Sin(degrees * degToRad); };
  // The angle is 180 less d and some periodic corrections. With d = 0 it is near 180 and the
  // fraction near 0; with d = 180 it is near 0 and the fraction near 1.
  const Real i = 180 - d - 6.289L * s(mm) + 2.100L * s(m) - 1.274L * s(2 * d - mm) -
                 0.658L * s(2 * d) - 0.214L * s(2 * mm) - 0.112L * s(d);
  return (1 + Cos(i * degToRad)) / 2;
}

Real MoonsAngle(Real sunRa, Real sunDec, Real moonRa, Real moonDec) {
  const Real degToRad = kDegToRad;
  const Real sinSunRa = Sin(sunRa * degToRad), cosSunRa = Cos(sunRa * degToRad);
  const Real sinMoonRa = Sin(moonRa * degToRad), cosMoonRa = Cos(moonRa * degToRad);
  const Real sinSunDec = Sin(sunDec * degToRad), cosSunDec = Cos(sunDec * degToRad);
  const Real sinMoonDec = Sin(moonDec * degToRad), cosMoonDec = Cos(moonDec * degToRad);
  // sin and cos of (sunRa - moonRa) by the addition formulas.
  const Real sinDiff = sinSunRa * cosMoonRa - cosSunRa * sinMoonRa;
  const Real cosDiff = cosSunRa * cosMoonRa + sinSunRa * sinMoonRa;
  const Real numerator = cosSunDec * sinDiff;
  const Real denominator = sinSunDec * cosMoonDec - cosSunDec * sinMoonDec * cosDiff;
  const Real t = Quotient(numerator, denominator);
  Real angle = ArcTan(t) / degToRad;
  // The quotient loses the separate signs, so the numerator's sign picks the half circle: 1 over
  // -1 gives -45, moved to 135.
  QuadrantAdjust(t, numerator, angle);
  return angle;
}

}  // namespace ephem
