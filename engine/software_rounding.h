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

#include "round40.h"
#include "runtime_error.h"

namespace ephem::software {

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
