/*
 * Converts between cp1252 bytes, Unicode code points and UTF-8, with one table of 32 entries
 * serving both directions. Cp1252ToUtf8 accepts every byte, while Utf8ToCp1252 decodes strictly
 * and stops at the first sequence it cannot convert. An unassigned byte does not survive the round
 * trip: it becomes U+FFFD, which has no cp1252 byte.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdio>

namespace platform {

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the unassigned bytes. The rest of
// the set is ISO 8859-1: bytes 0x00..0x7F and 0xA0..0xFF are their own code
// points.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string CodePointName(char32_t c) {
  char name[16];
  // At least four digits; even eight, with "U+" and the final zero, take 11 of the 16 bytes.
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

// Length of the UTF-8 sequence led by byte b, 0 for a byte that cannot lead.
int SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could lead only overlong forms of ASCII.
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  // Leads above 0xF4 would go past U+10FFFF.
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::optional<unsigned char> Cp1252ByteOf(char32_t c) {
  // Code points 0x80 to 0x9F are not their own bytes and go on to the table, which does not hold
  // them: U+0085 gives nothing, U+20AC gives 0x80.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t CodePointOfCp1252(unsigned char b) {
  if (b < 0x80 || b >= 0xA0) return b;
  const char32_t c = kHighControls[b - 0x80];
  return c != 0 ? c : 0xFFFD;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string utf8;
  utf8.reserve(cp1252.size());
  for (const char byte : cp1252) {
    const char32_t c = CodePointOfCp1252(static_cast<unsigned char>(byte));
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      // Three bytes are enough, as the table has no value above 0xFFFF. Byte 0x80 is U+20AC and
      // becomes E2 82 AC.
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

Cp1252Conversion Utf8ToCp1252(std::string_view utf8) {
  Cp1252Conversion result;
  auto fail = [&](std::size_t at, std::string why) {
    result.ok = false;
    result.error_offset = at;
    result.error = std::move(why);
    return result;
  };
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    // Checking the whole length here keeps the loop below from reading past the end of a text cut
    // off in mid-sequence.
    if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size())
      return fail(i, "malformed UTF-8");
    // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For one byte it would lose a bit, so that is taken whole.
    char32_t c = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return fail(i, "malformed UTF-8");
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80 decodes to 0, which is below the 0x800 that three bytes must reach, and so is
    // refused.
    if (c < smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return fail(i, "malformed UTF-8");
    }
    const auto byte = Cp1252ByteOf(c);
    if (!byte) return fail(i, "character " + CodePointName(c) + " is not in the Windows ANSI set (cp1252)");
    result.text.push_back(static_cast<char>(*byte));
    i += static_cast<std::size_t>(length);
  }
  return result;
}

}  // namespace platform
