// Numbers as the information dialogs write them.
#pragma once

#include <string>

namespace infowindows {

// `value` in fixed-point with `decimals` decimals, rounded half away from
// zero, right-aligned in at least `width` characters (the form Str(x:W:D)).
// A negative value has a leading "-" unless it rounds to zero. Exact for
// every 6-byte real with up to five decimals.
std::string FixedText(long double value, int width, int decimals);

// A fixed-point text with commas between the thousands of its whole part:
// "92175159.838" becomes "92,175,159.838".
std::string WithThousandsCommas(const std::string& fixedText);

// The percentage a / b * 100 to the nearest whole number, halves away from
// zero; 0 when b is 0.
long long PercentOf(long double a, long double b);

}  // namespace infowindows
