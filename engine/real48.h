// Real48: the 6-byte real of the engine boundary, and its exact conversions
// to and from long double. Shared by the engine and the program.
//
// Layout (see ephem.h): byte 0 biased exponent e (bias 129, e = 0 is zero),
// bytes 1..5 the 39 fraction bits below the leading 1, byte 5 bit 7 the sign.
// Value (-1)^s * (1 + f / 2^39) * 2^(e - 129). No negative zero, infinity,
// NaN or denormal exists.
//
// Storing rounds to nearest by adding the highest discarded bit (a tie goes
// away from zero); a result below 2^-128 becomes zero; one of 2^127 or more
// (or an infinity or NaN) is an overflow and is reported to the caller.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ephem.h"

namespace real48 {

// The largest and smallest magnitudes a Real48 holds.
inline constexpr long double kMaxValue = (2.0L - 0x1p-39L) * 0x1p126L;
inline constexpr long double kMinValue = 0x1p-128L;

// The value of r; every Real48 is exact in long double (and in double).
inline long double ToLongDouble(const Real48& r) {
  const unsigned e = r.b[0];
  if (e == 0) return 0.0L;
  uint64_t f = 0;
  for (int i = 5; i >= 1; --i) f = (f << 8) | r.b[i];
  const bool negative = (f >> 39) & 1;
  f &= (uint64_t{1} << 39) - 1;
#if LDBL_MANT_DIG == 64
  const uint64_t mant = (uint64_t{1} << 63) | (f << 24);
  const uint16_t sign_exp =
      static_cast<uint16_t>((negative ? 0x8000 : 0) | (static_cast<int>(e) - 129 + 16383));
  long double v = 0.0L;
  std::memcpy(&v, &mant, 8);
  std::memcpy(reinterpret_cast<char*>(&v) + 8, &sign_exp, 2);
  return v;
#else
  const long double significand = static_cast<long double>((uint64_t{1} << 39) | f);
  const long double v = std::ldexp(significand, static_cast<int>(e) - 129 - 39);
  return negative ? -v : v;
#endif
}

// Rounds x to the nearest Real48 value and returns it as long double.
// Sets *overflow (and returns 0) when x is too large, infinite or NaN.
inline long double Round(long double x, bool* overflow) {
  *overflow = false;
  if (x == 0.0L) return 0.0L;
#if LDBL_MANT_DIG == 64
  // Veltkamp's split keeps the upper 40 of the 64 significand bits of x,
  // rounded to nearest, without leaving the floating-point registers. A
  // tie (the 24 dropped bits exactly 1000...0) may land on either
  // neighbour; it is then moved away from zero.
  constexpr long double kSplitter = 0x1p24L + 1;
  const long double scaled = kSplitter * x;
  long double r = scaled - (scaled - x);
  const long double dropped = x - r;  // exact
  if (dropped != 0 && (dropped > 0) == (x > 0)) {
    // r lies toward zero from x; on a tie the neighbour away from zero,
    // r + 2 * dropped, is itself a 40-bit value.
    const long double other = r + 2 * dropped;
    const long double otherScaled = kSplitter * other;
    if (otherScaled - (otherScaled - other) == other) r = other;
  }
#else
  const bool negative = x < 0;
  int e2 = 0;
  const long double m = std::frexp(std::fabs(x), &e2);  // m in [0.5, 1)
  const long double scaled = std::ldexp(m, 40);
  long double q = std::floor(scaled);
  if (scaled - q >= 0.5L) q += 1;
  long double r = std::ldexp(negative ? -q : q, e2 - 40);
#endif
  const long double magnitude = std::fabs(r);
  if (!(magnitude < 0x1p127L)) {  // too large, infinite or NaN
    *overflow = true;
    return 0.0L;
  }
  if (magnitude < kMinValue) return 0.0L;  // no denormals
  return r;
}

// Stores x as Real48. Returns false (and writes zero) on overflow.
inline bool FromLongDouble(long double x, Real48* out) {
  bool overflow = false;
  const long double v = Round(x, &overflow);
  std::memset(out->b, 0, 6);
  if (overflow || v == 0.0L) return !overflow;
#if LDBL_MANT_DIG == 64
  uint64_t mant;
  uint16_t sign_exp;
  std::memcpy(&mant, &v, 8);
  std::memcpy(&sign_exp, reinterpret_cast<const char*>(&v) + 8, 2);
  const int exponent = (sign_exp & 0x7fff) - 16383;
  uint64_t f = (mant >> 24) & ((uint64_t{1} << 39) - 1);
  if (sign_exp & 0x8000) f |= uint64_t{1} << 39;
#else
  int e2 = 0;
  const long double m = std::frexp(std::fabs(v), &e2);  // v = m * 2^e2, m in [0.5, 1)
  const uint64_t q = static_cast<uint64_t>(std::ldexp(m, 40));  // exact: v has 40 bits
  uint64_t f = q & ((uint64_t{1} << 39) - 1);
  if (v < 0) f |= uint64_t{1} << 39;
  const int exponent = e2 - 1;
#endif
  out->b[0] = static_cast<uint8_t>(exponent + 129);
  for (int i = 1; i <= 5; ++i) {
    out->b[i] = static_cast<uint8_t>(f & 0xff);
    f >>= 8;
  }
  return true;
}

// Convenience for callers whose values are known to be in range
// (zones, latitudes, day numbers): out-of-range values give zero.
inline Real48 Make(long double x) {
  Real48 r;
  FromLongDouble(x, &r);
  return r;
}

}  // namespace real48
