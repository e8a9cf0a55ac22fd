/*
 * Lays the astronomical data lines out as rows of a printed page, using leading blanks for
 * horizontal placement and row numbers for vertical placement.
 */
#include "infowindows/snapshot_lines.h"

namespace infowindows {

namespace {

constexpr int kTitleRow = 2;
constexpr int kTitleIndent = 11;
constexpr int kRuleLength = 59;
constexpr int kPageWidth = 75;
constexpr int kLineIndent = 3;

}  // namespace

std::vector<PrintLine> SnapshotLines(const AstroDataLines& lines) {
  std::vector<PrintLine> page;
  int row = kTitleRow;
  const std::string indent(kTitleIndent, ' ');
  page.push_back({row++, indent + "Zodiax Astronomical Snapshot"});
  page.push_back({row, indent + std::string(kRuleLength, '-')});
  // The rule did not advance the row, so this skips it and one empty row: 3 becomes 5.
  row += 2;
  for (int i = 0; i < kAstroLineCount; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i)];
    const int length = static_cast<int>(line.size());
    // A 60-character line gets 15 / 2 + 3 = 10 blanks. The clamp below matters because a negative
    // count cast to size_t would be huge.
    const int spaces = (kPageWidth - length) / 2 + kLineIndent;
    page.push_back(
        {row, std::string(static_cast<std::size_t>(spaces > 0 ? spaces : 0), ' ') + line});
    // One row is left empty after the place and after the Sun's position.
    row += i == kPlaceLine || i == kSunPositionLine ? 2 : 1;
  }
  return page;
}

}  // namespace infowindows
