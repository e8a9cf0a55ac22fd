// Number texts and compass points of the information dialogs.
#include <gtest/gtest.h>

#include "engine/real48.h"
#include "infowindows/compass_point.h"
#include "infowindows/number_text.h"

namespace infowindows {
namespace {

// Checks the formatting helpers against tables of values and exact strings, chosen at the edges:
// ties, padding, a zero divisor and sector borders. The helpers are called directly, with no state
// carried from one case to the next.
TEST(NumberText, FixedPointRoundsHalvesAwayFromZero) {
  struct Case { long double value; int width, decimals; const char* text; };
  // Width is a minimum: 5.5 in width 5 gets two leading spaces, while 254.0 overruns width 3
  // uncut. A negative value that rounds to zero loses its sign. 87.25, -12.25 and 0.125 are exact
  // in binary, so they are true ties.
  const Case cases[] = {
      {87.25L, 3, 1, "87.3"},   {254, 3, 1, "254.0"},        {5.5L, 5, 1, "  5.5"},
      {-12.25L, 1, 1, "-12.3"}, {-0.04L, 3, 1, "0.0"},       {0.125L, 1, 2, "0.13"},
      {0.00257L, 1, 5, "0.00257"}, {96.784L, 3, 2, "96.78"}, {0.4L, 1, 0, "0"},
      // A 6-byte Julian date with its fraction of 14:30.
      {real48::ToLongDouble(real48::Make(2450146.1041666667L)), 7, 4, "2450146.1042"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text) << static_cast<double>(c.value);
}

// Leading spaces do not count as digits, and the digits after the point stay ungrouped.
TEST(NumberText, ThousandsCommas) {
  EXPECT_EQ(WithThousandsCommas("92175159.838"), "92,175,159.838");
  EXPECT_EQ(WithThousandsCommas("148334663.400"), "148,334,663.400");
  EXPECT_EQ(WithThousandsCommas("249615.527"), "249,615.527");
  EXPECT_EQ(WithThousandsCommas("999.500"), "999.500");
  EXPECT_EQ(WithThousandsCommas("  1234"), "  1,234");
}

TEST(NumberText, PercentagesRoundHalvesAwayFromZero) {
  EXPECT_EQ(PercentOf(1, 8), 13);  // 12.5
  EXPECT_EQ(PercentOf(1, 3), 33);
  EXPECT_EQ(PercentOf(5, 8), 63);  // 62.5
  // A whole of zero gives 0 instead of a division by zero.
  EXPECT_EQ(PercentOf(7, 0), 0);
}

// Sectors are 22.5 degrees wide, so north runs from 348.75 through 0 up to, but not including,
// 11.25.
TEST(CompassPoint, SectorsIncludeTheirLowerBound) {
  struct Case { long double azimuth; const char* text; };
  const Case cases[] = {
      {11.25L, "(NNE)"}, {11.2499L, "(N)"},  {348.75L, "(N)"},   {348.7499L, "(NNW)"},
      {326.25L, "(NNW)"}, {0, "(N)"},        {359.99L, "(N)"},   {90, "(E)"},
      {191.25L, "(SSW)"}, {191.2499L, "(S)"}, {258.75L, "(W)"},  {-1, "(N)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompassPointText(c.azimuth), c.text) << static_cast<double>(c.azimuth);
}

}  // namespace
}  // namespace infowindows
