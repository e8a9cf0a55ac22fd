// A new window beside its owner: right of it, else left of it, always on
// the work area of a 1024 × 768 screen with a 32-pixel panel at its top.
#include "platform/screen_fit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScreenFit, BesideTheOwnerAndWhollyOnTheWorkArea) {
  const RECT work{0, 32, 1024, 768};
  struct Case {
    const char* what;
    RECT owner;
    SIZE size;
    RECT placed;
  };
  const Case cases[] = {
      {"room on the right", {100, 100, 400, 400}, {480, 400}, {400, 100, 880, 500}},
      {"no room right, room left", {600, 100, 900, 400}, {480, 400}, {120, 100, 600, 500}},
      {"low on the screen: moved up", {600, 619, 900, 760}, {480, 400}, {120, 368, 600, 768}},
      {"room on neither side: at the right edge", {300, 100, 700, 400}, {480, 400},
       {544, 100, 1024, 500}},
      {"above the panel: moved down", {100, 0, 400, 300}, {480, 400}, {400, 32, 880, 432}},
      {"larger than the work area", {100, 100, 400, 400}, {2000, 900}, {0, 32, 1024, 768}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceBeside(c.owner, c.size, work), c.placed) << c.what;
}

}  // namespace
}  // namespace platform
