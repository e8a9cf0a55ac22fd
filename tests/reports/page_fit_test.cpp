// A report page on paper: the largest font at which it fits, down to eight
// points; else the rows go on further sheets at the largest font whose
// columns fit. The cells here grow with the font as Courier's do: a line
// 1.2 and a character 0.6 of the size, in tenths of a point.
#include "reports/page_fit.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

TextCell CourierLike(int tenths) { return {tenths * 12 / 10, tenths * 6 / 10}; }

TEST(PageFit, LargestFontThatFitsElseFurtherSheets) {
  struct Case {
    const char* what;
    PageExtent extent;
    int width, height;
    int tenths, rowsPerSheet, sheets;
  };
  const Case cases[] = {
      {"fits at ten points", {72, 78}, 5000, 9000, 100, 75, 1},
      {"a little short: nine and a half", {72, 78}, 5000, 8300, 95, 72, 1},
      {"far too short: two sheets at ten points", {72, 78}, 5000, 5500, 100, 45, 2},
      {"too narrow: smaller, also below eight points", {40, 78}, 2400, 9000, 50, 150, 1},
      {"an empty page", {0, 0}, 5000, 9000, 100, 75, 1},
  };
  for (const Case& c : cases) {
    const PageFit fit = FitOnPaper(c.extent, c.width, c.height, CourierLike);
    EXPECT_EQ(fit.FontTenths, c.tenths) << c.what;
    EXPECT_EQ(fit.RowsPerSheet, c.rowsPerSheet) << c.what;
    EXPECT_EQ(fit.Sheets, c.sheets) << c.what;
    EXPECT_LE(c.extent.Columns * fit.Cell.CharWidth, c.width) << c.what;
  }
}

TEST(PageFit, ExtentIsTheLastRowAndTheWidestText) {
  const PrintedPage page = {{0, 2, "title"}, {17, 5, "rest of a line"}, {0, 70, "end"}};
  const PageExtent extent = ExtentOf(page);
  EXPECT_EQ(extent.Rows, 71);
  EXPECT_EQ(extent.Columns, 17 + 14);
}

}  // namespace
}  // namespace reports
