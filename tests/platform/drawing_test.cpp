// Pixel tests of the drawing calls on a bitmap in a memory context.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/device_context.h"

namespace platform {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// The colour GRAY_BRUSH paints, so a fill can be told from the black outline around it.
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kLightGray = RGB(192, 192, 192);
constexpr COLORREF kYellow = RGB(255, 255, 128);
// None of the stock pens and brushes used here paints this colour, so a pixel that still has it
// was not touched.
constexpr COLORREF kBackground = RGB(0, 128, 128);

// A memory context on a 40 x 40 bitmap of one colour.
class Drawing : public ::testing::Test {
 protected:
  Drawing() : bitmap(CreateCompatibleBitmap(40, 40)), dc(CreateCompatibleDC(nullptr)) {
    dc->SelectObject(bitmap.get());
    Clear(kBackground);
  }
  void Clear(COLORREF color) {
    const auto brush = CreateSolidBrush(color);
    // FillRect takes the brush as an argument and leaves the selected one alone, so a test still
    // starts with the default white brush after Clear. The right and bottom of 40 are exclusive:
    // pixels 0 to 39 are filled.
    dc->FillRect({0, 0, 40, 40}, brush.get());
  }
  COLORREF At(int x, int y) const { return dc->GetPixel(x, y); }
  // Scans the whole bitmap, so comparing a count with an expected area also shows that nothing was
  // painted elsewhere.
  int Count(COLORREF color) const {
    int n = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) n += At(x, y) == color;
    return n;
  }

  // Declared before dc and so destroyed after it: the context goes away while the bitmap selected
  // into it still exists.
  std::unique_ptr<Bitmap> bitmap;
  std::unique_ptr<DeviceContext> dc;
};

// Uses the default black pen and white brush. The box from (2, 2) to (10, 8) covers columns 2 to 9
// and rows 2 to 7, outline included, which makes the 8 * 6 pixels counted at the end.
TEST_F(Drawing, RectangleLeavesOutItsRightAndBottomEdge) {
  dc->Rectangle(2, 2, 10, 8);
  EXPECT_EQ(At(2, 2), kBlack);
  EXPECT_EQ(At(9, 5), kBlack);
  EXPECT_EQ(At(5, 7), kBlack);
  EXPECT_EQ(At(5, 5), kWhite);
  EXPECT_EQ(At(10, 5), kBackground);
  EXPECT_EQ(At(5, 8), kBackground);
  EXPECT_EQ(Count(kBlack) + Count(kWhite), 8 * 6);
}

// The fill still starts at (2, 2) but stops one column and one row earlier than the outline would:
// columns 2 to 8 and rows 2 to 6, or 7 * 5 pixels.
TEST_F(Drawing, WithoutAPenTheBrushCoversOnePixelLess) {
  dc->SelectObject(GetStockObject(NULL_PEN));
  dc->SelectObject(GetStockObject(GRAY_BRUSH));
  dc->Rectangle(2, 2, 10, 8);
  EXPECT_EQ(At(2, 2), kGray);
  EXPECT_EQ(At(8, 6), kGray);
  EXPECT_EQ(At(9, 5), kBackground);
  EXPECT_EQ(At(5, 7), kBackground);
  EXPECT_EQ(Count(kGray), 7 * 5);
}

// The end point stays unpainted, yet it becomes the current position, so a following LineTo would
// start there and paint it.
TEST_F(Drawing, LineToLeavesOutItsEndPoint) {
  dc->MoveTo(1, 1);
  dc->LineTo(6, 1);
  for (int x = 1; x <= 5; ++x) EXPECT_EQ(At(x, 1), kBlack) << x;
  EXPECT_EQ(At(6, 1), kBackground);
  dc->MoveTo(10, 10);
  dc->LineTo(14, 14);
  EXPECT_EQ(At(13, 13), kBlack);
  EXPECT_EQ(At(14, 14), kBackground);
  EXPECT_EQ(dc->GetCurrentPosition(), (POINT{14, 14}));
}

// Each segment leaves out its own end. (5, 0) is painted because the second segment starts there;
// (5, 5) starts no segment and stays background.
TEST_F(Drawing, PolylineDrawsEveryCornerButTheLast) {
  const POINT points[] = {{0, 0}, {5, 0}, {5, 5}};
  dc->MoveTo(30, 30);
  dc->Polyline(points, 3);
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(At(5, 0), kBlack);
  EXPECT_EQ(At(5, 4), kBlack);
  EXPECT_EQ(At(5, 5), kBackground);
  EXPECT_EQ(dc->GetCurrentPosition(), (POINT{30, 30}));  // Polyline keeps the position
}

TEST_F(Drawing, NullPenDrawsNothing) {
  dc->SelectObject(GetStockObject(NULL_PEN));
  dc->MoveTo(0, 0);
  dc->LineTo(20, 0);
  EXPECT_EQ(Count(kBackground), 40 * 40);
}

// The box spans columns and rows 3 to 33. That is 31 pixels, an odd number, so there is a true
// centre pixel at 18.
TEST_F(Drawing, EllipseFillsInsideItsBox) {
  dc->SelectObject(GetStockObject(GRAY_BRUSH));
  dc->Ellipse(3, 3, 34, 34);
  EXPECT_EQ(At(18, 18), kGray);
  EXPECT_EQ(At(3, 18), kBlack);   // left end of the middle row
  EXPECT_EQ(At(33, 18), kBlack);  // right end: column 33 is the last inside
  EXPECT_EQ(At(18, 3), kBlack);
  EXPECT_EQ(At(18, 33), kBlack);
  EXPECT_EQ(At(34, 18), kBackground);
  EXPECT_EQ(At(18, 34), kBackground);
  EXPECT_EQ(At(4, 4), kBackground);  // corner of the box, outside the disc
  // Symmetric about the centre pixel (18, 18).
  for (int d = 0; d <= 15; ++d) {
    // Row 10 is mirrored left to right and column 10 top to bottom. The last step, d = 15,
    // compares 3 with 33, the outermost pixels of the box.
    EXPECT_EQ(At(18 - d, 10), At(18 + d, 10)) << d;
    EXPECT_EQ(At(10, 18 - d), At(10, 18 + d)) << d;
  }
}

// The last four arguments of Pie are two points, giving the directions from the centre in which
// the sweep starts and ends. (18, 3) lies straight above the centre (18, 18) and (18, 34) straight
// below it.
TEST_F(Drawing, PieFillsTheSweepCounterClockwiseFromStartToEnd) {
  Clear(kWhite);
  dc->SelectObject(GetStockObject(GRAY_BRUSH));
  // The waxing half of the minimized moon: top, round the left, to the bottom.
  dc->Pie(3, 3, 34, 34, 18, 3, 18, 34);
  EXPECT_EQ(At(10, 18), kGray);
  EXPECT_EQ(At(17, 10), kGray);
  EXPECT_EQ(At(18, 10), kBlack);  // the radial
  EXPECT_EQ(At(3, 18), kBlack);   // the arc
  EXPECT_EQ(At(25, 18), kWhite);  // the other half is left alone
  EXPECT_EQ(At(33, 18), kWhite);
  // The other way round gives the right half.
  Clear(kWhite);
  // With the two points swapped, the counterclockwise sweep runs from the bottom round the right
  // to the top, so the other half is filled.
  dc->Pie(3, 3, 34, 34, 18, 34, 18, 3);
  EXPECT_EQ(At(25, 18), kGray);
  EXPECT_EQ(At(10, 18), kWhite);
}

// The ellipse is drawn with NULL_BRUSH, so its inside stays white and its black outline is the
// border. The outline's left end is at column 5: column 6 is filled, column 4 is not reached.
TEST_F(Drawing, FloodFillStopsAtTheBorderColour) {
  Clear(kWhite);
  dc->SelectObject(GetStockObject(NULL_BRUSH));
  dc->Ellipse(5, 5, 30, 30);
  dc->SelectObject(GetStockObject(GRAY_BRUSH));
  EXPECT_TRUE(dc->FloodFill(17, 17, kBlack));
  EXPECT_EQ(At(17, 17), kGray);
  EXPECT_EQ(At(6, 17), kGray);
  EXPECT_EQ(At(5, 17), kBlack);
  EXPECT_EQ(At(4, 17), kWhite);
  EXPECT_EQ(At(1, 1), kWhite);
  EXPECT_FALSE(dc->FloodFill(5, 17, kBlack));  // starting on the border
}

TEST_F(Drawing, FloodFillCrossesOtherColoursInside) {
  Clear(kWhite);
  dc->SelectObject(GetStockObject(NULL_BRUSH));
  // The outline runs along columns and rows 0 and 19, so it holds the fill within 1 to 18 and (25,
  // 5) stays white.
  dc->Rectangle(0, 0, 20, 20);
  dc->SelectObject(GetStockObject(WHITE_PEN));
  dc->MoveTo(1, 10);
  dc->LineTo(19, 10);
  dc->SelectObject(GetStockObject(GRAY_BRUSH));
  dc->FloodFill(5, 5, kBlack);
  EXPECT_EQ(At(5, 10), kGray);
  EXPECT_EQ(At(5, 15), kGray);
  EXPECT_EQ(At(25, 5), kWhite);
}

// DPSoa combines the bits as destination AND (pattern OR source). Under the black picture the
// source is 0, which leaves destination AND pattern: 192 & 128 = 128 at gray pattern pixels, 192 &
// 255 = 192 at white ones.
TEST_F(Drawing, DPSoaGraysAPictureThroughACheckerboard) {
  Clear(kLightGray);
  // The picture: a black square.
  const auto picture = CreateCompatibleBitmap(8, 8);
  const auto memory = CreateCompatibleDC(dc.get());
  memory->SelectObject(picture.get());
  memory->SelectObject(GetStockObject(BLACK_BRUSH));
  memory->SelectObject(GetStockObject(NULL_PEN));
  // With the null pen the fill stops one pixel short, so 9 is needed to cover all 8 columns and
  // rows.
  memory->Rectangle(0, 0, 9, 9);
  // The graying brush: gray and white pixels alternating.
  auto checker = CreateCompatibleBitmap(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) checker->image.setPixel(x, y, (x + y) % 2 ? 0xFFFFFFFF : 0xFF808080);
  const auto graying = CreatePatternBrush(*checker);
  dc->SelectObject(graying.get());
  ASSERT_TRUE(dc->BitBlt(10, 10, 8, 8, memory.get(), 0, 0, DPSoa));
  // Gray is expected where x + y is even, as in the checkerboard itself: the block's offset of 10
  // + 10 is even and does not swap the colours.
  for (int y = 10; y < 18; ++y)
    for (int x = 10; x < 18; ++x)
      EXPECT_EQ(At(x, y), (x + y) % 2 ? kLightGray : kGray) << x << "," << y;
  EXPECT_EQ(At(18, 10), kLightGray);
  EXPECT_EQ(At(9, 10), kLightGray);
}

// The fill value is 0xAARRGGBB, while a COLORREF keeps red in its lowest byte, so the expected
// colour goes through RGB(). The block covers columns 5 to 8 and rows 6 to 9, which puts (9, 9)
// just outside.
TEST_F(Drawing, SrcCopyCopiesTheBlock) {
  const auto picture = CreateCompatibleBitmap(4, 4);
  picture->image.fill(0xFF123456);
  const auto memory = CreateCompatibleDC(dc.get());
  memory->SelectObject(picture.get());
  ASSERT_TRUE(dc->BitBlt(5, 6, 4, 4, memory.get(), 0, 0, SRCCOPY));
  EXPECT_EQ(At(5, 6), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(At(8, 9), RGB(0x12, 0x34, 0x56));
  EXPECT_EQ(At(9, 9), kBackground);
}

TEST_F(Drawing, OpaqueTextFillsItsCellTransparentTextDoesNot) {
  LogFont logFont;
  logFont.faceName = "Helv";
  logFont.height = 12;
  const auto font = CreateFontIndirect(logFont);
  dc->SelectObject(font.get());
  dc->SetBkColor(kYellow);
  dc->SetTextColor(kBlack);
  // The extent depends on the selected font, so it is measured after SelectObject. It also gives
  // the first column right of the cell, 2 + extent.cx, which must stay background.
  const SIZE extent = dc->GetTextExtent("Wed");
  EXPECT_GT(extent.cx, 10);
  EXPECT_LE(extent.cy, 12);
  dc->TextOut(2, 2, "Wed");
  EXPECT_EQ(At(2, 2), kYellow);  // the cell's corner, clear of the glyphs
  EXPECT_GT(Count(kBlack), 10);
  EXPECT_EQ(At(2 + extent.cx, 2), kBackground);

  Clear(kBackground);
  // The first half relies on a new context being opaque. The yellow background colour stays set
  // from here on, but transparent text must not use it.
  dc->SetBkMode(TRANSPARENT);
  dc->TextOut(2, 2, "Wed");
  EXPECT_EQ(Count(kYellow), 0);
  EXPECT_GT(Count(kBlack), 10);
  // Only the text and background colours: no antialiasing.
  EXPECT_EQ(Count(kBlack) + Count(kBackground), 40 * 40);
}

// Each call hands back the previous object of the same kind. The first returns for pen, brush and
// font therefore also pin down the defaults of a new context: BLACK_PEN, WHITE_BRUSH and
// SYSTEM_FONT.
TEST_F(Drawing, SelectObjectReturnsWhatItReplaced) {
  const auto pen = CreatePen(PS_SOLID, 1, kGray);
  EXPECT_EQ(dc->SelectObject(pen.get()), GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc->SelectObject(GetStockObject(WHITE_PEN)), pen.get());
  EXPECT_EQ(dc->SelectObject(GetStockObject(GRAY_BRUSH)), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(dc->SelectObject(GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
  const auto other = CreateCompatibleBitmap(2, 2);
  EXPECT_EQ(dc->SelectObject(other.get()), bitmap.get());
}

TEST_F(Drawing, APenDeletedWhileSelectedStillDraws) {
  {
    const auto pen = CreatePen(PS_SOLID, 1, kGray);
    // The pen's owner goes out of scope right after this, so the line below can be gray only if
    // the context keeps what it needs of the pen.
    dc->SelectObject(pen.get());
  }
  dc->MoveTo(0, 0);
  dc->LineTo(3, 0);
  EXPECT_EQ(At(1, 0), kGray);
}

// A requested face name, the pitch and family hint that goes with it, and the installed family
// expected to replace it. The hint decides when the name is unknown or empty.
struct FaceCase {
  const char* face;
  int pitchAndFamily;
  const char* family;
};

class FaceMapping : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceMapping, StandsInWithAnInstalledFont) {
  const auto& c = GetParam();
  LogFont logFont;
  logFont.faceName = c.face;
  logFont.pitchAndFamily = c.pitchAndFamily;
  logFont.height = 20;
  EXPECT_EQ(MappedFamily(c.face, c.pitchAndFamily), c.family);
  // Asks Qt which font it really resolved, so this check needs the Liberation fonts on the
  // machine; the check before it covers the mapping alone.
  EXPECT_EQ(QFontInfo(MakeQFont(logFont)).family(), c.family);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceMapping,
                         ::testing::Values(FaceCase{"Times", 0x32, "Liberation Serif"},
                                           FaceCase{"Helv", 0x32, "Liberation Sans"},
                                           FaceCase{"MS Sans Serif", 0, "Liberation Sans"},
                                           FaceCase{"NoSuchFace", FF_ROMAN, "Liberation Serif"},
                                           FaceCase{"", FF_MODERN, "Liberation Mono"}),
                         [](const auto& info) {
                           std::string name = std::string(info.param.face) + "_" +
                                              std::to_string(info.param.pitchAndFamily);
                           // Test names may hold only letters, digits and underscores. "MS Sans
                           // Serif" with 0 becomes MS_Sans_Serif_0, and 0x32 shows up in decimal,
                           // as in Helv_50.
                           for (auto& c : name) if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(Fonts, ALogicalHeightIsTheCellHeight) {
  for (const int height : {12, 20}) {
    LogFont logFont;
    logFont.faceName = "Times";
    logFont.height = height;
    const auto font = CreateFontIndirect(logFont);
    auto dc = CreateCompatibleDC(nullptr);
    dc->SelectObject(font.get());
    const int cell = dc->GetTextMetrics().tmHeight;
    EXPECT_LE(cell, height);
    // The cell may fall one pixel short but never exceed the request: for 12, both 11 and 12 pass.
    EXPECT_GE(cell, height - 1);
  }
}

}  // namespace
}  // namespace platform
