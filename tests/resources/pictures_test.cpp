// The compiled-in pictures load under their resource names, in the sizes
// the windows are laid out for.
#include <gtest/gtest.h>

#include <set>

#include "platform/pictures_qt.h"
#include "resources/pictures.h"
#include "resources/toolbar_data.h"

namespace resources {
namespace {

class PicturesTest : public ::testing::Test {
 protected:
  // Runs before each test, so the lookups by name find their data whichever test is run alone.
  // Within one process both registrations are therefore repeated and must bear it.
  void SetUp() override {
    RegisterPictures();
    RegisterToolbarData();
  }
};

TEST_F(PicturesTest, EveryToolbarButtonHasA20By20PictureOfAtMost16Colours) {
  const std::vector<std::uint16_t> words = FindToolbarWords(kMainToolbarData);
  const std::vector<std::uint16_t>* data = &words;
  ASSERT_FALSE(data->empty());
  // The first word is the number of entries and each entry takes two more words. With 11 buttons
  // and 2 separators that makes 1 + 2 * 13 = 27 words. The emptiness check above has to stop the
  // test first, since front() needs an element.
  ASSERT_EQ(data->size(), 1u + 2u * data->front());
  int buttons = 0, separators = 0;
  for (size_t entry = 1; entry < data->size(); entry += 2) {
    const int bitmapId = (*data)[entry];
    // An id of 0 marks a separator, which has no picture to load. The second word of each pair is
    // not examined here.
    if (bitmapId == 0) {
      ++separators;
      continue;
    }
    ++buttons;
    const auto bitmap = platform::LoadBitmap(std::to_string(bitmapId));
    ASSERT_NE(bitmap, nullptr) << bitmapId;
    EXPECT_EQ(bitmap->Width(), 20) << bitmapId;
    EXPECT_EQ(bitmap->Height(), 20) << bitmapId;
    // The set keeps each distinct colour once, so its size after 400 pixels is the number of
    // colours used.
    std::set<QRgb> colours;
    for (int y = 0; y < bitmap->Height(); ++y) {
      for (int x = 0; x < bitmap->Width(); ++x) colours.insert(bitmap->image.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16u) << bitmapId;
  }
  EXPECT_EQ(buttons, 11);
  EXPECT_EQ(separators, 2);
}

TEST_F(PicturesTest, TheGrayingBitmapIsAGrayAndWhiteCheckerboard) {
  const auto bitmap = platform::LoadBitmap("GrayingBitmap");
  ASSERT_NE(bitmap, nullptr);
  ASSERT_EQ(bitmap->Width(), 8);
  ASSERT_EQ(bitmap->Height(), 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // An even sum of the coordinates means gray, so the top left pixel is gray and its
      // neighbours to the right and below are white.
      EXPECT_EQ(bitmap->image.pixel(x, y), (x + y) % 2 == 0 ? qRgb(128, 128, 128) : qRgb(255, 255, 255))
          << x << "," << y;
    }
  }
}

TEST_F(PicturesTest, IconsCursorAndPushButtonPicturesLoad) {
  struct Case {
    const char* name;
    // The expected width and height alike, as these pictures are square.
    int size;
  };
  for (const Case& picture : {Case{"icon_1", 32}, Case{"icon_1_16", 16}, Case{"button_ok", 16},
                              Case{"button_cancel", 16}, Case{"button_help", 16}}) {
    const platform::Icon* icon = platform::LoadIcon(picture.name);
    ASSERT_NE(icon, nullptr) << picture.name;
    EXPECT_EQ(icon->image.width(), picture.size) << picture.name;
    EXPECT_EQ(icon->image.height(), picture.size) << picture.name;
  }
  const platform::Cursor* cursor = platform::LoadCursor("CURSOR_1");
  ASSERT_NE(cursor, nullptr);
  // The hot spot is the cursor's top left pixel.
  EXPECT_EQ(cursor->cursor.hotSpot(), QPoint(0, 0));
}

}  // namespace
}  // namespace resources
