/*
 * Formats numbers by working on their decimal digits as text. FixedText yields the fixed-point
 * form that WithThousandsCommas accepts, leading blanks included; PercentOf stands apart and
 * returns a number.
 */
#include "infowindows/number_text.h"

#include <cmath>

namespace infowindows {

std::string FixedText(long double value, int width, int decimals) {
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const long double scaled = std::round(std::fabs(value) * scale);
  std::string digits = std::to_string(static_cast<unsigned long long>(scaled));
  if (decimals > 0) {
    // Keeps a zero before the point: 0.05 with two decimals scales to "5", is padded to "005" and
    // becomes "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  }
  if (value < 0 && scaled != 0) digits.insert(0, "-");
  if (digits.size() < static_cast<std::size_t>(width))
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
  return digits;
}

std::string WithThousandsCommas(const std::string& fixedText) {
  std::string text = fixedText;
  std::size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  std::size_t begin = text.find_first_of("0123456789");
  if (begin == std::string::npos || begin > end) return text;
  // Going right to left keeps the positions still to be visited valid: in "92175159.838" commas go
  // in at 5, then at 2.
  for (std::size_t at = end; at > begin + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

long long PercentOf(long double a, long double b) {
  if (b == 0) return 0;
  return std::llround(a / b * 100);
}

}  // namespace infowindows
