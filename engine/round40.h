// Rounding a double to the 6-byte real's 40 significant bits, ties away
// from zero, given the sign of the exact value's difference from it.
//
// When the double d is the nearest double to an exact result x, rounding d
// by adding its highest dropped bit gives the rounding of x itself, except
// when the 13 dropped bits of d are exactly the tie pattern 1 0000 0000
// 0000: d may then have been rounded onto the tie from either side, and
// the sign of x - d decides between the two neighbours.
#pragma once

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

}  // namespace ephem::software
