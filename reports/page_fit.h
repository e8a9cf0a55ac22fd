// How a report's page goes onto the paper it is printed on: the largest
// font, from the page's own size down to the smallest still easily read,
// at which every row and every column fits; when even that is too large,
// the largest font whose columns fit, the rows continuing on further
// sheets. No line is ever cut.
#pragma once

#include <functional>

#include "reports/report_text.h"

namespace reports {

// Font sizes in tenths of a point.
inline constexpr int kPageFontTenths = 100;      // the size a page is printed at when it fits
inline constexpr int kSmallestFitTenths = 80;    // below this a page continues on another sheet
inline constexpr int kSmallestFontTenths = 40;   // only for lines too wide for the paper
inline constexpr int kFontStepTenths = 5;

// The rows and columns a page's texts take.
struct PageExtent {
  int Rows = 0;
  int Columns = 0;
};
PageExtent ExtentOf(const PrintedPage& page);

// The line height and character width of the page's font at a size.
struct TextCell {
  int LineHeight = 0;
  int CharWidth = 0;
};
using CellAtSize = std::function<TextCell(int tenthsOfPoint)>;

struct PageFit {
  int FontTenths = kPageFontTenths;
  TextCell Cell;
  int RowsPerSheet = 0;
  int Sheets = 1;
};

// The fit of `extent` on a printable area of `width` × `height` pixels.
PageFit FitOnPaper(PageExtent extent, int width, int height, const CellAtSize& cellAt);

}  // namespace reports
