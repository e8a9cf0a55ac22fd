// The "Astronomical Data" dialog on the offscreen platform: its statics
// show the lines, and each button ends it with its own id.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "infowindows/astro_data_dialog.h"
#include "platform/dialog.h"
#include "platform/window_fixture.h"
#include "scratch_directory.h"

namespace infowindows {
namespace {

// Lines as the dialog might show them, with the degree sign of the
// program's character set.
AstroDataLines SomeLines() {
  AstroDataLines lines;
  for (int i = 0; i < kAstroLineCount; ++i)
    lines[i] = "Line " + std::to_string(kAstroFirstId + i) + " at 12.5\xB0";
  lines[kDateLine] = "Friday, 22 March, 1996 at 12:00 pm";
  return lines;
}

class AstroDataDialogTest : public zx_test::InScratchDirectory {};

// Presses the button `id` of the dialog that is open.
void PressWhenShown(int id, std::function<void(platform::Window*)> before = nullptr) {
  platform::WhenShown(platform::ModalWidget, [id, before](QWidget* widget) {
    platform::Window* dialog = platform::WindowFromWidget(widget);
    if (before) before(dialog);
    platform::SendMessage(dialog, platform::WM_COMMAND, static_cast<platform::WPARAM>(id));
  });
}

TEST_F(AstroDataDialogTest, ShowsEveryLineAndEndsWithTheButtonPressed) {
  const AstroDataLines lines = SomeLines();
  std::map<int, std::string> shown;
  std::string caption, sun, moon;
  PressWhenShown(kAstroPrintButton, [&](platform::Window* dialog) {
    for (int id = kAstroFirstId; id < kAstroFirstId + kAstroLineCount; ++id)
      shown[id] = platform::GetDlgItemText(dialog, id);
    caption = platform::GetWindowText(dialog);
    sun = platform::GetDlgItemText(dialog, kAstroSunGroup);
    moon = platform::GetDlgItemText(dialog, kAstroMoonGroup);
  });
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), kAstroPrintButton);
  EXPECT_EQ(caption, "Astronomical Data");
  EXPECT_EQ(sun, "Sun");
  EXPECT_EQ(moon, "Moon");
  for (int i = 0; i < kAstroLineCount; ++i) EXPECT_EQ(shown[kAstroFirstId + i], lines[i]);

  PressWhenShown(platform::IDOK);
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), platform::IDOK);
  PressWhenShown(platform::IDCANCEL);
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), platform::IDCANCEL);
}

}  // namespace
}  // namespace infowindows
