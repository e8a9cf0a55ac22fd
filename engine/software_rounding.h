// Correct rounding of one double-precision operation on two 6-byte values
// to the 6-byte real, for the software model.
//
// The operation is done in double precision: s = RN53(x) of the exact
// result x. Rounding s to 40 bits by adding the highest dropped bit gives
// the rounding of x itself, except when the 13 dropped bits of s are exactly
// the tie pattern 1 0000 0000 0000: s may then have been rounded onto the
// tie from either side. Only then is the sign of the exact error x - s
// asked for (an error-free transformation of the operation), which decides
// between the two neighbours.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "runtime_error.h"

namespace ephem::software {

inline uint64_t BitsOf(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  return u;
}

inline double FromBits(uint64_t u) {
  double d;
  std::memcpy(&d, &u, 8);
  return d;
}

constexpr uint64_t kDroppedMask = 0x1fff;  // the 13 low fraction bits
constexpr uint64_t kHighestDropped = 0x1000;

// ErrorSign() gives the sign (-1, 0, 1) of x - s.
template <typename ErrorSign>
inline double Round40(double s, ErrorSign errorSign) {
  uint64_t u = BitsOf(s);
  if ((u & kDroppedMask) == kHighestDropped) [[unlikely]] {
    const int error = errorSign();
    const bool negative = u >> 63;
    const bool exactIsNearerZero = error != 0 && ((error < 0) != negative);
    u = exactIsNearerZero ? (u & ~kDroppedMask) : ((u + kHighestDropped) & ~kDroppedMask);
  } else {
    u = (u + kHighestDropped) & ~kDroppedMask;  // a carry raises the exponent
  }
  const int exponent = static_cast<int>((u >> 52) & 0x7ff) - 1023;
  if (exponent > 126) RunTimeError(kFloatOverflow);  // also infinities and NaN
  if (exponent < -128) return 0.0;                    // no denormals, no -0
  return FromBits(u);
}

inline int SignOf(double d) { return (d > 0) - (d < 0); }

inline double Add(double a, double b) {
  const double s = a + b;
  return Round40(s, [&] {
    const double bb = s - a;  // two-sum: the exact error of the addition
    return SignOf((a - (s - bb)) + (b - bb));
  });
}

inline double Multiply(double a, double b) {
  const double s = a * b;
  return Round40(s, [&] { return SignOf(std::fma(a, b, -s)); });
}

inline double Divide(double a, double b) {
  if (b == 0) RunTimeError(kDivisionByZero);
  const double s = a / b;
  // x - s = (a - s b) / b, and a - s b is exact with one fused operation.
  return Round40(s, [&] { return SignOf(std::fma(-s, b, a)) * SignOf(b); });
}

inline double SquareRoot(double a) {
  if (a < 0) RunTimeError(kInvalidOperation);
  const double s = std::sqrt(a);
  return Round40(s, [&] { return SignOf(std::fma(-s, s, a)); });
}

}  // namespace ephem::software
