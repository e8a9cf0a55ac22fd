// Compiled-in resources are found by name regardless of letter case.
#include <gtest/gtest.h>

#include "platform/accelerator_table.h"
#include "platform/custom_resources.h"
#include "platform/dialog_template.h"
#include "platform/pictures.h"

namespace platform {
namespace {

const char* const kDot[] = {"1 1 1 1", ". c #000000", "."};

DialogTemplate Named(const char* name, const char* caption) {
  DialogTemplate dialog;
  dialog.name = name;
  dialog.caption = caption;
  return dialog;
}

TEST(Resources, AreFoundByNameInAnyLetterCase) {
  RegisterPicture("GRAYINGBITMAP", kDot);
  EXPECT_EQ(FindPicture("GrayingBitmap"), kDot);
  EXPECT_EQ(FindPicture("500"), nullptr);

  RegisterDialogTemplate(Named("TwoDate", "Two Date Selection"));
  ASSERT_NE(FindDialogTemplate("TWODATE"), nullptr);
  EXPECT_EQ(FindDialogTemplate("twodate")->caption, "Two Date Selection");

  RegisterAccelerators("accelerators_1", {{.key = 0x70, .command = 200}});
  ASSERT_NE(FindAccelerators("ACCELERATORS_1"), nullptr);
  EXPECT_EQ(FindAccelerators("ACCELERATORS_1")->front().command, 200);

  RegisterResource("ToolBarData", "ToolBarData_1", {1, 500, 198});
  ASSERT_NE(FindResource("TOOLBARDATA", "toolbardata_1"), nullptr);
  EXPECT_EQ(*FindResource("toolbardata", "TOOLBARDATA_1"), (ResourceWords{1, 500, 198}));
  // The type is part of the name.
  EXPECT_EQ(FindResource("OtherData", "ToolBarData_1"), nullptr);
}

TEST(Resources, ALaterEntryReplacesAnEarlierOne) {
  RegisterDialogTemplate(Named("SAME", "first"));
  RegisterDialogTemplate(Named("same", "second"));
  EXPECT_EQ(FindDialogTemplate("Same")->caption, "second");
}

}  // namespace
}  // namespace platform
