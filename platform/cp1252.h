// The Windows ANSI character set (code page 1252), in which every text of
// the program and every file it writes is kept.
#pragma once

#include <optional>

namespace platform {

// The Unicode character of a byte. The five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters
// of the same number, so that every byte survives a round trip.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of a Unicode character, or nothing when the code page has none.
std::optional<unsigned char> UnicodeToCp1252(char32_t character);

}  // namespace platform
