/*
 * Checks the text for an offset in minutes: the sign survives a zero hour (-30 gives "-00.5"), and
 * the fraction has one or two decimals, so 6 gives "+00.1" and 20 gives "+00.33".
 */
#include "location/world_zone_text.h"

#include <gtest/gtest.h>

namespace location {
namespace {

TEST(WorldZoneTextTest, HoursWithTheirFraction) {
  const struct {
    int minutes;
    const char* text;
  } cases[] = {
      {0, "+00.0"},     {60, "+01.0"},   {-180, "-03.0"}, {330, "+05.5"},  {-570, "-09.5"},
      {-30, "-00.5"},   {840, "+14.0"},  {-600, "-10.0"}, {345, "+05.75"}, {825, "+13.75"},
      {-225, "-03.75"}, {525, "+08.75"}, {20, "+00.33"},  {59, "+00.98"},  {6, "+00.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(WorldZoneText(c.minutes), c.text) << c.minutes;
}

}  // namespace
}  // namespace location
