#include "astro_extras.h"

#include "calendar_conversions.h"
#include "ephemeris_time.h"
#include "positions.h"

namespace ephem {

// The Moon's phase angle is turned from radians into degrees with pi to
// eight decimals, as its formula was fitted with.
constexpr long double kDegreesPerHalfTurn = 180;
constexpr long double kPhaseAnglePi = 3.14159265L;

namespace {

constexpr long double kKilometresPerAu = 149600000;
constexpr long double kEarthRadiusKm = 6378.137L;
constexpr long double kMilesPerKilometre = 0.6214L;

// Zenith distance of the Sun at the start or end of each twilight.
int TwilightZenith(int twilightType) {
  // 90 degrees plus a depth of 6, 12 or 18 degrees below the horizon; a type other than 1 or 2
  // counts as civil.
  switch (twilightType) {
    case 1:
      return 102;
    case 2:
      return 108;
    default:
      return 96;
  }
}

// Built by count because a "\0" literal would give an empty string; this one has length 1, and
// appending it puts the NUL inside the text's length.
const std::string kNoTwilightText(1, '\0');

}  // namespace

AstroExtrasResult AstroExtras(int riseSetStatus, int distanceUnit, int twilightType,
                              Real julianDay, Real latitude, Real dayDeclination,
                              Real semiDiurnalArc) {
  const Real degToRad = kDegToRad;
  const SolarArgs s = SolarArguments(julianDay);
  AstroExtrasResult r;

  const Real au = 1.00014L - 0.01671L * Cos(s.meanAnomaly * degToRad) -
                  0.00014L * Cos(2 * s.meanAnomaly * degToRad);
  const Real km = au * kKilometresPerAu;
  r.wroteSunDistance = true;
  switch (distanceUnit) {
    case 0: r.sunDistance = km * kMilesPerKilometre; break;
    case 1: r.sunDistance = km; break;
    case 2: r.sunDistance = km / kEarthRadiusKm; break;
    case 3: r.sunDistance = au; break;
    default: r.wroteSunDistance = false;
  }

  const Real e = 0.01675104L - 0.0000418L * s.t - 0.000000126L * s.t2;
  const Real tanHalfEps = Sin(s.obliquity / 2 * degToRad) / Cos(s.obliquity / 2 * degToRad);
  const Real y = tanHalfEps * tanHalfEps;
  const Real l = s.meanLongitude, m = s.meanAnomaly;
  const Real eot = y * Sin(2 * l * degToRad) - 2 * e * Sin(m * degToRad) +
                   4 * e * y * Sin(m * degToRad) * Cos(2 * l * degToRad) -
                   0.5L * y * y * Sin(4 * l * degToRad) - 1.25L * e * e * Sin(2 * m * degToRad);
  r.equationOfTime = eot * kRadToDeg / 15;

  r.twilightText = kNoTwilightText;
  // Without a sunrise and a sunset (status 1) the twilight, where the Sun
  // comes near enough to the horizon for one, is centred on the transit:
  // its arc from the horizon is 0. A Sun above the horizon all day never
  // goes down to the twilight's depression, so it has none (|c| > 1 below).
  if (riseSetStatus == 1) semiDiurnalArc = 0;
  const Real phi = latitude, dec = dayDeclination;
  const Real c = Quotient(Cos(Real(TwilightZenith(twilightType)) * degToRad) -
                              Sin(phi * degToRad) * Sin(dec * degToRad),
                          Cos(phi * degToRad) * Cos(dec * degToRad));
  if (Abs(c) > 1) {  // twilight lasts all night
    r.twilightDuration = 0;
    return r;
  }
  Real h = ArcTan(Quotient(Sqrt(1 - c * c), c)) * kRadToDeg;
  if (h < 0) h = h + 180;
  r.twilightDuration = (h - semiDiurnalArc) / 15 * 0.9973L;
  int32_t hours = Trunc(r.twilightDuration);
  int32_t minutes = Round((r.twilightDuration - Real(hours)) * 60);
  if (minutes == 60) {
    minutes = 0;
    ++hours;
  }
  r.twilightText = "(" + std::to_string(hours) + "h " + std::to_string(minutes) + "m)" +
                   kNoTwilightText;
  return r;
}

// The parallax is the angle the Earth's radius fills as seen from the Moon, so the distance is
// that radius over its sine: 0.95 degrees gives about 60.3 Earth radii. An unknown unit leaves
// `distance` untouched.
bool MoonDistance(int distanceUnit, Real moonParallax, Real& distance) {
  const Real degToRad = kDegToRad;
  const Real sinParallax = Sin(moonParallax * degToRad);
  const Real km = Quotient(kEarthRadiusKm, sinParallax);
  switch (distanceUnit) {
    case 0: distance = km * kMilesPerKilometre; return true;
    case 1: distance = km; return true;
    case 2: distance = Quotient(1, sinParallax); return true;
    case 3: distance = km / kKilometresPerAu; return true;
    default: return false;
  }
}

SkyNow NowTimes(Real julianDay, Real latitude, Real longitude, Real zone, bool dstInEffect) {
  const Real degToRad = kDegToRad;
  // The local clock instant in universal time, and in dynamical time for
  // the places of the Sun and the Moon.
  const Real clockOffset = dstInEffect ? Real(zone + 1) : zone;
  const Real ut = julianDay - clockOffset / 24;
  const Real deltaT = EphemerisTime(JulToGreg(ut).year);
  const SolarArgs s = SolarArguments(ut + deltaT / 86400);
  SkyNow r;
  // Greenwich sidereal time: at 0h UT of the UT date, plus the sidereal
  // rate times the hours of UT since then.
  const Real midnight = Real(Trunc(ut - 0.5L)) + 0.5L;
  const Centuries atMidnight = CenturiesSince1900(midnight);
  const Real theta = SiderealTimeAt0h(atMidnight.t, atMidnight.t2);
  Real sidereal = theta + 1.002737908L * ((ut - midnight) * 24);
  if (sidereal < 0) {
    sidereal = sidereal + 24;
  } else if (sidereal >= 24) {
    sidereal = sidereal - 24;
  }
  const Real apparent = ApparentSidereal(sidereal, s.t, s.t2, s.meanLongitude, s.node,
                                         s.meanAnomaly, s.obliquity, degToRad);

  MoonPlace moon{Real(0), Real(0), Real(0)};
  MoonEcliptic(degToRad, s.t, s.t2, s.t3, s.meanAnomaly, false, moon);
  const Equatorial moonEq = EclipticToEquatorial(moon.longitude, moon.latitude, degToRad);
  r.moonRightAscension = moonEq.rightAscension;
  r.moonDeclination = moonEq.declination;
  const Equatorial sunEq = SunEquatorial(s.t, s.t2, s.meanLongitude, s.node, s.obliquity,
                                         s.meanAnomaly, degToRad);
  r.sunRightAscension = sunEq.rightAscension;
  r.sunDeclination = sunEq.declination;

  // Hour angles west of the meridian: local sidereal time (Greenwich less
  // the west longitude) less the right ascension.
  const Real sunHourAngle = apparent - longitude - r.sunRightAscension;
  const Real moonHourAngle = apparent - longitude - r.moonRightAscension;
  const SinCosPair phiTrig = SinCos(latitude * degToRad);
  auto horizontal = [&](Real dec, Real hourAngle, Real& altitude, Real& azimuth) {
    const SinCosPair decTrig = SinCos(dec * degToRad);
    const SinCosPair hourTrig = SinCos(hourAngle * degToRad);
    const Real sinAlt = phiTrig.sin * decTrig.sin + phiTrig.cos * decTrig.cos * hourTrig.cos;
    altitude = ArcSinDegrees(sinAlt, degToRad);
    azimuth = AzimuthFromSines(phiTrig, decTrig, hourTrig.sin, sinAlt, degToRad);
  };
  horizontal(r.sunDeclination, sunHourAngle, r.sunAltitude, r.sunAzimuth);
  horizontal(r.moonDeclination, moonHourAngle, r.moonAltitude, r.moonAzimuth);

  const Real moonAnomaly = 296.1046L + 477198.8491L * s.t + 0.009192L * s.t2;
  const Real sunLongitude = SunTrueLongitude(s.t, s.t2, s.meanAnomaly, s.meanLongitude, degToRad);
  const Real k = Cos((moon.longitude - sunLongitude) * degToRad) * Cos(moon.latitude * degToRad);
  Real psi = ArcTan(Quotient(Sqrt(1 - k * k), k)) * kDegreesPerHalfTurn / kPhaseAnglePi;
  if (psi < 0) psi = psi + 180;
  const Real i = 180 - psi -
                 0.1468L * (1 - 0.0549L * Sin(moonAnomaly * degToRad)) /
                     (1 - 0.0167L * Sin(s.meanAnomaly * degToRad)) * Sin(psi * degToRad);
  r.illuminatedPercent = (1 + Cos(i * degToRad)) / 2 * 100;
  return r;
}

}  // namespace ephem
