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
  const long double significand = static_cast<long double>((uint64_t{1} << 39) | f);
  const long double v = std::ldexp(significand, static_cast<int>(e) - 129 - 39);
  return negative ? -v : v;
}

// Rounds x to the nearest Real48 value and returns it as long double.
// Sets *overflow (and returns 0) when x is too large, infinite or NaN.
inline long double Round(long double x, bool* overflow) {
  *overflow = false;
  if (x == 0.0L) return 0.0L;
  if (!std::isfinite(x)) {
    *overflow = true;
    return 0.0L;
  }
#if LDBL_MANT_DIG == 64
  // x87 extended: 64-bit significand with explicit leading one.
  uint64_t mant;
  uint16_t sign_exp;
  std::memcpy(&mant, &x, 8);
  std::memcpy(&sign_exp, reinterpret_cast<const char*>(&x) + 8, 2);
  const bool negative = sign_exp & 0x8000;
  int exponent = (sign_exp & 0x7fff) - 16383;  // x = mant / 2^63 * 2^exponent
  if ((sign_exp & 0x7fff) == 0) return 0.0L;   // extended denormal: far below 2^-128
  uint64_t q = mant >> 24;                     // leading one and 39 fraction bits
  q += (mant >> 23) & 1;                       // add the highest discarded bit
  if (q >> 40) {
    q >>= 1;
    ++exponent;
  }
#else
  const bool negative = x < 0;
  int e2 = 0;
  const long double m = std::frexp(std::fabs(x), &e2);  // m in [0.5, 1)
  const long double scaled = std::ldexp(m, 40);
  uint64_t q = static_cast<uint64_t>(scaled);
  if (scaled - static_cast<long double>(q) >= 0.5L) ++q;
  int exponent = e2 - 1;
  if (q >> 40) {
    q >>= 1;
    ++exponent;
  }
#endif
  const int biased = exponent + 129;
  if (biased <= 0) return 0.0L;
  if (biased >= 256) {
    *overflow = true;
    return 0.0L;
  }
  const long double v = std::ldexp(static_cast<long double>(q), exponent - 39);
  return negative ? -v : v;
}

// Stores x as Real48. Returns false (and writes zero) on overflow.
inline bool FromLongDouble(long double x, Real48* out) {
  bool overflow = false;
  const long double v = Round(x, &overflow);
  std::memset(out->b, 0, 6);
  if (overflow || v == 0.0L) return !overflow;
  int e2 = 0;
  const long double m = std::frexp(std::fabs(v), &e2);  // v = m * 2^e2, m in [0.5, 1)
  const uint64_t q = static_cast<uint64_t>(std::ldexp(m, 40));  // exact: v has 40 bits
  uint64_t f = q & ((uint64_t{1} << 39) - 1);
  if (v < 0) f |= uint64_t{1} << 39;
  out->b[0] = static_cast<uint8_t>(e2 - 1 + 129);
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
