/*
 * Evaluates trigonometric series for the places of the Sun and Moon and turns them into equatorial
 * coordinates and azimuths. A Julian Day becomes powers of T, these give the mean elements, and
 * the elements feed the solar, nutation and sidereal routines; SolarArguments bundles the first
 * steps. MoonEcliptic corrects its own mean arguments and sums three term tables through one
 * shared cache of sines and cosines, and its longitude and latitude suit EclipticToEquatorial.
 * Arctangents are moved to the right quadrant afterwards by tests on signs or on a nearby angle.
 * No state outlives a call.
 */
#include "positions.h"

#include <cmath>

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
  // Whole turns drop out and the rest counts 24 hours to the turn: T = 1 gives r = 100.279056373
  // and so about 6.697 hours.
  return 24 * (r - Real(Trunc(r)));
}

Real NutationInLongitude(Real t, Real t2, Real l, Real omega, Real m, Real degToRad) {
  // The Moon's mean longitude and anomaly, to two terms.
  const Real lm = 270.4342L + 481267.8831L * t - 0.001133L * t2;
  const Real mm = 296.1046L + 477198.8491L * t + 0.009192L * t2;
  // The sines of the sums and differences come from the sines and cosines
  // of the five angles by the addition formulas.
  const SinCosPair node = SinCos(omega * degToRad);
  const SinCosPair twoL = SinCos(2 * l * degToRad);
  const SinCosPair twoLm = SinCos(2 * lm * degToRad);
  const SinCosPair sunAnomaly = SinCos(m * degToRad);
  const SinCosPair moonAnomaly = SinCos(mm * degToRad);
  auto sinSum = [](const SinCosPair& a, const SinCosPair& b) { return a.sin * b.cos + a.cos * b.sin; };
  auto sinDiff = [](const SinCosPair& a, const SinCosPair& b) {
    return a.sin * b.cos - a.cos * b.sin;
  };
  // Both sine and cosine of this difference are needed, because one term below adds the Moon's
  // anomaly to it in a second addition step.
  const SinCosPair twoLMinusTwoLm{sinDiff(twoL, twoLm), twoL.cos * twoLm.cos + twoL.sin * twoLm.sin};
  return -(17.2327L + 0.01737L * t) * node.sin
         - (1.2729L + 0.00013L * t) * twoL.sin
         + 0.2088L * (2 * node.sin * node.cos)
         - 0.2037L * twoLm.sin
         + (0.1261L - 0.00031L * t) * sunAnomaly.sin
         + 0.0675L * moonAnomaly.sin
         - (0.0497L - 0.00012L * t) * sinSum(twoL, sunAnomaly)
         - 0.0342L * sinDiff(twoLm, node)
         - 0.0261L * sinSum(twoLm, moonAnomaly)
         + 0.0214L * sinDiff(twoL, sunAnomaly)
         - 0.0149L * sinSum(twoLMinusTwoLm, moonAnomaly)
         + 0.0124L * sinDiff(twoL, node)
         + 0.0114L * sinDiff(twoLm, moonAnomaly);
}

Real ApparentSidereal(Real theta, Real t, Real t2, Real l, Real omega, Real m, Real eps0,
                      Real degToRad) {
  const Real deltaPsi = NutationInLongitude(t, t2, l, omega, m, degToRad);
  // Seconds of arc divided by 15 are seconds of time. A deltaPsi of 15 with eps0 = 23.45 gives q =
  // 0.917, which adds about 0.000255 hours to theta, or 0.0038 degrees to the result.
  const Real q = deltaPsi * Cos(eps0 * degToRad) / 15;
  // 0.000277777 as the constant stands, not 1/3600.
  return 15 * (theta + q * 0.000277777L);
}

Real SunTrueLongitude(Real t, Real t2, Real m, Real l, Real degToRad) {
  // sin 2M and sin 3M from sin M and cos M.
  const SinCosPair anomaly = SinCos(m * degToRad);
  const Ext sin2M = 2 * anomaly.sin * anomaly.cos;
  const Ext sin3M = anomaly.sin * (3 - 4 * anomaly.sin * anomaly.sin);
  const Real c = (1.91946L - 0.004789L * t - 0.000014L * t2) * anomaly.sin
                 + (0.020094L - 0.0001L * t) * sin2M
                 + 0.000293L * sin3M;
  Real sun = l + c;
  // Truncation drops whole turns on either side of zero: 725 loses two turns and becomes 5, while
  // -370 loses one and becomes -10. SunEquatorial has to allow for the negative case.
  const int32_t turns = Trunc(sun / 360);
  sun = sun - Real(360 * turns);  // a negative longitude stays negative
  return sun;
}

Real SunApparentLongitude(Real trueLongitude, Real omega, Real degToRad) {
  return SunApparentLongitudeFromSine(trueLongitude, Sin(omega * degToRad));
}

// Takes the sine itself, so that SunEquatorial, which already holds the node's sine and cosine,
// need not evaluate it again.
Real SunApparentLongitudeFromSine(Real trueLongitude, Ext sinOmega) {
  return trueLongitude - 0.00569L - 0.00479L * sinOmega;
}

Equatorial SunEquatorial(Real t, Real t2, Real l, Real omega, Real eps0, Real m,
                         Real degToRad) {
  const Real sun = SunTrueLongitude(t, t2, m, l, degToRad);
  const SinCosPair node = SinCos(omega * degToRad);
  const Real lambda = SunApparentLongitudeFromSine(sun, node.sin);
  const Real eps = eps0 + 0.00256L * node.cos;
  const SinCosPair lambdaTrig = SinCos(lambda * degToRad);
  const SinCosPair epsTrig = SinCos(eps * degToRad);
  Real alpha = ArcTan(Quotient(epsTrig.cos * lambdaTrig.sin, lambdaTrig.cos)) * kRadToDeg;
  const Real s = epsTrig.sin * lambdaTrig.sin;
  // An arcsine by way of the arctangent. The size of s cannot exceed the sine of the obliquity,
  // about 0.4, so the root stays well away from zero.
  const Real delta = ArcTan(Quotient(s, Sqrt(1 - s * s))) * kRadToDeg;
  // ArcTan gives only -90..90, and the right ascension lies close to the longitude, so half turns
  // are added until the two agree. For lambda = 200 the arctangent is about 18.5, 181.5 away, and
  // one step makes it 198.5. A negative lambda is approached downwards, so the right ascension can
  // be negative too.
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
  Constant coefficient;
  // The multiples index the caches in TermRotations without a check, so a term must keep d in
  // 0..4, m in -2..2, mm in -3..4 and f in -3..3. In the three tables e equals the size of m.
  int8_t d, m, mm, f, e;
};

// Being constexpr, it lets the tables be built at compile time; the casts are needed because
// braces do not allow an int parameter to narrow to int8_t.
constexpr LunarTerm Term(long double coefficient, int d, int m, int mm, int f, int e) {
  return {MakeConstant(coefficient), static_cast<int8_t>(d), static_cast<int8_t>(m),
          static_cast<int8_t>(mm), static_cast<int8_t>(f), static_cast<int8_t>(e)};
}

// Coefficients are in degrees and multiply sines. The second entry, for example, stands for
// 1.274018 sin(2D - M').
constexpr LunarTerm kLongitudeTerms[50] = {
    Term(6.288750L, 0, 0, 1, 0, 0),   Term(1.274018L, 2, 0, -1, 0, 0),  Term(0.658309L, 2, 0, 0, 0, 0),
    Term(0.213616L, 0, 0, 2, 0, 0),   Term(-0.185596L, 0, 1, 0, 0, 1),  Term(-0.114336L, 0, 0, 0, 2, 0),
    Term(0.058793L, 2, 0, -2, 0, 0),  Term(0.057212L, 2, -1, -1, 0, 1), Term(0.053320L, 2, 0, 1, 0, 0),
    Term(0.045874L, 2, -1, 0, 0, 1),  Term(-0.041024L, 0, 1, -1, 0, 1), Term(-0.034718L, 1, 0, 0, 0, 0),
    Term(-0.030465L, 0, 1, 1, 0, 1),  Term(0.015326L, 2, 0, 0, -2, 0),  Term(-0.012528L, 0, 0, 1, 2, 0),
    Term(0.010980L, 0, 0, 1, -2, 0),  Term(0.010674L, 4, 0, -1, 0, 0),  Term(0.010034L, 0, 0, 3, 0, 0),
    Term(0.008548L, 4, 0, -2, 0, 0),  Term(-0.007910L, 2, 1, -1, 0, 1), Term(-0.006783L, 2, 1, 0, 0, 1),
    Term(-0.005162L, 1, 0, -1, 0, 0), Term(0.005000L, 1, 1, 0, 0, 1),   Term(0.004049L, 2, -1, 1, 0, 1),
    Term(0.003996L, 2, 0, 2, 0, 0),   Term(0.003862L, 4, 0, 0, 0, 0),   Term(0.003665L, 2, 0, -3, 0, 0),
    Term(-0.002695L, 0, 1, -2, 0, 1), Term(-0.002602L, 2, 0, -1, 2, 0), Term(0.002396L, 2, -1, -2, 0, 1),
    Term(-0.002349L, 1, 0, 1, 0, 0),  Term(0.002249L, 2, -2, 0, 0, 2),  Term(-0.002125L, 0, 1, 2, 0, 1),
    Term(-0.002079L, 0, 2, 0, 0, 2),  Term(0.002059L, 2, -2, -1, 0, 2), Term(-0.001773L, 2, 0, 1, -2, 0),
    Term(-0.001595L, 2, 0, 0, 2, 0),  Term(0.001220L, 4, -1, -1, 0, 1), Term(-0.001110L, 0, 0, 2, 2, 0),
    Term(-0.000892L, 3, 0, -1, 0, 0), Term(-0.000811L, 2, 1, 1, 0, 1),  Term(0.000761L, 4, -1, -2, 0, 1),
    Term(-0.000717L, 0, 2, -1, 0, 2), Term(-0.000704L, 2, 2, -1, 0, 2), Term(0.000693L, 2, 1, -2, 0, 1),
    Term(0.000598L, 2, -1, 0, -2, 1), Term(0.000550L, 4, 0, 1, 0, 0),   Term(0.000538L, 0, 0, 4, 0, 0),
    Term(0.000521L, 4, -1, 0, 0, 1),  Term(-0.000486L, 1, 0, -2, 0, 0)};

// Also summed with sines. Each term has an odd multiple of F, so the whole sum changes sign when F
// grows by 180 degrees.
constexpr LunarTerm kLatitudeTerms[45] = {
    Term(5.128189L, 0, 0, 0, 1, 0),   Term(0.280606L, 0, 0, 1, 1, 0),   Term(0.277693L, 0, 0, 1, -1, 0),
    Term(0.173238L, 2, 0, 0, -1, 0),  Term(0.055413L, 2, 0, -1, 1, 0),  Term(0.046272L, 2, 0, -1, -1, 0),
    Term(0.032573L, 2, 0, 0, 1, 0),   Term(0.017198L, 0, 0, 2, 1, 0),   Term(0.009267L, 2, 0, 1, -1, 0),
    Term(0.008823L, 0, 0, 2, -1, 0),  Term(0.008247L, 2, -1, 0, -1, 1), Term(0.004323L, 2, 0, -2, -1, 0),
    Term(0.004200L, 2, 0, 1, 1, 0),   Term(-0.003372L, 2, 1, 0, -1, 1), Term(0.002472L, 2, -1, -1, 1, 1),
    Term(0.002222L, 2, -1, 0, 1, 1),  Term(0.002072L, 2, -1, -1, -1, 1), Term(-0.001877L, 0, 1, -1, -1, 1),
    Term(0.001828L, 4, 0, -1, -1, 0), Term(-0.001803L, 0, 1, 0, 1, 1),  Term(-0.001750L, 0, 0, 0, 3, 0),
    Term(-0.001570L, 0, 1, -1, 1, 1), Term(-0.001487L, 1, 0, 0, 1, 0),  Term(-0.001481L, 0, 1, 1, 1, 1),
    Term(-0.001417L, 0, 1, 1, -1, 1), Term(-0.001350L, 0, 1, 0, -1, 1), Term(-0.001330L, 1, 0, 0, -1, 0),
    Term(0.001106L, 0, 0, 3, 1, 0),   Term(0.001020L, 4, 0, 0, -1, 0),  Term(0.000833L, 4, 0, -1, 1, 0),
    Term(0.000781L, 0, 0, 1, -3, 0),  Term(0.000670L, 4, 0, -2, 1, 0),  Term(0.000606L, 2, 0, 0, -3, 0),
    Term(0.000597L, 2, 0, 2, -1, 0),  Term(0.000492L, 2, -1, 1, -1, 1), Term(-0.000450L, 2, 0, -2, 1, 0),
    Term(0.000439L, 0, 0, 3, -1, 0),  Term(0.000423L, 2, 0, 2, 1, 0),   Term(0.000422L, 2, 0, -3, -1, 0),
    Term(-0.000367L, 2, 1, -1, 1, 1), Term(-0.000353L, 2, 1, 0, 1, 1),  Term(0.000331L, 4, 0, 0, 1, 0),
    Term(0.000317L, 2, -1, 1, 1, 1),  Term(0.000306L, 2, -2, 0, -1, 2), Term(-0.000283L, 0, 0, 1, 3, 0)};

// Summed with cosines, unlike the other two tables. The constant part, 0.950724, is not listed
// here but added in MoonEcliptic.
constexpr LunarTerm kParallaxTerms[30] = {
    Term(0.051818L, 0, 0, 1, 0, 0),   Term(0.009531L, 2, 0, -1, 0, 0),  Term(0.007843L, 2, 0, 0, 0, 0),
    Term(0.002824L, 0, 0, 2, 0, 0),   Term(0.000857L, 2, 0, 1, 0, 0),   Term(0.000533L, 2, -1, 0, 0, 1),
    Term(0.000401L, 2, -1, -1, 0, 1), Term(0.000320L, 0, 1, -1, 0, 1),  Term(-0.000271L, 1, 0, 0, 0, 0),
    Term(-0.000264L, 0, 1, 1, 0, 1),  Term(-0.000198L, 0, 0, 1, -2, 0), Term(0.000173L, 0, 0, 3, 0, 0),
    Term(0.000167L, 4, 0, -1, 0, 0),  Term(-0.000111L, 0, 1, 0, 0, 1),  Term(0.000103L, 4, 0, -2, 0, 0),
    Term(-0.000084L, 2, 0, -2, 0, 0), Term(-0.000083L, 2, 1, 0, 0, 1),  Term(0.000079L, 2, 0, 2, 0, 0),
    Term(0.000072L, 4, 0, 0, 0, 0),   Term(0.000064L, 2, -1, 1, 0, 1),  Term(-0.000063L, 2, 1, -1, 0, 1),
    Term(0.000041L, 1, 1, 0, 0, 1),   Term(0.000035L, 0, 1, -2, 0, 1),  Term(-0.000033L, 2, 0, -3, 0, 0),
    Term(-0.000030L, 1, 0, 1, 0, 0),  Term(-0.000029L, 2, 0, 0, -2, 0), Term(-0.000029L, 0, 1, 2, 0, 1),
    Term(0.000026L, 2, -2, 0, 0, 2),  Term(-0.000023L, 2, 0, -1, -2, 0), Term(0.000019L, 4, -1, -1, 0, 1)};

// The longitude brought into 0..360 by whole turns (360 itself stays), as
// repeated subtraction or addition of 360 would: each of those steps is
// exact, so the turns are taken off in one exact step, then checked.
Real IntoTurn(Real lambda) {
  const long double v = lambda.Value();
  if (v > 360) {
    // Taking ceil less 1 rather than floor is what leaves 360 alone: 725 loses 2 turns and becomes
    // 5, while 720 loses only 1 and becomes 360.
    lambda = Real(v - 360 * (ceill(v / 360) - 1));
  } else if (v < 0) {
    // Here floor is negative, so turns are added: -30 gives -1 and becomes 330.
    lambda = Real(v - 360 * floorl(v / 360));
  }
  while (lambda > 360) lambda = lambda - 360;
  while (lambda < 0) lambda = lambda + 360;
  return lambda;
}

// The series' arguments are integer combinations a D + b M + c M' + d F.
// Their sines and cosines are formed from those of the multiples of each
// angle by the addition formulas, each multiple evaluated once, instead of
// one sine per term: the same values within the precision of the 6-byte
// real, at a fraction of the cost.
struct Rotation {
  Ext c, s;  // cosine and sine of one angle
  // Marks a zero multiple, so that the other factor can be passed on unchanged instead of being
  // multiplied by 1 and 0.
  bool identity;
};

Rotation Combine(const Rotation& a, const Rotation& b) {
  if (a.identity) return b;
  if (b.identity) return a;
  return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s, false};
}

// Rotations by k times an angle for k = -max..max.
template <int Max>
class Multiples {
 public:
  // Entry 0 is left unset, since Of answers k = 0 by itself.
  Multiples(Real angle, Real degToRad) {
    for (int k = 1; k <= Max; ++k) {
      const SinCosPair p = SinCos(k * angle * degToRad);
      r_[k] = {p.cos, p.sin, false};
    }
  }
  // Negative multiples come from symmetry: the cosine stays and the sine changes sign. The size of
  // k must not exceed Max, which is not checked here.
  Rotation Of(int k) const {
    if (k == 0) return {Real(1), Real(0), true};
    return k > 0 ? r_[k] : Rotation{r_[-k].c, -r_[-k].s, false};
  }

 private:
  Rotation r_[static_cast<std::size_t>(Max) + 1];
};

// The rotation of each term's argument, from cached partial products of
// (D, M) and (M', F).
class TermRotations {
 public:
  TermRotations(const Real& d, const Real& m, const Real& mm, const Real& f, Real degToRad)
      : d_(d, degToRad), m_(m, degToRad), mm_(mm, degToRad), f_(f, degToRad) {}

  // Joins the two cached halves but forms only the sine, as a sine series has no use for the
  // cosine. For 2D - M' the halves are Dm(2, 0) and MmF(-1, 0); both are single angles, so Combine
  // multiplies nothing for them.
  Ext SinOf(const LunarTerm& t) {
    const Rotation a = Dm(t.d, t.m), b = MmF(t.mm, t.f);
    if (a.identity) return b.s;
    if (b.identity) return a.s;
    return a.s * b.c + a.c * b.s;
  }
  Ext CosOf(const LunarTerm& t) {
    const Rotation a = Dm(t.d, t.m), b = MmF(t.mm, t.f);
    if (a.identity) return b.c;
    if (b.identity) return a.c;
    return a.c * b.c - a.s * b.s;
  }

 private:
  // Forms a product at its first use and keeps it for later terms, also those of the other series,
  // since MoonEcliptic uses one object for all three. Adding 2 maps m from -2..2 to 0..4; d is
  // used as it is and must not be negative.
  const Rotation& Dm(int d, int m) {
    const int i = d, j = m + 2;
    if (!haveDm_[i][j]) {
      dm_[i][j] = Combine(d_.Of(d), m_.Of(m));
      haveDm_[i][j] = true;
    }
    return dm_[i][j];
  }
  // Adding 3 maps mm from -3..4 to 0..7 and f from -3..3 to 0..6, so mm = -1 with f = 2 uses entry
  // [2][5].
  const Rotation& MmF(int mm, int f) {
    const int i = mm + 3, j = f + 3;
    if (!haveMmF_[i][j]) {
      mmf_[i][j] = Combine(mm_.Of(mm), f_.Of(f));
      haveMmF_[i][j] = true;
    }
    return mmf_[i][j];
  }

  Multiples<4> d_;   // D: 0..4
  Multiples<2> m_;   // M: -2..2
  Multiples<4> mm_;  // M': -3..4
  Multiples<3> f_;   // F: -3..3
  Rotation dm_[5][5];
  bool haveDm_[5][5] = {};
  Rotation mmf_[8][7];
  bool haveMmF_[8][7] = {};
};

// The eccentricity factor E of a term, or E x E.
struct Eccentricity {
  Ext e, eSquared;
};

template <size_t N, typename Trig>
Ext SumSeries(const LunarTerm (&terms)[N], const Eccentricity& factor, Trig trig) {
  Ext sum = Real(0);
  for (const LunarTerm& term : terms) {
    const Ext value = trig(term);
    if (term.e == 0) {
      sum = sum + term.coefficient * value;
    } else {
      // Every power other than 0 and 1 is treated as E squared.
      sum = sum + term.coefficient * (term.e == 1 ? factor.e : factor.eSquared) * value;
    }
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
  // The values s, a and n are evaluated once and shared by these corrections. All of them must be
  // applied before TermRotations is built, because its constructor takes the sines and cosines of
  // the angles as they then stand.
  lm = lm + 0.000233L * s + a + 0.001964L * n;
  m = m - 0.001778L * s;  // our own copy of M
  mm = mm + 0.000817L * s + a + 0.002541L * n;
  d = d + 0.002011L * s + a + 0.001964L * n;
  f = f + a - 0.024691L * n - 0.004328L * Sin((omega + 275.05L - 2.3L * t) * degToRad);
  // Scales the terms that contain M: at T = 1 it is 0.99749748, and its square about 0.995.
  const Real e = 1 - 0.002495L * t - 0.00000752L * t2;

  const Eccentricity factor{e, e * e};
  TermRotations rotations(d, m, mm, f, degToRad);
  auto sine = [&](const LunarTerm& term) { return rotations.SinOf(term); };
  auto cosine = [&](const LunarTerm& term) { return rotations.CosOf(term); };

  // The sum is still unreduced; at T = 1 lm alone is about 481538 degrees, hence the call to
  // IntoTurn.
  const Real lambda = lm + SumSeries(kLongitudeTerms, factor, sine);
  place.longitude = IntoTurn(lambda);

  const Real b = SumSeries(kLatitudeTerms, factor, sine);
  place.latitude = b * (1 - 0.0004664L * Cos(omega * degToRad) -
                        0.0000754L * Cos((omega + 275.05L - 2.3L * t) * degToRad));

  // The parallax reuses the rotations cached by the two sums above, so leaving it out saves its 30
  // terms and the few products only they need.
  if (withParallax) {
    place.parallax = 0.950724L + SumSeries(kParallaxTerms, factor, cosine);
  }
}

// The signs of y / x and y together give the sign of x. For y = 1, x = -1 the angle -45 becomes
// 135; for y = -1, x = -1 the angle 45 becomes 225; for y = -1, x = 1 the angle -45 becomes 315.
// With both positive it is already right.
void QuadrantAdjust(Real tangent, Real numerator, Real& angle) {
  if ((tangent < 0 && numerator > 0) || (tangent > 0 && numerator < 0)) {
    angle = angle + 180;
  } else if (tangent < 0 && numerator < 0) {
    angle = angle + 360;
  }
}

Equatorial EclipticToEquatorial(Real longitude, Real latitude, Real degToRad) {
  const Real eps = 23.4392911L;
  const SinCosPair epsTrig = SinCos(eps * degToRad);
  const SinCosPair lambdaTrig = SinCos(longitude * degToRad);
  const SinCosPair betaTrig = SinCos(latitude * degToRad);
  const Ext sinEps = epsTrig.sin, cosEps = epsTrig.cos;
  const Ext sinLambda = lambdaTrig.sin;
  const Ext sinBeta = betaTrig.sin, cosBeta = betaTrig.cos;
  // Numerator and denominator of the tangent have both been divided by cos(latitude). That is
  // positive away from the poles, so y keeps the sign QuadrantAdjust needs. Longitude 120 and
  // latitude 0 give y = 0.795 and t = -1.589, so -57.8 becomes 122.2.
  const Real y = sinLambda * cosEps - Quotient(sinBeta, cosBeta) * sinEps;
  const Real t = Quotient(y, lambdaTrig.cos);
  Real alpha = ArcTan(t) / degToRad;
  QuadrantAdjust(t, y, alpha);
  const Real s = sinBeta * cosEps + cosBeta * sinEps * sinLambda;
  const Real delta = ArcSinDegrees(s, degToRad);
  return {alpha, delta};
}

// Evaluates the sines and cosines and leaves the formula to AzimuthFromSines. The altitude must
// belong to the same hour angle, declination and latitude, as it is not worked out again here.
Real AzimuthOf(Real phi, Real declination, Real hourAngle, Real altitude, Real degToRad) {
  const SinCosPair phiTrig = SinCos(phi * degToRad);
  const SinCosPair decTrig = SinCos(declination * degToRad);
  return AzimuthFromSines(phiTrig, decTrig, Sin(hourAngle * degToRad),
                          Sin(altitude * degToRad), degToRad);
}

Real AzimuthFromSines(const SinCosPair& phi, const SinCosPair& declination, Ext sinHourAngle,
                      Ext sinAltitude, Real degToRad) {
  // Both y and x carry the factor cos(altitude) times cos(phi), which cancels in the quotient and,
  // not being negative, leaves their signs usable below. A body west of the meridian has a
  // positive hour angle, so y is negative and the azimuth falls in 180..360.
  const Real y = -declination.cos * phi.cos * sinHourAngle;
  const Real x = declination.sin - phi.sin * sinAltitude;
  Real a = ArcTanDegrees(y, x, degToRad);
  // Here x is at hand, so its sign is tested directly: y = -1, x = -1 gives 45 and then 225, while
  // y = -1, x = 1 gives -45 and then 315. A zero x with negative y gives -90, which the second
  // branch turns into 270.
  if (x < 0) {
    a = a + 180;
  } else if (y < 0) {
    a = a + 360;
  }
  return a;
}

}  // namespace ephem
