/*
 * Checks the mapping between Unicode and the Windows ANSI set in both directions, one character at
 * a time and for whole UTF-8 strings. The first test walks all 256 byte values through both
 * single-character functions. The two tables then feed the string conversion, one with texts it
 * must convert and one with texts it must refuse, giving the byte offset and the reason.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace {

using platform::CodePointOfCp1252;
using platform::Cp1252ByteOf;
using platform::Utf8ToCp1252;

TEST(Cp1252, EveryAssignedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const char32_t c = CodePointOfCp1252(static_cast<unsigned char>(b));
    // These five bytes have no character in the set. They give U+FFFD and are left out of the way
    // back.
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) {
      EXPECT_EQ(c, U'\uFFFD') << "byte " << b;
      continue;
    }
    // Stops the test before an empty optional is read below.
    ASSERT_TRUE(Cp1252ByteOf(c).has_value()) << "byte " << b;
    EXPECT_EQ(*Cp1252ByteOf(c), b);
  }
}

struct Converted {
  const char* name;
  const char* utf8;
  const char* cp1252;
};

class Utf8ToCp1252Converts : public testing::TestWithParam<Converted> {};

TEST_P(Utf8ToCp1252Converts, ToOneBytePerCharacter) {
  const auto result = Utf8ToCp1252(GetParam().utf8);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.text, GetParam().cp1252);
}

// The degree sign shrinks from two bytes to B0, the euro sign from three to 80. The B0 literal is
// split because a hexadecimal escape would take in the digits 30 after it.
INSTANTIATE_TEST_SUITE_P(
    Samples, Utf8ToCp1252Converts,
    testing::Values(Converted{"ascii", "London, England", "London, England"},
                    Converted{"degree_sign", "[51\u00B030'N]", "[51\xB0" "30'N]"},
                    Converted{"latin1_letters", "Z\u00FCrich, S\u00E3o Paulo", "Z\xFCrich, S\xE3o Paulo"},
                    Converted{"high_block", "\u20AC \u2013 \u0152 \u0178", "\x80 \x96 \x8C \x9F"}),
    [](const auto& info) { return std::string(info.param.name); });

// The offset counts bytes, not characters: in the first sample L, the two-byte o with its accent
// and d put the fault at 4.
struct Rejected {
  const char* name;
  const char* utf8;
  std::size_t offset;
  const char* error;
};

class Utf8ToCp1252Rejects : public testing::TestWithParam<Rejected> {};

TEST_P(Utf8ToCp1252Rejects, SayingWhereAndWhy) {
  const auto result = Utf8ToCp1252(GetParam().utf8);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error_offset, GetParam().offset);
  EXPECT_EQ(result.error, GetParam().error);
}

// The malformed samples are a lead byte with nothing after it, a slash spread over three bytes,
// the surrogate U+D800 and a continuation byte with no lead.
INSTANTIATE_TEST_SUITE_P(
    Faults, Utf8ToCp1252Rejects,
    testing::Values(
        Rejected{"outside_the_set", "L\u00F3d\u017A", 4, "character U+017A is not in the Windows ANSI set (cp1252)"},
        Rejected{"astral", "a\U0001F600", 1, "character U+1F600 is not in the Windows ANSI set (cp1252)"},
        Rejected{"truncated", "ab\xC3", 2, "malformed UTF-8"},
        Rejected{"overlong", "\xE0\x80\xAF", 0, "malformed UTF-8"},
        Rejected{"surrogate", "x\xED\xA0\x80", 1, "malformed UTF-8"},
        Rejected{"stray_continuation", "\x80", 0, "malformed UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
