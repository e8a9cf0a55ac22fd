// The "Astronomical Snapshot" page: rows and centring.
#include "infowindows/snapshot_lines.h"

#include <gtest/gtest.h>

namespace infowindows {
namespace {

TEST(SnapshotLines, TitleRuleAndCentredLines) {
  AstroDataLines lines;
  for (int i = 0; i < kAstroLineCount; ++i) lines[i] = std::string(10 + i, 'a' + i);
  lines[0] = "Sunday, 3 March, 1996 at 2:30 pm";  // 32 characters
  lines[1] = std::string(80, 'x');
  lines[2] = std::string(82, 'y');
  lines[3] = std::string(85, 'z');

  const std::vector<PrintLine> page = SnapshotLines(lines);
  ASSERT_EQ(page.size(), 2u + kAstroLineCount);
  EXPECT_EQ(page[0], (PrintLine{2, "           Zodiax Astronomical Snapshot"}));
  EXPECT_EQ(page[1], (PrintLine{3, std::string(11, ' ') + std::string(59, '-')}));
  EXPECT_EQ(page[2].Text, std::string(24, ' ') + lines[0]);  // (75 - 32) div 2 + 3
  EXPECT_EQ(page[3].Text, " " + lines[1]);                   // -5 div 2 is -2
  EXPECT_EQ(page[4].Text, lines[2]);
  EXPECT_EQ(page[5].Text, lines[3]);                         // never fewer than none
  EXPECT_EQ(page[6].Text, std::string((75 - 14) / 2 + 3, ' ') + lines[4]);

  // An empty row after the place line (8002) and after the Sun's position (8009).
  const int rows[kAstroLineCount] = {5, 6, 7, 9, 10, 11, 12, 13, 14, 15,
                                     17, 18, 19, 20, 21, 22, 23};
  for (int i = 0; i < kAstroLineCount; ++i) EXPECT_EQ(page[2 + i].Row, rows[i]) << 8000 + i;
}

}  // namespace
}  // namespace infowindows
