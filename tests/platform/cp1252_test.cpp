/*
 * Checks the mapping between Windows-1252 bytes and Unicode in both directions, including
 * characters that have no byte.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"

namespace platform {
namespace {

TEST(Cp1252, MapsTheBytesTheProgramUses) {
  EXPECT_EQ(Cp1252ToUnicode('A'), U'A');
  EXPECT_EQ(Cp1252ToUnicode(176), U'\u00B0');  // degree sign
  EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Cp1252ToUnicode(0x96), U'\u2013');
  EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00E9');
  // An unassigned byte maps to the code point of the same value, which lets it take part in the
  // round trip below.
  EXPECT_EQ(Cp1252ToUnicode(0x81), U'\u0081');  // unassigned byte
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto back = UnicodeToCp1252(Cp1252ToUnicode(static_cast<unsigned char>(byte)));
    ASSERT_TRUE(back.has_value()) << byte;
    EXPECT_EQ(*back, byte);
  }
}

TEST(Cp1252, HasNoByteForOtherCharacters) {
  EXPECT_FALSE(UnicodeToCp1252(U'\u4E00').has_value());
  EXPECT_FALSE(UnicodeToCp1252(U'\u0100').has_value());
}

}  // namespace
}  // namespace platform
