// A finished report in both of its forms: the lines of its text file and the
// same texts placed on the printed page.
#pragma once

#include <string>
#include <vector>

namespace reports {

// One text of the printed page, drawn with TextOut at x = Column × CW and
// y = Row × LH (the printer's character width and line height).
struct PrintedText {
  int Column = 0;
  int Row = 0;
  std::string Text;
  friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

using PrintedPage = std::vector<PrintedText>;

struct ReportText {
  std::string FileName;            // "CALENDAR.TXT", "MOON.TXT" or "SUNRISE.TXT"
  std::vector<std::string> Lines;  // the file's lines, without their line ends
  PrintedPage Page;
};

// The page of a report that prints its file's lines where they stand: line
// i at row i, column 0. Empty lines take their row but are not drawn.
PrintedPage PageOfLines(const std::vector<std::string>& lines);

}  // namespace reports
