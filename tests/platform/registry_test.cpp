// Compiled-in resources are found by name regardless of letter case.
#include <gtest/gtest.h>

#include "platform/accelerator_table.h"
#include "platform/dialog_template.h"
#include "platform/pictures.h"
#include "platform/raw_resources.h"

namespace platform {
namespace {

// An XPM picture: the header gives width, height, number of colours and characters per pixel, so
// this is one black pixel.
const char* const kDot[] = {"1 1 1 1", ". c #000000", "."};

DialogTemplate Named(const char* name, const char* caption) {
  DialogTemplate dialog;
  dialog.name = name;
  dialog.caption = caption;
  return dialog;
}

TEST(Resources, AreFoundByNameInAnyLetterCase) {
  RegisterPicture("GRAYINGBITMAP", kDot);
  // This compares addresses: the lookup hands back the registered array itself.
  EXPECT_EQ(FindPicture("GrayingBitmap"), kDot);
  EXPECT_EQ(FindPicture("500"), nullptr);

  RegisterDialogTemplate(Named("TwoDate", "Two Date Selection"));
  // Must stop the test on null, as the next line dereferences the result.
  ASSERT_NE(FindDialogTemplate("TWODATE"), nullptr);
  EXPECT_EQ(FindDialogTemplate("twodate")->caption, "Two Date Selection");

  RegisterAccelerators("accelerators_1", {{.key = 0x70, .command = 200}});
  ASSERT_NE(FindAccelerators("ACCELERATORS_1"), nullptr);
  EXPECT_EQ(FindAccelerators("ACCELERATORS_1")->front().command, 200);

}

TEST(Resources, RawResourcesAreFoundByTypeAndName) {
  // One separator of 8 pixels and one button: bitmap 500, command 198.
  RegisterRawResource("ToolBarData", "ToolBarData_1", {2, 0, 0, 0, 8, 0, 0xF4, 0x01, 198, 0});
  const ResourceBytes* bytes = FindResource("TOOLBARDATA", "toolbardata_1");
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(bytes->size(), 10u);
  // The number is stored low byte first: 0xF4 is 244 and 0x01 adds 256, which makes 500.
  EXPECT_EQ((*bytes)[6] | ((*bytes)[7] << 8), 500);
  // Type and name must both match: here the name is unknown, and on the next line the type.
  EXPECT_EQ(FindResource("ToolBarData", "ToolBarData_2"), nullptr);
  EXPECT_EQ(FindResource("Other", "ToolBarData_1"), nullptr);
}

// The two names differ only in letter case, so they count as one entry and the second registration
// wins. The lookup uses a third spelling to show that neither stored spelling matters.
TEST(Resources, ALaterEntryReplacesAnEarlierOne) {
  RegisterDialogTemplate(Named("SAME", "first"));
  RegisterDialogTemplate(Named("same", "second"));
  EXPECT_EQ(FindDialogTemplate("Same")->caption, "second");
}

}  // namespace
}  // namespace platform
