/*
 * Picks a font size by trial. ExtentOf reduces a page to its row and column counts, and FitOnPaper
 * asks the caller's cellAt for the character cell at one size after another, from large to small.
 * The first pass wants rows and columns to fit, the second only columns; both end in FitAt, which
 * works out the sheets.
 */
#include "reports/page_fit.h"

#include <algorithm>

namespace reports {

namespace {

bool ColumnsFit(PageExtent extent, int width, TextCell cell) {
  return extent.Columns * cell.CharWidth <= width;
}

bool RowsFit(PageExtent extent, int height, TextCell cell) {
  return extent.Rows * cell.LineHeight <= height;
}

PageFit FitAt(int tenths, TextCell cell, PageExtent extent, int height) {
  PageFit fit;
  fit.FontTenths = tenths;
  fit.Cell = cell;
  fit.RowsPerSheet = std::max(1, cell.LineHeight > 0 ? height / cell.LineHeight : extent.Rows);
  // Rounds up: 130 rows at 60 per sheet give (130 + 59) / 60 = 3 sheets. An empty page still takes
  // one.
  fit.Sheets = std::max(1, (extent.Rows + fit.RowsPerSheet - 1) / fit.RowsPerSheet);
  return fit;
}

}  // namespace

PageExtent ExtentOf(const PrintedPage& page) {
  PageExtent extent;
  for (const PrintedText& text : page) {
    extent.Rows = std::max(extent.Rows, text.Row + 1);
    extent.Columns = std::max(extent.Columns, text.Column + static_cast<int>(text.Text.size()));
  }
  return extent;
}

PageFit FitOnPaper(PageExtent extent, int width, int height, const CellAtSize& cellAt) {
  for (int tenths = kPageFontTenths; tenths >= kSmallestFitTenths; tenths -= kFontStepTenths) {
    const TextCell cell = cellAt(tenths);
    if (ColumnsFit(extent, width, cell) && RowsFit(extent, height, cell)) {
      return FitAt(tenths, cell, extent, height);
    }
  }
  // Too many rows for one sheet at a readable size: the largest font whose
  // columns fit, on as many sheets as the rows need.
  int tenths = kPageFontTenths;
  // Starts again at the full size, because the first pass may have failed on the rows alone.
  TextCell cell = cellAt(tenths);
  while (tenths > kSmallestFontTenths && !ColumnsFit(extent, width, cell)) {
    tenths -= kFontStepTenths;
    cell = cellAt(tenths);
  }
  return FitAt(tenths, cell, extent, height);
}

}  // namespace reports
