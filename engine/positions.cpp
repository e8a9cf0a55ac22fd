#include "positions.h"

namespace ephem {

Centuries CenturiesSince1900(Real jd) {
  Centuries c;
  c.t = (jd - 2415020.0L) / 36525;
  c.t2 = c.t * c.t;
  c.t3 = c.t * c.t2;
  return c;
}

Real MeanObliquity(Real t, Real t2, Real t3) {
  return 23.452294L - 0.0130125L * t - 0.00000164L * t2 + 0.000000503L * t3;
}

SunElements SunMeanElements(Real t, Real t2, Real t3) {
  SunElements e;
  e.meanLongitude = 279.6967L + 36000.76892L * t + 0.0003025L * t2;
  e.node = 259.1833L - 1934.142L * t + 0.002078L * t2;
  e.meanAnomaly = 358.4758L + 35999.0498L * t - 0.00015L * t2 - 0.0000033L * t3;
  return e;
}

SolarArgs SolarArguments(Real jd) {
  const Centuries c = CenturiesSince1900(jd);
  const Real eps0 = MeanObliquity(c.t, c.t2, c.t3);
  const SunElements e = SunMeanElements(c.t, c.t2, c.t3);
  return {c.t, c.t2, c.t3, e.meanLongitude, e.node, e.meanAnomaly, eps0};
}

Real SiderealTimeAt0h(Real t, Real t2) {
  Real r = 0.0021359L * t + 0.276919398L + 0.000001075L * t2;
  r = 100 * t + r;  // 100.0021359 T, applied as 100 plus 0.0021359
  return 24 * (r - Real(Trunc(r)));
}

Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m, Real degToRad) {
  // The Moon's mean longitude and anomaly, to two terms.
  const Real lm = 270.4342L + 481267.8831L * t - 0.001133L * t2;
  const Real mm = 296.1046L + 477198.8491L * t + 0.009192L * t2;
  auto s = [&](Ext degrees) { return Sin(degrees * degToRad); };
  return -(17.2327L + 0.01737L * t) * s(omega)
         - (1.2729L + 0.00013L * t) * s(2 * l)
         + 0.2088L * s(2 * omega)
         - 0.2037L * s(2 * lm)
         + (0.1261L - 0.00031L * t) * s(m)
         + 0.0675L * s(mm)
         - (0.0497L - 0.00012L * t) * s(2 * l + m)
         - 0.0342L * s(2 * lm - omega)
         - 0.0261L * s(2 * lm + mm)
         + 0.0214L * s(2 * l - m)
         - 0.0149L * s(2 * l - 2 * lm + mm)
         + 0.0124L * s(2 * l - omega)
         + 0.0114L * s(2 * lm - mm);
}

Real ApparentSidereal(Real theta, Real t, Real t2, Real l, Real omega, Real m, Real eps0,
                      Real degToRad) {
  const Real deltaPsi = NutationInLongitude(t, t2, l, omega, m, degToRad);
  const Real q = deltaPsi * Cos(eps0 * degToRad) / 15;
  // 0.000277777 as the constant stands, not 1/3600.
  return 15 * (theta + q * 0.000277777L);
}

Real SunTrueLongitude(Real t, Real t2, Real m, Real l, Real degToRad) {
  const Real c = (1.91946L - 0.004789L * t - 0.000014L * t2) * Sin(m * degToRad)
                 + (0.020094L - 0.0001L * t) * Sin(2 * m * degToRad)
                 + 0.000293L * Sin(3 * m * degToRad);
  Real sun = l + c;
  const int32_t turns = Trunc(sun / 360);
  sun = sun - Real(360 * turns);  // a negative longitude stays negative
  return sun;
}

Real SunApparentLongitude(Real trueLongitude, Real omega, Real degToRad) {
  return trueLongitude - 0.00569L - 0.00479L * Sin(omega * degToRad);
}

Equatorial SunEquatorial(Real t, Real t2, Real l, Real omega, Real eps0, Real m,
                         Real degToRad) {
  const Real sun = SunTrueLongitude(t, t2, m, l, degToRad);
  const Real lambda = SunApparentLongitude(sun, omega, degToRad);
  const Real eps = eps0 + 0.00256L * Cos(omega * degToRad);
  const Ext sinLambda = Sin(lambda * degToRad);
  Real alpha = ArcTan(Quotient(Cos(eps * degToRad) * sinLambda, Cos(lambda * degToRad))) *
               kRadToDeg;
  const Real s = Sin(eps * degToRad) * sinLambda;
  const Real delta = ArcTan(Quotient(s, Sqrt(1 - s * s))) * kRadToDeg;
  while (Abs(alpha - lambda) > 90) {
    if (lambda >= 0) {
      alpha = alpha + 180;
    } else {
      alpha = alpha - 180;
    }
  }
  return {alpha, delta};
}

namespace {

// One term of the lunar series: coefficient, the multiples of D, M, M' and
// F in its argument, and the power of the eccentricity factor E.
struct LunarTerm {
  long double coefficient;
  int8_t d, m, mm, f, e;
};

constexpr LunarTerm kLongitudeTerms[50] = {
    {6.288750L, 0, 0, 1, 0, 0},   {1.274018L, 2, 0, -1, 0, 0},  {0.658309L, 2, 0, 0, 0, 0},
    {0.213616L, 0, 0, 2, 0, 0},   {-0.185596L, 0, 1, 0, 0, 1},  {-0.114336L, 0, 0, 0, 2, 0},
    {0.058793L, 2, 0, -2, 0, 0},  {0.057212L, 2, -1, -1, 0, 1}, {0.053320L, 2, 0, 1, 0, 0},
    {0.045874L, 2, -1, 0, 0, 1},  {-0.041024L, 0, 1, -1, 0, 1}, {-0.034718L, 1, 0, 0, 0, 0},
    {-0.030465L, 0, 1, 1, 0, 1},  {0.015326L, 2, 0, 0, -2, 0},  {-0.012528L, 0, 0, 1, 2, 0},
    {0.010980L, 0, 0, 1, -2, 0},  {0.010674L, 4, 0, -1, 0, 0},  {0.010034L, 0, 0, 3, 0, 0},
    {0.008548L, 4, 0, -2, 0, 0},  {-0.007910L, 2, 1, -1, 0, 1}, {-0.006783L, 2, 1, 0, 0, 1},
    {-0.005162L, 1, 0, -1, 0, 0}, {0.005000L, 1, 1, 0, 0, 1},   {0.004049L, 2, -1, 1, 0, 1},
    {0.003996L, 2, 0, 2, 0, 0},   {0.003862L, 4, 0, 0, 0, 0},   {0.003665L, 2, 0, -3, 0, 0},
    {-0.002695L, 0, 1, -2, 0, 1}, {-0.002602L, 2, 0, -1, 2, 0}, {0.002396L, 2, -1, -2, 0, 1},
    {-0.002349L, 1, 0, 1, 0, 0},  {0.002249L, 2, -2, 0, 0, 2},  {-0.002125L, 0, 1, 2, 0, 1},
    {-0.002079L, 0, 2, 0, 0, 2},  {0.002059L, 2, -2, -1, 0, 2}, {-0.001773L, 2, 0, 1, -2, 0},
    {-0.001595L, 2, 0, 0, 2, 0},  {0.001220L, 4, -1, -1, 0, 1}, {-0.001110L, 0, 0, 2, 2, 0},
    {-0.000892L, 3, 0, -1, 0, 0}, {-0.000811L, 2, 1, 1, 0, 1},  {0.000761L, 4, -1, -2, 0, 1},
    {-0.000717L, 0, 2, -1, 0, 2}, {-0.000704L, 2, 2, -1, 0, 2}, {0.000693L, 2, 1, -2, 0, 1},
    {0.000598L, 2, -1, 0, -2, 1}, {0.000550L, 4, 0, 1, 0, 0},   {0.000538L, 0, 0, 4, 0, 0},
    {0.000521L, 4, -1, 0, 0, 1},  {-0.000486L, 1, 0, -2, 0, 0}};

constexpr LunarTerm kLatitudeTerms[45] = {
    {5.128189L, 0, 0, 0, 1, 0},   {0.280606L, 0, 0, 1, 1, 0},   {0.277693L, 0, 0, 1, -1, 0},
    {0.173238L, 2, 0, 0, -1, 0},  {0.055413L, 2, 0, -1, 1, 0},  {0.046272L, 2, 0, -1, -1, 0},
    {0.032573L, 2, 0, 0, 1, 0},   {0.017198L, 0, 0, 2, 1, 0},   {0.009267L, 2, 0, 1, -1, 0},
    {0.008823L, 0, 0, 2, -1, 0},  {0.008247L, 2, -1, 0, -1, 1}, {0.004323L, 2, 0, -2, -1, 0},
    {0.004200L, 2, 0, 1, 1, 0},   {-0.003372L, 2, 1, 0, -1, 1}, {0.002472L, 2, -1, -1, 1, 1},
    {0.002222L, 2, -1, 0, 1, 1},  {0.002072L, 2, -1, -1, -1, 1}, {-0.001877L, 0, 1, -1, -1, 1},
    {0.001828L, 4, 0, -1, -1, 0}, {-0.001803L, 0, 1, 0, 1, 1},  {-0.001750L, 0, 0, 0, 3, 0},
    {-0.001570L, 0, 1, -1, 1, 1}, {-0.001487L, 1, 0, 0, 1, 0},  {-0.001481L, 0, 1, 1, 1, 1},
    {-0.001417L, 0, 1, 1, -1, 1}, {-0.001350L, 0, 1, 0, -1, 1}, {-0.001330L, 1, 0, 0, -1, 0},
    {0.001106L, 0, 0, 3, 1, 0},   {0.001020L, 4, 0, 0, -1, 0},  {0.000833L, 4, 0, -1, 1, 0},
    {0.000781L, 0, 0, 1, -3, 0},  {0.000670L, 4, 0, -2, 1, 0},  {0.000606L, 2, 0, 0, -3, 0},
    {0.000597L, 2, 0, 2, -1, 0},  {0.000492L, 2, -1, 1, -1, 1}, {-0.000450L, 2, 0, -2, 1, 0},
    {0.000439L, 0, 0, 3, -1, 0},  {0.000423L, 2, 0, 2, 1, 0},   {0.000422L, 2, 0, -3, -1, 0},
    {-0.000367L, 2, 1, -1, 1, 1}, {-0.000353L, 2, 1, 0, 1, 1},  {0.000331L, 4, 0, 0, 1, 0},
    {0.000317L, 2, -1, 1, 1, 1},  {0.000306L, 2, -2, 0, -1, 2}, {-0.000283L, 0, 0, 1, 3, 0}};

constexpr LunarTerm kParallaxTerms[30] = {
    {0.051818L, 0, 0, 1, 0, 0},   {0.009531L, 2, 0, -1, 0, 0},  {0.007843L, 2, 0, 0, 0, 0},
    {0.002824L, 0, 0, 2, 0, 0},   {0.000857L, 2, 0, 1, 0, 0},   {0.000533L, 2, -1, 0, 0, 1},
    {0.000401L, 2, -1, -1, 0, 1}, {0.000320L, 0, 1, -1, 0, 1},  {-0.000271L, 1, 0, 0, 0, 0},
    {-0.000264L, 0, 1, 1, 0, 1},  {-0.000198L, 0, 0, 1, -2, 0}, {0.000173L, 0, 0, 3, 0, 0},
    {0.000167L, 4, 0, -1, 0, 0},  {-0.000111L, 0, 1, 0, 0, 1},  {0.000103L, 4, 0, -2, 0, 0},
    {-0.000084L, 2, 0, -2, 0, 0}, {-0.000083L, 2, 1, 0, 0, 1},  {0.000079L, 2, 0, 2, 0, 0},
    {0.000072L, 4, 0, 0, 0, 0},   {0.000064L, 2, -1, 1, 0, 1},  {-0.000063L, 2, 1, -1, 0, 1},
    {0.000041L, 1, 1, 0, 0, 1},   {0.000035L, 0, 1, -2, 0, 1},  {-0.000033L, 2, 0, -3, 0, 0},
    {-0.000030L, 1, 0, 1, 0, 0},  {-0.000029L, 2, 0, 0, -2, 0}, {-0.000029L, 0, 1, 2, 0, 1},
    {0.000026L, 2, -2, 0, 0, 2},  {-0.000023L, 2, 0, -1, -2, 0}, {0.000019L, 4, -1, -1, 0, 1}};

struct LunarArguments {
  Real d, m, mm, f, e;
};

Ext TermArgument(const LunarTerm& term, const LunarArguments& a) {
  return term.d * a.d + term.m * a.m + term.mm * a.mm + term.f * a.f;
}

Ext TermFactor(const LunarTerm& term, const LunarArguments& a) {
  if (term.e == 1) return a.e;
  if (term.e == 2) return a.e * a.e;
  return Real(1);
}

template <size_t N, typename Trig>
Ext SumSeries(const LunarTerm (&terms)[N], const LunarArguments& a, Real degToRad, Trig trig) {
  Ext sum = Real(0);
  for (const LunarTerm& term : terms) {
    const Ext sine = trig(TermArgument(term, a) * degToRad);
    sum = sum + (term.e != 0 ? term.coefficient * TermFactor(term, a) * sine
                             : term.coefficient * sine);
  }
  return sum;
}

}  // namespace

void MoonEcliptic(Real degToRad, Real t, Real t2, Real t3, Real m, bool withParallax,
                  MoonPlace& place) {
  Real lm = 270.434164L + 481267.8831L * t - 0.001133L * t2 + 0.0000019L * t3;
  Real d = 350.737486L + 445267.1142L * t - 0.001436L * t2 + 0.0000019L * t3;
  Real f = 11.250889L + 483202.0251L * t - 0.003211L * t2 - 0.0000003L * t3;
  Real mm = 296.104608L + 477198.8491L * t + 0.009192L * t2 + 0.0000144L * t3;
  const Real omega = 259.183275L - 1934.142L * t + 0.002078L * t2 + 0.0000022L * t3;

  const Real a = 0.003964L * Sin((346.56L + 132.87L * t - 0.0091731L * t2) * degToRad);
  const Real s = Sin((51.2L + 20.2L * t) * degToRad);
  const Real n = Sin(omega * degToRad);
  lm = lm + 0.000233L * s + a + 0.001964L * n;
  m = m - 0.001778L * s;  // our own copy of M
  mm = mm + 0.000817L * s + a + 0.002541L * n;
  d = d + 0.002011L * s + a + 0.001964L * n;
  f = f + a - 0.024691L * n - 0.004328L * Sin((omega + 275.05L - 2.3L * t) * degToRad);
  const Real e = 1 - 0.002495L * t - 0.00000752L * t2;

  const LunarArguments args{d, m, mm, f, e};
  auto sine = [](Ext x) { return Sin(x); };
  auto cosine = [](Ext x) { return Cos(x); };

  Real lambda = lm + SumSeries(kLongitudeTerms, args, degToRad, sine);
  while (lambda > 360) lambda = lambda - 360;
  while (lambda < 0) lambda = lambda + 360;
  place.longitude = lambda;

  const Real b = SumSeries(kLatitudeTerms, args, degToRad, sine);
  place.latitude = b * (1 - 0.0004664L * Cos(omega * degToRad) -
                        0.0000754L * Cos((omega + 275.05L - 2.3L * t) * degToRad));

  if (withParallax) {
    place.parallax = 0.950724L + SumSeries(kParallaxTerms, args, degToRad, cosine);
  }
}

void QuadrantAdjust(Real tangent, Real numerator, Real& angle) {
  if ((tangent < 0 && numerator > 0) || (tangent > 0 && numerator < 0)) {
    angle = angle + 180;
  } else if (tangent < 0 && numerator < 0) {
    angle = angle + 360;
  }
}

Equatorial EclipticToEquatorial(Real longitude, Real latitude, Real degToRad) {
  const Real eps = 23.4392911L;
  const Ext sinEps = Sin(eps * degToRad);
  const Ext cosEps = Cos(eps * degToRad);
  const Ext sinLambda = Sin(longitude * degToRad);
  const Ext sinBeta = Sin(latitude * degToRad);
  const Ext cosBeta = Cos(latitude * degToRad);
  const Real y = sinLambda * cosEps - Quotient(sinBeta, cosBeta) * sinEps;
  const Real t = Quotient(y, Cos(longitude * degToRad));
  Real alpha = ArcTan(t) / degToRad;
  QuadrantAdjust(t, y, alpha);
  const Real s = sinBeta * cosEps + cosBeta * sinEps * sinLambda;
  const Real delta = ArcSinDegrees(s, degToRad);
  return {alpha, delta};
}

Real AzimuthOf(Real phi, Real declination, Real hourAngle, Real altitude, Real degToRad) {
  const Real y = -Cos(declination * degToRad) * Cos(phi * degToRad) * Sin(hourAngle * degToRad);
  const Real x = Sin(declination * degToRad) - Sin(phi * degToRad) * Sin(altitude * degToRad);
  Real a = ArcTanDegrees(y, x, degToRad);
  if (x < 0) {
    a = a + 180;
  } else if (y < 0) {
    a = a + 360;
  }
  return a;
}

}  // namespace ephem
