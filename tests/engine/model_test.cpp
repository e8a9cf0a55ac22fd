// The two precision models and the engine's internal routines, compiled
// once per model (ZX_MODEL_NAME says which).
#include <gtest/gtest.h>

#include "xorshift.h"

#include "calendar_conversions.h"
#include "positions.h"
#include "real_type.h"

namespace ephem {
namespace {

#if defined(EPHEM_SOFTWARE_REAL)
constexpr bool kSoftware = true;
#else
constexpr bool kSoftware = false;
#endif

long double V(Real x) { return x.Value(); }
[[maybe_unused]] long double V(long double x) { return x; }

TEST(PrecisionModel, ConstantsInExpressions) {
  const Real one = 1;
  const Real stored = 0.6001L;
  EXPECT_NEAR(V(stored), 0.6000999999996566L, 1e-16L);
  // The hardware model keeps the constant extended inside an expression;
  // the software model rounds it before use.
  const long double product = V(one * 0.6001L);
  EXPECT_EQ(product, kSoftware ? V(stored) : 0.6001L);
}

TEST(PrecisionModel, ExpressionsRoundOnStore) {
  const Real third = Real(1) / 3;
  EXPECT_NEAR(V(third), 1.0L / 3, 0x1p-41L);
  EXPECT_NE(V(third), 1.0L / 3);
}

TEST(PrecisionModel, TruncationOutsideThe32BitRange) {
  EXPECT_EQ(Trunc(Real(-7.9L)), -7);
  EXPECT_EQ(Trunc(Real(2147483647.0L)), 2147483647);
  if (kSoftware) {
    EXPECT_EXIT(Trunc(Real(3.0e9L)), ::testing::ExitedWithCode(207), "Runtime error 207 at ");
  } else {
    EXPECT_EQ(Trunc(Real(3.0e9L)), INT32_MIN);
  }
}

TEST(PrecisionModel, OverflowOnStoreIsError205) {
  EXPECT_EXIT(Real(0x1p127L), ::testing::ExitedWithCode(205), "Runtime error 205 at ");
  Real big = 0x1p100L;
  EXPECT_EXIT(big = big * big, ::testing::ExitedWithCode(205), "Runtime error 205 at ");
  EXPECT_EQ(V(Real(0x1p-130L)), 0.0L);  // too small: zero
}

TEST(PrecisionModel, SquareRootOfANegativeNumber) {
  // An undefined value: 207 in the software model, 205 when the hardware
  // model stores it.
  const Real minusOne = -1;
  EXPECT_EXIT(Real r = Sqrt(minusOne); (void)r, ::testing::ExitedWithCode(kSoftware ? 207 : 205),
              "Runtime error");
}

TEST(PrecisionModel, ZeroDivisorsGiveTheLimitingAngle) {
  EXPECT_NEAR(V(ArcTanDegrees(Real(1), Real(0), kDegToRad)), 90, 1e-9L);
  EXPECT_NEAR(V(ArcTanDegrees(Real(-1), Real(0), kDegToRad)), -90, 1e-9L);
  EXPECT_EQ(V(Quotient(Real(0), Real(0))), 0);
}

TEST(DayFractionToClock, TruncatesAndWrapsOnce) {
  struct Case {
    long double offset, fraction;
    int h, m, s;
  };
  const Case cases[] = {
      {0, 0.99999L, 23, 59, 59}, {0, 0.5L, 12, 0, 0}, {0, 1.0L, 24, 0, 0},
      {3, 0.9375L, 1, 30, 0},     // wraps past 1
      {-3, 0.0625L, 22, 30, 0},   // wraps below 0
      {0, 0.3097222L, 7, 25, 59},  // 7:25:59.99: minutes and seconds truncate
  };
  for (const Case& c : cases) {
    const ClockTime t = DayFractionToClock(Real(c.offset), Real(c.fraction));
    EXPECT_EQ(t.hours, c.h) << c.fraction;
    EXPECT_EQ(t.minutes, c.m) << c.fraction;
    EXPECT_EQ(t.seconds, c.s) << c.fraction;
  }
}

TEST(DaylightSavingDates, Rules1996) {
  // 1996 began on a Monday.
  const DstDates british = DaylightSavingDates(DstRule::British, 1996, 0);
  EXPECT_EQ(british.beginDay, 31);
  EXPECT_EQ(british.endDay, 27);
  const DstDates american = DaylightSavingDates(DstRule::NorthAmerican, 1996, 0);
  EXPECT_EQ(american.beginDay, 7);
  EXPECT_EQ(american.endDay, 27);
  EXPECT_EQ(DstRuleOf(8), DstRule::None);
  // 2026 (a Thursday 1 January) under today's laws.
  const DstDates american2026 = DaylightSavingDates(DstRule::NorthAmerican, 2026, 3);
  EXPECT_EQ(american2026.beginMonth, 3);
  EXPECT_EQ(american2026.beginDay, 8);
  EXPECT_EQ(american2026.endMonth, 11);
  EXPECT_EQ(american2026.endDay, 1);
  EXPECT_EQ(american2026.endHour, 1);
}

TEST(Positions, ElementsAtTheEpoch) {
  const SolarArgs s = SolarArguments(Real(2415020.0L));
  EXPECT_EQ(V(s.t), 0);
  EXPECT_NEAR(V(s.obliquity), 23.452294L, 1e-9L);
  EXPECT_NEAR(V(s.meanLongitude), 279.6967L, 1e-9L);
  EXPECT_NEAR(V(s.node), 259.1833L, 1e-9L);
  EXPECT_NEAR(V(s.meanAnomaly), 358.4758L, 1e-9L);
  EXPECT_NEAR(V(SiderealTimeAt0h(s.t, s.t2)), 6.646065552L, 1e-9L);
}

TEST(Positions, BeforeTheEpochNothingIsReduced) {
  // Late 1899: negative sidereal time at 0h; early 1899: negative true
  // longitude.
  const Centuries late = CenturiesSince1900(Real(2414900.5L));
  const long double theta = V(SiderealTimeAt0h(late.t, late.t2));
  EXPECT_LE(theta, 0);
  EXPECT_GT(theta, -24);
  const SolarArgs early = SolarArguments(Real(2414700.5L));
  const long double sun =
      V(SunTrueLongitude(early.t, early.t2, early.meanAnomaly, early.meanLongitude, kDegToRad));
  EXPECT_LE(sun, 0);
  EXPECT_GT(sun, -360);
  const Equatorial eq = SunEquatorial(early.t, early.t2, early.meanLongitude, early.node,
                                      early.obliquity, early.meanAnomaly, kDegToRad);
  EXPECT_LE(std::fabs(V(eq.rightAscension) - sun), 90.1L);
}

TEST(Positions, MoonOn1992April12) {
  const SolarArgs s = SolarArguments(Real(2448724.5L));
  MoonPlace place{Real(0), Real(0), Real(-1)};
  MoonEcliptic(kDegToRad, s.t, s.t2, s.t3, s.meanAnomaly, false, place);
  EXPECT_NEAR(V(place.longitude), 133.161L, 0.001L);
  EXPECT_NEAR(V(place.latitude), -3.2293L, 0.0001L);
  EXPECT_EQ(V(place.parallax), -1);  // left as it was
  MoonEcliptic(kDegToRad, s.t, s.t2, s.t3, s.meanAnomaly, true, place);
  EXPECT_NEAR(V(place.parallax), 0.99197L, 0.00001L);
}

TEST(Positions, QuadrantsAndAzimuths) {
  Real angle = 30;
  QuadrantAdjust(Real(0.5L), Real(-1), angle);
  EXPECT_EQ(V(angle), 210);
  angle = -30;
  QuadrantAdjust(Real(-0.5L), Real(-1), angle);
  EXPECT_EQ(V(angle), 330);
  angle = 0;
  QuadrantAdjust(Real(0), Real(0), angle);  // y = 0: unchanged, even for x < 0
  EXPECT_EQ(V(angle), 0);
  // Due east and due west on the horizon, seen from the equator.
  EXPECT_NEAR(V(AzimuthOf(Real(0), Real(0), Real(-90), Real(0), kDegToRad)), 90, 1e-9L);
  EXPECT_NEAR(V(AzimuthOf(Real(0), Real(0), Real(90), Real(0), kDegToRad)), 270, 1e-9L);
  // Ecliptic longitude 90 on the ecliptic: right ascension 90 (cos = 0).
  const Equatorial eq = EclipticToEquatorial(Real(90), Real(0), kDegToRad);
  EXPECT_NEAR(V(eq.rightAscension), 90, 1e-6L);
  EXPECT_NEAR(V(eq.declination), 23.4392911L, 1e-6L);
}

}  // namespace
}  // namespace ephem

#if defined(EPHEM_SOFTWARE_REAL)
namespace ephem {
namespace {

// Products of 32-bit significands and sums of close 40-bit values are exact
// in long double, so the bit-level rounding of that exact value is the
// reference for the software model's operations.
TEST(SoftwareRounding, OperationsRoundTheExactResult) {
  zx_test::XorShift random(0x2545F4914F6CDD1Du);
  auto next = [&] { return random.Next(); };
  for (int i = 0; i < 200000; ++i) {
    const double a = std::ldexp(static_cast<double>((next() >> 32) | 0x80000000u),
                                static_cast<int>(next() % 40) - 20);
    double b = std::ldexp(static_cast<double>((next() >> 32) | 0x80000000u),
                          static_cast<int>(next() % 40) - 50);
    if (i % 3 == 0) b = -b;
    bool overflow = false;
    const long double product = static_cast<long double>(a) * b;  // exact
    ASSERT_EQ(software::Multiply(a, b), static_cast<double>(real48::Round(product, &overflow)))
        << std::hexfloat << a << " * " << b;
    const double a40 = static_cast<double>(real48::Round(a * 1.37, &overflow));
    const double b40 = static_cast<double>(real48::Round(std::ldexp(b, 30) * 0.91, &overflow));
    const long double sum = static_cast<long double>(a40) + b40;  // exact: close exponents
    ASSERT_EQ(software::Add(a40, b40), static_cast<double>(real48::Round(sum, &overflow)))
        << std::hexfloat << a40 << " + " << b40;
  }
}

TEST(SoftwareRounding, TiesAndNearTies) {
  const double one = 1.0, ulp = 0x1p-39;
  // 1 + ulp/2 exactly: a tie, away from zero.
  EXPECT_EQ(software::Add(one, ulp / 2), one + ulp);
  EXPECT_EQ(software::Add(-one, -ulp / 2), -(one + ulp));
  // Just below the tie: the double sum lands on the tie pattern, the exact
  // sum is below it.
  EXPECT_EQ(software::Add(one + ulp / 2, -0x1p-80), one);
  EXPECT_EQ(software::Divide(3, 3), 1.0);
  EXPECT_EQ(software::SquareRoot(2.25), 1.5);
  EXPECT_EXIT(software::Divide(1, 0), ::testing::ExitedWithCode(200), "Runtime error 200");
}

}  // namespace
}  // namespace ephem
#endif

namespace ephem {
namespace {

// Every store rounds as the bit-level rule of the 6-byte real says.
TEST(PrecisionModel, StoresRoundLikeTheBoundaryConversion) {
  zx_test::XorShift random(0x853C49E6748FEA9Bu);
  for (int i = 0; i < 200000; ++i) {
    uint64_t bits = random.Next() | (uint64_t{1} << 63);
    if (i % 4 == 0) bits = (bits & ~uint64_t{0xffffff}) | 0x800000;  // a tie at 40 bits
    if (i % 4 == 1) bits = (bits & ~uint64_t{0x7ff}) | 0x400;         // a tie at 53 bits
    const int exponent = static_cast<int>(random.Next() % 240) - 120;
    long double x = std::ldexp(static_cast<long double>(bits), exponent - 63);
    if (i % 2) x = -x;
    bool overflow = false;
    ASSERT_EQ(static_cast<long double>(StoreRounded(x)), real48::Round(x, &overflow))
        << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace ephem
