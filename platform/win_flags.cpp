/*
 * Builds the flag word from three fixed bits and a coprocessor bit that follows the compiler's
 * long double.
 */
#include "win_flags.h"

#include <limits>

namespace platform {

// The x87 type has a 64-bit significand; a long double that is merely a double has 53.
bool HasExtendedPrecisionUnit() { return std::numeric_limits<long double>::digits == 64; }

std::uint32_t GetWinFlags() {
  std::uint32_t flags = WF_PMODE | WF_ENHANCED | WF_CPU486;
  if (HasExtendedPrecisionUnit()) flags |= WF_80x87;
  return flags;
}

}  // namespace platform
