// Pictures, icons and cursors by resource name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include "platform/device_context.h"
#include "platform/pictures.h"
#include "platform/pictures_qt.h"

namespace platform {
namespace {

// The graying checkerboard: gray and white pixels alternating.
const char* const kGraying[] = {
    "8 8 2 1", ". c #808080", "# c #FFFFFF",
    ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.",
    ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#."};

// A cursor with its hot spot at (3, 2) in the header.
const char* const kCursor[] = {"4 4 2 1 3 2", ". c #000000", "  c None",
                               "....", ".  .", ".  .", "...."};

TEST(Pictures, BitmapsComeFromTheirXpmByName) {
  RegisterPicture("GRAYINGBITMAP", kGraying);
  // Registered in capitals and found in mixed case: letter case in names does not matter.
  const auto bitmap = LoadBitmap("GrayingBitmap");
  ASSERT_NE(bitmap, nullptr);
  BITMAP size;
  GetObject(*bitmap, &size);
  EXPECT_EQ(size.bmWidth, 8);
  EXPECT_EQ(size.bmHeight, 8);
  // The mask drops the alpha byte, leaving 0xRRGGBB to compare.
  EXPECT_EQ(bitmap->image.pixel(0, 0) & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(bitmap->image.pixel(1, 0) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(LoadBitmap("509"), nullptr);  // a missing bitmap gives no picture
}

TEST(Pictures, APatternBrushFromABitmapTilesFromTheOrigin) {
  RegisterPicture("GRAYINGBITMAP", kGraying);
  const auto bitmap = LoadBitmap("GRAYINGBITMAP");
  const auto brush = CreateBrushIndirect({BS_PATTERN, 0, bitmap.get()});
  auto target = CreateCompatibleBitmap(20, 20);
  auto dc = CreateCompatibleDC(nullptr);
  dc->SelectObject(target.get());
  dc->FillRect({0, 0, 20, 20}, brush.get());
  // The 8 x 8 tile repeats from (0, 0), so coordinates count modulo 8: (8, 8) shows tile pixel (0,
  // 0), gray, and (17, 4) shows (1, 4), white.
  EXPECT_EQ(dc->GetPixel(8, 8), RGB(128, 128, 128));
  EXPECT_EQ(dc->GetPixel(9, 8), RGB(255, 255, 255));
  EXPECT_EQ(dc->GetPixel(17, 4), RGB(255, 255, 255));
  EXPECT_EQ(dc->GetPixel(17, 3), RGB(128, 128, 128));
}

TEST(Pictures, IconsAndCursorsAreLoadedOnce) {
  RegisterPicture("icon_1", kGraying);
  RegisterPicture("CURSOR_1", kCursor);
  const Icon* icon = LoadIcon("ICON_1");
  ASSERT_NE(icon, nullptr);
  // The same pointer comes back for both spellings: the icon is shared, not loaded again.
  EXPECT_EQ(icon, LoadIcon("icon_1"));
  EXPECT_EQ(icon->image.size(), QSize(8, 8));
  const Cursor* cursor = LoadCursor("cursor_1");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->cursor.hotSpot(), QPoint(3, 2));
  EXPECT_EQ(LoadCursor("CURSOR_2"), nullptr);
  EXPECT_EQ(ArrowCursor()->cursor.shape(), Qt::ArrowCursor);
}

// Installed, the program's icon comes from the icon theme, while dialogs
// keep drawing its picture; without the theme's icon the picture serves.
TEST(Pictures, ThemeIconTakesThePicturesPlace) {
  // Its directory is deleted with this object, so it has to outlive the icon lookups below.
  const QTemporaryDir themes;
  ASSERT_TRUE(themes.isValid());
  const QString apps = themes.path() + "/hicolor/32x32/apps";
  ASSERT_TRUE(QDir().mkpath(apps));
  QFile index(themes.path() + "/hicolor/index.theme");
  ASSERT_TRUE(index.open(QIODevice::WriteOnly));
  // Qt finds a theme's icons through this index, so it must list the directory the picture is
  // saved in.
  index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
              "[32x32/apps]\nSize=32\nType=Fixed\n");
  // Closing writes out what is still buffered before Qt reads the index.
  index.close();
  QImage green(32, 32, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  ASSERT_TRUE(green.save(apps + "/zx_probe.png"));
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName("hicolor");

  RegisterPicture("probe_themed", kGraying);
  RegisterPicture("probe_plain", kGraying);
  UseThemeIcon("probe_themed", "zx_probe");
  UseThemeIcon("probe_plain", "zx_not_in_the_theme");
  const Icon* themed = LoadIcon("probe_themed");
  ASSERT_NE(themed, nullptr);
  // Pure green can only come from the theme's file, as the registered picture has just gray and
  // white. The next check shows that the picture itself is kept, still 8 x 8.
  EXPECT_EQ(themed->icon.pixmap(32, 32).toImage().pixel(5, 5) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(themed->image.size(), QSize(8, 8));
  const Icon* plain = LoadIcon("probe_plain");
  ASSERT_NE(plain, nullptr);
  // Asked for at the picture's own size, so that no scaling blends the gray and white pixels. Gray
  // at (0, 0) shows the registered picture served in place of the absent theme icon.
  EXPECT_EQ(plain->icon.pixmap(8, 8).toImage().pixel(0, 0) & 0xFFFFFF, 0x808080u);
}

}  // namespace
}  // namespace platform
