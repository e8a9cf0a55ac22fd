// Sine, cosine and arctangent on the floating-point unit's own
// instructions (x87 fsin, fcos, fpatan), which work in 80-bit extended
// precision and reduce large arguments themselves; libm elsewhere.
#pragma once

#include <cmath>

namespace ephem {

#if defined(__x86_64__) || defined(__i386__)

// Valid for |x| < 2^63 radians; the engine's arguments stay below 10^7.
inline long double FpuSin(long double x) {
  long double r;
  asm("fsin" : "=t"(r) : "0"(x));
  return r;
}
inline long double FpuCos(long double x) {
  long double r;
  asm("fcos" : "=t"(r) : "0"(x));
  return r;
}
// Both at once, as one fsincos.
inline void FpuSinCos(long double x, long double* sine, long double* cosine) {
  long double s, c;
  asm("fsincos" : "=t"(c), "=u"(s) : "0"(x));
  *sine = s;
  *cosine = c;
}
// arctan(y / x) in (-pi, pi]; with x = 1 the arctangent of y.
inline long double FpuArcTan2(long double y, long double x) {
  long double r;
  asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
  return r;
}
inline long double FpuArcTan(long double t) { return FpuArcTan2(t, 1.0L); }

#else

inline long double FpuSin(long double x) { return sinl(x); }
inline long double FpuCos(long double x) { return cosl(x); }
inline long double FpuArcTan(long double t) { return atanl(t); }
inline void FpuSinCos(long double x, long double* sine, long double* cosine) {
  *sine = sinl(x);
  *cosine = cosl(x);
}

#endif

}  // namespace ephem
