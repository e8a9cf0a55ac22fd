// The 6-byte real of the engine boundary: layout, rounding on store, range.
#include <gtest/gtest.h>

#include "xorshift.h"

#include "engine/real48.h"

namespace {

// Bytes are given in storage order: exponent first, then the fraction from its lowest byte to its
// highest, with the sign in the top bit of b5.
Real48 Bytes(uint8_t e, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t b5) {
  return Real48{{e, b1, b2, b3, b4, b5}};
}

TEST(Real48, Layout) {
  // 1.0: exponent 129, fraction 0, sign 0; -1.5: fraction top bit and sign.
  EXPECT_EQ(real48::ToLongDouble(Bytes(129, 0, 0, 0, 0, 0)), 1.0L);
  EXPECT_EQ(real48::ToLongDouble(Bytes(129, 0, 0, 0, 0, 0xC0)), -1.5L);
  // Exponent 130 scales by 2, and the lowest bit of b1 is worth 2^-39 of the significand, so it
  // adds 2 * 2^-39 = 2^-38.
  EXPECT_EQ(real48::ToLongDouble(Bytes(130, 1, 0, 0, 0, 0)), 2.0L + 0x1p-38L);
  Real48 r;
  ASSERT_TRUE(real48::FromLongDouble(-1.5L, &r));
  const uint8_t expected[6] = {129, 0, 0, 0, 0, 0xC0};
  EXPECT_EQ(0, std::memcmp(r.b, expected, 6));
}

TEST(Real48, ZeroExponentReadsAsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(real48::ToLongDouble(Bytes(0, 0xff, 0x12, 0x34, 0x56, 0xff)), 0.0L);
  Real48 r;
  ASSERT_TRUE(real48::FromLongDouble(0.0L, &r));
  for (uint8_t b : r.b) EXPECT_EQ(b, 0);
  ASSERT_TRUE(real48::FromLongDouble(-0.0L, &r));  // no negative zero
  for (uint8_t b : r.b) EXPECT_EQ(b, 0);
}

TEST(Real48, RoundsToNearestWithTiesAwayFromZero) {
  const long double ulp = 0x1p-39L;  // at 1.0
  bool overflow = false;
  EXPECT_EQ(real48::Round(1 + ulp / 2, &overflow), 1 + ulp);        // tie: away from zero
  EXPECT_EQ(real48::Round(-(1 + ulp / 2), &overflow), -(1 + ulp));
  EXPECT_EQ(real48::Round(1 + ulp / 2 - 0x1p-60L, &overflow), 1.0L);  // below the tie
  EXPECT_EQ(real48::Round(2 - ulp / 2, &overflow), 2.0L);            // carry into the exponent
  EXPECT_FALSE(overflow);
  // 0.6001 is held as 0.60009999999966...
  EXPECT_NEAR(real48::Round(0.6001L, &overflow), 0.6000999999996566L, 1e-16L);
  EXPECT_GT(0.6001L - real48::Round(0.6001L, &overflow), 3e-13L);
}

TEST(Real48, RangeLimits) {
  bool overflow = false;
  EXPECT_EQ(real48::Round(0x1p-128L, &overflow), 0x1p-128L);  // the smallest value
  // Half the smallest value becomes zero instead of rounding up, and underflow does not raise the
  // overflow flag.
  EXPECT_EQ(real48::Round(0x1p-129L, &overflow), 0.0L);       // no denormals
  EXPECT_FALSE(overflow);
  EXPECT_EQ(real48::Round(real48::kMaxValue, &overflow), real48::kMaxValue);
  EXPECT_FALSE(overflow);
  real48::Round(0x1p127L, &overflow);
  EXPECT_TRUE(overflow);
  // Just below 2^127 the stored values lie 2^87 apart, so adding 2^86 makes a tie, which rounds
  // away from zero to 2^127, beyond the exponent range.
  real48::Round(real48::kMaxValue + 0x1p86L, &overflow);  // rounds up past the top
  EXPECT_TRUE(overflow);
  Real48 r;
  EXPECT_FALSE(real48::FromLongDouble(INFINITY, &r));
  EXPECT_FALSE(real48::FromLongDouble(NAN, &r));
}

TEST(Real48, EveryValueSurvivesTheRoundTrip) {
  for (long double x : {1.0L / 3, 2451544.5L, -149.1333333333L, 6378.137L, 1e-30L, 1e30L}) {
    bool overflow = false;
    const long double stored = real48::Round(x, &overflow);
    Real48 r;
    ASSERT_TRUE(real48::FromLongDouble(x, &r));
    EXPECT_EQ(real48::ToLongDouble(r), stored) << x;
    // Half a unit in the last place is 2^-40 of the leading power of two, so the relative error
    // cannot exceed 2^-40.
    EXPECT_NEAR(stored, x, std::fabs(x) * 0x1p-40L) << x;
  }
}

}  // namespace

namespace {

// Bit-level reference: cut the 64-bit significand to 40 bits and add the
// highest dropped bit.
long double ReferenceRound(long double x) {
  if (x == 0) return 0;
  int e2 = 0;
  // frexp returns a magnitude in [0.5, 1), so scaling by 2^64 fills the integer with its top bit
  // set and loses nothing of a 64-bit significand.
  const long double m = std::frexp(std::fabs(x), &e2);
  const uint64_t bits = static_cast<uint64_t>(std::ldexp(m, 64));
  // For 1 + 2^-40, bits is 2^63 + 2^23, so q becomes 2^39 + 1 and, with e2 = 1, the result is 1 +
  // 2^-39. A carry to 2^40 needs no special case, because ldexp scales it like any other q.
  uint64_t q = (bits >> 24) + ((bits >> 23) & 1);
  const long double v = std::ldexp(static_cast<long double>(q), e2 - 40);
  return x < 0 ? -v : v;
}

TEST(Real48, RoundingMatchesTheBitLevelRule) {
  zx_test::XorShift random(0x9E3779B97F4A7C15u);
  auto next = [&] { return random.Next(); };
  for (int i = 0; i < 200000; ++i) {
    uint64_t bits = next() | (uint64_t{1} << 63);
    if (i % 4 == 0) bits = (bits & ~uint64_t{0xffffff}) | 0x800000;  // an exact tie
    if (i % 4 == 1) bits = (bits & ~uint64_t{0xffffff}) | 0x7fffff;  // just below one
    // Exponents run from -100 to 99, so even a carry stays within range and the reference needs no
    // overflow or underflow rule.
    const int exponent = static_cast<int>(next() % 200) - 100;
    long double x = std::ldexp(static_cast<long double>(bits), exponent - 63);
    if (i % 2) x = -x;
    bool overflow = false;
    ASSERT_EQ(real48::Round(x, &overflow), ReferenceRound(x)) << std::hexfloat << x;
  }
}

}  // namespace
