// The one-page "Astronomical Snapshot" printout of the astronomical data
// lines: a title, a rule, then every line centred on a 75-character page
// width.
#pragma once

#include <string>
#include <vector>

#include "infowindows/astro_data.h"

namespace infowindows {

// A text drawn at x = 0, y = Row line heights from the top of the page.
struct PrintLine {
  int Row = 0;
  std::string Text;
  friend bool operator==(const PrintLine&, const PrintLine&) = default;
};

// Title on row 2, rule on row 3, the lines 8000..8016 from row 5 on, with
// an empty row after 8002 and after 8009. Each line is preceded by
// (75 - its length) div 2 + 3 spaces (none when that is negative).
std::vector<PrintLine> SnapshotLines(const AstroDataLines& lines);

}  // namespace infowindows
