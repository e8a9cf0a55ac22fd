// The engine's real type `Real` under its two precision models, chosen by
// the compile definition EPHEM_SOFTWARE_REAL.
//
// Hardware model (libephem_hw.so): a Real holds a 6-byte value; arithmetic
// on Real values yields long double (x87 80-bit extended), and the result is
// rounded to 6 bytes when it is stored into a Real. Constants are long
// double literals and stay extended inside expressions. `Ext`, the type of
// an expression, is long double.
//
// Software model (libephem_sw.so): Real is a value class whose every
// operator, square root, sine, cosine, arctangent and conversion rounds its
// result to 6 bytes; a constant is rounded to the nearest 6-byte value
// before use. `Ext` is Real itself.
//
// Every formula of the engine is written once against these names; the
// model decides the precision. The value is kept in a double, which holds
// every 6-byte value exactly, so that loading it costs nothing.
#pragma once

#include <cmath>
#include <cstdint>

#include "fpu.h"
#include "real48.h"
#include "round40.h"
#include "runtime_error.h"
#if defined(EPHEM_SOFTWARE_REAL)
#include "software_rounding.h"
#endif

namespace ephem {

// Rounds to the 6-byte real; overflow (or an undefined value) is run-time
// error 205, as on the original store. The value goes to double (to
// nearest) and from there to 40 bits in the integer unit; the exact
// difference x - d settles the rare ties.
inline double StoreRounded(long double x) {
  const double d = static_cast<double>(x);
  return software::Round40(d, [&] {
    const long double error = x - static_cast<long double>(d);  // exact
    return (error > 0) - (error < 0);
  });
}

// The same rounding at compile time, for tables of constants: Veltkamp's
// split as in real48::Round (the constants are far inside the range).
constexpr long double RoundedConstant(long double x) {
  constexpr long double kSplitter = 0x1p24L + 1;
  const long double scaled = kSplitter * x;
  long double r = scaled - (scaled - x);
  const long double dropped = x - r;
  if (dropped != 0 && (dropped > 0) == (x > 0)) {
    const long double other = r + 2 * dropped;
    const long double otherScaled = kSplitter * other;
    if (otherScaled - (otherScaled - other) == other) r = other;
  }
  return r;
}

#if !defined(EPHEM_SOFTWARE_REAL)

class Real {
 public:
  Real() = default;
  Real(long double x) : v_(StoreRounded(x)) {}  // NOLINT: rounding on store is the model
  explicit Real(const Real48& r) : v_(static_cast<double>(real48::ToLongDouble(r))) {}
  operator long double() const { return v_; }  // NOLINT: loading is exact
  long double Value() const { return v_; }

  Real& operator+=(long double x) { return *this = Real(v_ + x); }
  Real& operator-=(long double x) { return *this = Real(v_ - x); }
  Real& operator*=(long double x) { return *this = Real(v_ * x); }
  Real& operator/=(long double x) { return *this = Real(v_ / x); }

 private:
  double v_ = 0.0;
};

using Ext = long double;

// A constant of a table: extended precision inside expressions.
using Constant = long double;
constexpr Constant MakeConstant(long double x) { return x; }

inline Ext Sin(Ext x) { return FpuSin(x); }
inline Ext Cos(Ext x) { return FpuCos(x); }
inline Ext ArcTan(Ext x) { return FpuArcTan(x); }
inline Ext Sqrt(Ext x) { return sqrtl(x); }
inline Ext Abs(Ext x) { return fabsl(x); }
// The sine and cosine of one angle, as a pair.
struct SinCosPair {
  Ext sin, cos;
};
inline SinCosPair SinCos(Ext x) {
  SinCosPair r;
  FpuSinCos(x, &r.sin, &r.cos);
  return r;
}
inline Ext Sqr(Ext x) { return x * x; }

// Truncation toward zero to a 32-bit integer; outside the range (or for an
// undefined value) the coprocessor's integer indefinite, -2147483648.
inline int32_t Trunc(Ext x) {
  if (!(x > -2147483649.0L && x < 2147483648.0L)) return INT32_MIN;
  return static_cast<int32_t>(x);
}

#else  // software model

class Real {
 public:
  constexpr Real() = default;
  Real(long double x) : v_(StoreRounded(x)) {}  // NOLINT: constants round on use
  Real(int32_t i) : v_(static_cast<double>(i)) {}  // NOLINT: exact in 40 bits
  explicit Real(const Real48& r) : v_(static_cast<double>(real48::ToLongDouble(r))) {}
  long double Value() const { return v_; }

  friend Real operator+(Real a, Real b) { return FromExact(software::Add(a.v_, b.v_)); }
  friend Real operator-(Real a, Real b) { return FromExact(software::Add(a.v_, -b.v_)); }
  friend Real operator*(Real a, Real b) { return FromExact(software::Multiply(a.v_, b.v_)); }
  friend Real operator/(Real a, Real b) { return FromExact(software::Divide(a.v_, b.v_)); }
  double Raw() const { return v_; }
  friend Real operator-(Real a) { return FromExact(-a.v_); }

  friend bool operator<(Real a, Real b) { return a.v_ < b.v_; }
  friend bool operator>(Real a, Real b) { return a.v_ > b.v_; }
  friend bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }
  friend bool operator>=(Real a, Real b) { return a.v_ >= b.v_; }
  friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend bool operator!=(Real a, Real b) { return a.v_ != b.v_; }

  Real& operator+=(Real x) { return *this = *this + x; }
  Real& operator-=(Real x) { return *this = *this - x; }
  Real& operator*=(Real x) { return *this = *this * x; }
  Real& operator/=(Real x) { return *this = *this / x; }

  static constexpr Real FromExact(double v) {
    Real r;
    r.v_ = v;
    return r;
  }

 private:
  double v_ = 0.0;
};

using Ext = Real;

// A constant of a table, rounded to the 6-byte real once, at compile time.
using Constant = Real;
constexpr Constant MakeConstant(long double x) {
  return Real::FromExact(static_cast<double>(RoundedConstant(x)));
}

inline Real Sin(Real x) { return Real(FpuSin(x.Value())); }
inline Real Cos(Real x) { return Real(FpuCos(x.Value())); }
inline Real ArcTan(Real x) { return Real(FpuArcTan(x.Value())); }
inline Real Sqrt(Real x) { return Real::FromExact(software::SquareRoot(x.Raw())); }
struct SinCosPair {
  Real sin, cos;
};
inline SinCosPair SinCos(Real x) {
  long double s, c;
  FpuSinCos(x.Value(), &s, &c);
  return {Real(s), Real(c)};
}
inline Real Abs(Real x) { return Real::FromExact(std::fabs(static_cast<double>(x.Value()))); }
inline Real Sqr(Real x) { return x * x; }

// Truncation toward zero; outside the 32-bit range it is run-time error 207.
inline int32_t Trunc(Real x) {
  const long double v = x.Value();
  if (!(v > -2147483649.0L && v < 2147483648.0L)) RunTimeError(kInvalidOperation);
  return static_cast<int32_t>(v);
}

#endif

// Rounding to the nearest integer, halves away from zero.
inline int32_t Round(Ext x) { return x >= 0 ? Trunc(x + 0.5L) : Trunc(x - 0.5L); }

// Boundary conversions.
inline Real FromBoundary(const Real48& r) { return Real(r); }
inline void ToBoundary(Real x, Real48* out) { real48::FromLongDouble(x.Value(), out); }

// The largest 6-byte value, standing for the infinite quotient of a
// division by an exact zero: its arctangent is 90 degrees.
inline const Real kHugeReal = Real(real48::kMaxValue);

// n / d, with the limiting value for an exact zero divisor: the largest
// 6-byte value with the sign of n, or 0 for 0 / 0. An arctangent of the
// result is then plus or minus 90 degrees.
inline Ext Quotient(Ext n, Ext d) {
  if (d == 0) {
    if (n > 0) return kHugeReal;
    if (n < 0) return -kHugeReal;
    return Real(0);
  }
  return n / d;
}

}  // namespace ephem
