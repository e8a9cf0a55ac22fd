#include "ephemeris_time.h"

#include "calendar_conversions.h"
#include "positions.h"

namespace ephem {

namespace {

constexpr int32_t kMinutesPerDay = 1440;
constexpr long double kHalfMinuteDays = 0.5L / kMinutesPerDay;
constexpr int32_t kFirstTableYear = 1753;
constexpr int32_t kLastTableYear = 2025;

// Delta T in seconds for 1753..2025, indexed by year - 1753. From 1995 on
// the values are the measured ones at the start of each year (TT - UT1,
// from the IERS Earth-orientation series as published by the US Naval
// Observatory), in place of the predictions once made for 1995..2000.
constexpr long double kDeltaTTable[] = {
    14, 14, 14, 14, 14, 15, 15,                                                 // 1753-1759
    15, 15, 15, 15, 15, 16, 16, 16, 16, 16,                                     // 1760
    16, 16, 16, 16, 16, 17, 17, 17, 17, 17,                                     // 1770
    17, 17, 17, 17, 17, 17, 17, 17, 17, 17,                                     // 1780
    17, 17, 16, 16, 16, 16, 15, 15, 14, 14,                                     // 1790
    13.7L, 13.4L, 13.1L, 12.9L, 12.7L, 12.6L, 12.5L, 12.5L, 12.5L, 12.5L,       // 1800
    12.5L, 12.5L, 12.5L, 12.5L, 12.5L, 12.5L, 12.5L, 12.4L, 12.3L, 12.2L,       // 1810
    12, 11.7L, 11.4L, 11.1L, 10.6L, 10.2L, 9.6L, 9.1L, 8.6L, 8,                 // 1820
    7.5L, 7, 6.6L, 6.3L, 6, 5.8L, 5.7L, 5.6L, 5.6L, 5.6L,                       // 1830
    5.7L, 5.8L, 5.9L, 6.1L, 6.2L, 6.3L, 6.5L, 6.6L, 6.8L, 6.9L,                 // 1840
    7.1L, 7.2L, 7.3L, 7.4L, 7.5L, 7.6L, 7.7L, 7.7L, 7.8L, 7.8L,                 // 1850
    7.88L, 7.82L, 7.54L, 6.97L, 6.4L, 6.02L, 5.41L, 4.1L, 2.92L, 1.82L,         // 1860
    1.61L, 0.1L, -1.02L, -1.28L, -2.69L, -3.24L, -3.64L, -4.54L, -4.71L, -5.11L,  // 1870
    -5.4L, -5.42L, -5.2L, -5.46L, -5.46L, -5.79L, -5.63L, -5.64L, -5.8L, -5.66L,  // 1880
    -5.87L, -6.01L, -6.19L, -6.64L, -6.44L, -6.47L, -6.09L, -5.76L, -4.66L, -3.74L,  // 1890
    -2.72L, -1.54L, -0.02L, 1.24L, 2.64L, 3.86L, 5.37L, 6.14L, 7.75L, 9.13L,    // 1900
    10.46L, 11.53L, 13.36L, 14.65L, 16.01L, 17.2L, 18.24L, 19.06L, 20.25L, 20.95L,  // 1910
    21.16L, 22.25L, 22.41L, 23.03L, 23.49L, 23.62L, 23.86L, 24.49L, 24.34L, 24.08L,  // 1920
    24.02L, 24, 23.87L, 23.95L, 23.86L, 23.93L, 23.73L, 23.92L, 23.96L, 24.02L,  // 1930
    24.33L, 24.83L, 25.3L, 25.7L, 26.24L, 26.77L, 27.28L, 27.78L, 28.25L, 28.71L,  // 1940
    29.15L, 29.57L, 29.97L, 30.36L, 30.72L, 31.07L, 31.35L, 31.68L, 32.18L, 32.68L,  // 1950
    33.15L, 33.59L, 34, 34.47L, 35.03L, 35.73L, 36.54L, 37.43L, 38.29L, 39.2L,  // 1960
    40.18L, 41.17L, 42.23L, 43.37L, 44.49L, 45.48L, 46.46L, 47.52L, 48.53L, 49.59L,  // 1970
    50.54L, 51.38L, 52.17L, 52.96L, 53.79L, 54.34L, 54.87L, 55.32L, 55.82L, 56.3L,  // 1980
    56.86L, 57.57L, 58.31L, 59.12L, 60, 60.79L, 61.63L, 62.30L, 62.97L, 63.47L,  // 1990
    63.83L, 64.1L, 64.3L, 64.5L, 64.6L, 64.7L, 64.8L, 65.2L, 65.5L, 65.8L,        // 2000
    66.1L, 66.3L, 66.6L, 66.9L, 67.3L, 67.6L, 68.1L, 68.6L, 69.0L, 69.2L,       // 2010
    69.4L, 69.4L, 69.3L, 69.2L, 69.2L, 69.1L};                                  // 2020
static_assert(sizeof kDeltaTTable / sizeof kDeltaTTable[0] == kLastTableYear - kFirstTableYear + 1);

// One row per event: base day and the coefficients of the year polynomial.
struct SeasonCoefficients {
  int32_t base;
  long double a, b, c, d;
};
constexpr SeasonCoefficients kSeasons[4] = {
    {1721139, 0.2855L, 0.2421376L, 0.067919L, -0.0027879L},   // March equinox
    {1721233, 0.2486L, 0.2417284L, -0.053018L, 0.009332L},    // June solstice
    {1721325, 0.6978L, 0.2425055L, -0.126689L, 0.0019401L},   // September equinox
    {1721414, 0.392L, 0.2428898L, -0.010965L, -0.0084885L}};  // December solstice

// The periodic terms that take the mean instant of an equinox or solstice
// to the true one (Meeus, Astronomical Algorithms, chapter 27): amplitude A
// (in units of 0.00001 day), phase B and rate C (degrees, per Julian
// century from J2000.0) of each term A cos(B + C T).
struct PeriodicTerm {
  Constant a, b, c;
};
constexpr PeriodicTerm Term(long double a, long double b, long double c) {
  return {MakeConstant(a), MakeConstant(b), MakeConstant(c)};
}
constexpr PeriodicTerm kSeasonTerms[24] = {
    Term(485, 324.96L, 1934.136L),   Term(203, 337.23L, 32964.467L), Term(199, 342.08L, 20.186L),
    Term(182, 27.85L, 445267.112L),  Term(156, 73.14L, 45036.886L),  Term(136, 171.52L, 22518.443L),
    Term(77, 222.54L, 65928.934L),   Term(74, 296.72L, 3034.906L),   Term(70, 243.58L, 9037.513L),
    Term(58, 119.81L, 33718.147L),   Term(52, 297.17L, 150.678L),    Term(50, 21.02L, 2281.226L),
    Term(45, 247.54L, 29929.562L),   Term(44, 325.15L, 31555.956L),  Term(29, 60.93L, 4443.417L),
    Term(18, 155.12L, 67555.328L),   Term(17, 288.79L, 4562.452L),   Term(16, 198.04L, 62894.029L),
    Term(14, 199.76L, 31436.921L),   Term(12, 95.39L, 14577.848L),   Term(12, 287.11L, 31931.756L),
    Term(12, 320.81L, 34777.259L),   Term(9, 227.73L, 1222.114L),    Term(8, 15.45L, 16859.074L)};

// Days from the mean to the true instant, for the mean instant `jde0`:
// 0.00001 S / dLambda, where S sums the periodic terms and dLambda = 1 +
// 0.0334 cos W + 0.0007 cos 2W, W = 35999.373 T - 2.47 degrees, corrects
// for the Sun's varying speed along the ecliptic.
Real SeasonPeriodicCorrection(Real jde0) {
  const Real degToRad = kDegToRad;
  const Real t = (jde0 - 2451545.0L) / 36525;
  const Real w = 35999.373L * t - 2.47L;
  const Real dLambda = 1 + 0.0334L * Cos(w * degToRad) + 0.0007L * Cos(2 * w * degToRad);
  Real sum = 0;
  for (const PeriodicTerm& term : kSeasonTerms)
    sum = sum + term.a * Cos((term.b + term.c * t) * degToRad);
  return 0.00001L * sum / dLambda;
}

// Days of dynamical-time shift per minute of Delta T.
constexpr long double kDaysPerMinute = 0.00069L;

// After the table: the long-term parabola of Morrison and Stephenson
// (2004), Delta T = -20 + 32 u^2 seconds with u = (year - 1820) / 100, from
// 2150 on; from 2025 to 2150 a cubic (Hermite) bridge that starts at the
// 2025 value with the flat trend of the last years' measurements and meets
// the parabola in 2150 with its value and its slope.
constexpr int32_t kParabolaYear = 2150;

Real LongTermParabola(int32_t year) {
  const Real u = Real(year - 1820) / 100;
  return 32 * u * u - 20;
}

Real BridgeToParabola(int32_t year) {
  const Real span = Real(kParabolaYear - kLastTableYear);
  const Real x = Real(year - kLastTableYear) / span;
  const Real x2 = x * x;
  const Real x3 = x2 * x;
  const Real start = kDeltaTTable[kLastTableYear - kFirstTableYear];
  const Real end = LongTermParabola(kParabolaYear);
  // The parabola's slope in seconds per year, times the span.
  const Real endSlope = Real(64 * (kParabolaYear - 1820)) / 10000 * span;
  return (2 * x3 - 3 * x2 + 1) * start + (3 * x2 - 2 * x3) * end + (x3 - x2) * endSlope;
}

}  // namespace

Real EphemerisTime(int32_t year) {
  if (year >= kParabolaYear) return LongTermParabola(year);
  if (year > kLastTableYear) return BridgeToParabola(year);
  if (year < kFirstTableYear) year = kFirstTableYear;
  // The table is an array of 6-byte reals: each entry is rounded on store.
  return Real(kDeltaTTable[year - kFirstTableYear]);
}

SeasonInstant FirstEquinox(Real zone, int32_t year, int32_t event, int jan1Weekday,
                           int country, bool disableDst) {
  const SeasonCoefficients& k = kSeasons[event & 3];
  const Real y = Real(year) / 1000;
  const Real y2 = y * y;
  const Real y3 = y2 * y;
  Real jd = Real(year * 365);
  jd = jd + Real(k.base);
  const Real f = (k.b * Real(year) + k.a) + k.c * y2 + k.d * y3;
  // The integer and fractional parts are added separately.
  jd = jd + (f - Real(Trunc(f)));
  jd = jd + Real(Trunc(f));
  jd = jd + SeasonPeriodicCorrection(jd);
  const Real deltaT = EphemerisTime(year);
  jd = jd - (deltaT / 60) * kDaysPerMinute;
  // The universal time to the nearest minute (half a minute on, then cut),
  // and the zone added to it in whole minutes: an instant at the half
  // minute rounds the same way whatever the zone.
  const CalendarDay ut = JulToGreg(jd + kHalfMinuteDays);
  const ClockTime utClock = DayFractionToClock(Real(0), ut.fraction);
  int32_t minutes = utClock.hours * 60 + utClock.minutes + Round(zone * 60);
  int32_t days = 0;
  for (; minutes < 0; minutes += kMinutesPerDay) --days;
  for (; minutes >= kMinutesPerDay; minutes -= kMinutesPerDay) ++days;
  // A quarter of a day into the UT date, moved by the zone's whole days.
  const CalendarDay date =
      days == 0 ? ut : JulToGreg(jd + kHalfMinuteDays - ut.fraction + Real(days) + 0.25L);
  SeasonInstant result{date.day, date.month, date.year, static_cast<int16_t>(minutes / 60),
                       static_cast<int16_t>(minutes % 60)};
  LocalTime(year, country, jan1Weekday, disableDst, result.day, result.month, result.hour);
  result.year = static_cast<int16_t>(AdvanceYearIfRolled(result.year, date.month, result.month));
  return result;
}

}  // namespace ephem
