// The information dialogs as the main window opens them, with a set clock
// and the default home, London: the astronomical data of the present
// moment (command 300) and of a day pressed with Ctrl.
//
// The texts that depend on the engine's arithmetic are compared with what
// the plain functions compute from the same engine; the texts of the date,
// the Julian date and the place are pinned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <map>

#include "infowindows/astro_data.h"
#include "infowindows/astro_data_dialog.h"
#include "infowindows/astro_inputs.h"
#include "infowindows/moon_data.h"
#include "infowindows/moon_picture.h"
#include "mainwindow/application.h"
#include "mainwindow/commands.h"
#include "mainwindow/info_dialogs.h"
#include "mainwindow/main_window.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "window_fixture.h"
#include "scratch_directory.h"

namespace mainwindow {
namespace {

using infowindows::AstroDataLines;
using infowindows::kAstroFirstId;

// Drives modal dialogs from inside their own event loop. A test first leaves a callback for the
// dialog, then gives the command, which returns only after the callback has read the texts and
// closed the dialog. The checks then run on the saved copies.
class InfoDialogsTest : public MainWindowTest {
 protected:
  // The texts of the dialog's statics 8000..8016 once it shows, then OK.
  void ReadAstroDataWhenShown() {
    // This has to be armed before the command or press, because that call blocks while the dialog
    // is open. The closing IDOK is what lets it return.
    platform::WhenShown(platform::ModalWidget, [this](QWidget* widget) {
      platform::Window* dialog = platform::WindowFromWidget(widget);
      caption_ = platform::GetWindowText(dialog);
      // The cast to Dialog is unchecked, so this helper suits only commands whose modal window is
      // a platform::Dialog. An item that is no push button gives null here and leaves the picture
      // flag false.
      const auto* print = qobject_cast<QPushButton*>(
          static_cast<platform::Dialog*>(dialog)->Item(infowindows::kAstroPrintButton)->Widget());
      printHasPicture_ = print != nullptr && !print->icon().isNull();
      for (std::size_t i = 0; i < shown_.size(); ++i)
        shown_[i] = platform::GetDlgItemText(dialog, kAstroFirstId + static_cast<int>(i));
      platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
    });
  }
  // Uses the same engine, settings and clock as the window, so a difference points to the dialog's
  // moment or its filling in, not to the arithmetic.
  AstroDataLines Expected(const infowindows::AstroMoment& moment) const {
    return infowindows::AstroDataLinesFor(state_.Engine, AstroInputsOf(state_), moment, *clock_);
  }

  std::string caption_;
  // Stays empty if no dialog appears, so the comparisons with pinned texts then fail.
  AstroDataLines shown_;
  bool printHasPicture_ = false;
};

TEST_F(InfoDialogsTest, AstronomicalDataOfThePresentMoment) {
  Start(1996, 3, 22, 21, 5);
  ReadAstroDataWhenShown();
  window_->RunCommand(kCmdAstroData);
  EXPECT_EQ(caption_, "Astronomical Data");
  EXPECT_TRUE(printHasPicture_);  // the printer, registered as picture 1012
  EXPECT_EQ(shown_[infowindows::kDateLine], "Friday, 22 March, 1996 at 9:05 pm");
  // Julian days begin at noon: 9:05 pm is 545 minutes after it, and 545 / 1440 = 0.3785.
  EXPECT_EQ(shown_[infowindows::kJulianDateLine], "Julian Date: 2450165.3785");
  // The literal is split after \xB0 because a hex escape takes in all the hex digits that follow,
  // here the 30 of the minutes.
  EXPECT_EQ(shown_[infowindows::kPlaceLine], "London, England at [51\xB0" "30'N], [000\xB0" "10'W]");
  const AstroDataLines expected =
      Expected({{{22, 3, 1996}, 21, 5, 0}, calendar::Weekday::kFriday, 0, false});
  for (std::size_t i = 0; i < shown_.size(); ++i) EXPECT_EQ(shown_[i], expected[i]) << i;
  // Pinned as the engine gives them today.
  EXPECT_EQ(shown_[infowindows::kSunRiseSetLine],
            "Sunrise: 5:58 am, Transit: 12:08 pm, Sunset: 6:18 pm");
  EXPECT_EQ(shown_[infowindows::kMoonPhaseLine], "Current moon phase: Waxing Crescent");
}

TEST_F(InfoDialogsTest, CtrlPressOnADayShowsItAtNoon) {
  Start(1996, 3, 3, 14, 30);
  ReadAstroDataWhenShown();
  // 22 March 1996 is the Friday of the grid's fourth row.
  const QPoint friday22(11 + 32 * 4 + 8, 89 + 16 * 3 + 8);
  // The dialog opens and closes within this call, so the release below comes after it has gone.
  QTest::mousePress(window_->Widget(), Qt::LeftButton, Qt::ControlModifier, friday22);
  QTest::mouseRelease(window_->Widget(), Qt::LeftButton, Qt::ControlModifier, friday22);
  EXPECT_EQ(state_.Calendar.SelectedDate.Day, 22);
  EXPECT_EQ(shown_[infowindows::kDateLine], "Friday, 22 March, 1996 at 12:00 pm");
  // Noon is the start of a Julian day, hence the zero fraction.
  EXPECT_EQ(shown_[infowindows::kJulianDateLine], "Julian Date: 2450165.0000");
  const AstroDataLines expected = Expected(infowindows::SelectedDayMoment(22, 3, 1996));
  for (std::size_t i = 0; i < shown_.size(); ++i) EXPECT_EQ(shown_[i], expected[i]) << i;
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
}

// The box of the black pixels of the window's back buffer: the disk's
// outline and the terminator inside it.
QRect BlackPixels(const platform::Window& window) {
  QRect box;
  const QImage& buffer = window.BackBuffer();
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      // Uniting with a null rectangle gives the other one, so the first black pixel starts the
      // box. With no black pixel the box stays null, and a stray one outside the disk would widen
      // it and fail the width check.
      if (platform::Pixel(window, x, y) == platform::RGB(0, 0, 0)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A press on the event band: the Moon at 21:05 on 22 March 1996, a
// waxing crescent whose bright limb points right (west). Its picture
// stands in the middle of the dialog, as far below the line above it as
// above the line below it.
TEST_F(InfoDialogsTest, PressOnTheEventBandShowsTheMoonNow) {
  Start(1996, 3, 22, 21, 5);
  std::map<int, std::string> lines;
  platform::COLORREF background = 0, right = 0, left = 0;
  QRect disk;
  platform::RECT client{}, above{}, below{};
  platform::WhenShown(platform::ModalWidget, [&](QWidget* widget) {
    platform::Window* dialog = platform::WindowFromWidget(widget);
    caption_ = platform::GetWindowText(dialog);
    for (int id = 1001; id <= 1008; ++id) lines[id] = platform::GetDlgItemText(dialog, id);
    // Has the dialog painted now, since the pixels below are read from its back buffer.
    platform::UpdateWindow(dialog);
    background = platform::Pixel(*dialog, 2, 2);
    disk = BlackPixels(*dialog);
    const QPoint centre = disk.center();
    // With a radius of 50 and 13.38% lit, the terminator crosses the middle row about 50 * (1 - 2
    // * 0.1338) = 37 pixels right of the centre. So 45 to the right lies in the bright crescent
    // and 30 to the left in the dark part.
    right = platform::Pixel(*dialog, centre.x() + 45, centre.y());
    left = platform::Pixel(*dialog, centre.x() - 30, centre.y());
    platform::GetClientRect(dialog, &client);
    platform::GetWindowRect(platform::GetDlgItem(dialog, 1008), &above);
    platform::GetWindowRect(platform::GetDlgItem(dialog, 1004), &below);
    // Window rectangles are in screen coordinates but the disk is in the dialog's own, so both
    // edges are converted before they are compared. Only y matters; the x of 0 is a filler.
    platform::POINT aboveBottom{0, above.bottom}, belowTop{0, below.top};
    platform::ScreenToClient(dialog, &aboveBottom);
    platform::ScreenToClient(dialog, &belowTop);
    above.bottom = aboveBottom.y;
    below.top = belowTop.y;
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
  });
  // The position is packed as y in the high word and x in the low one: x 100, y 240, inside the
  // event band.
  platform::SendMessage(window_.get(), platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                        static_cast<platform::LPARAM>((240 << 16) | 100));
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(caption_, "Moon Data");
  EXPECT_EQ(lines[1001], "Friday, 22 March, 1996 at 9:05 pm");
  EXPECT_EQ(lines[1002], "London, England");
  EXPECT_EQ(lines[1003], "Latitude: [51\xB0" "30'N], Longitude: [000\xB0" "10'W]");
  EXPECT_EQ(lines[1007], "");
  EXPECT_EQ(lines[1008], "");
  const infowindows::MoonData expected = infowindows::MoonDataFor(
      state_.Engine, AstroInputsOf(state_), infowindows::PresentMoment(*clock_));
  // Reading a missing key of the map gives an empty text, so an expected line whose id was not
  // collected above fails unless it is empty too.
  for (std::size_t i = 0; i < expected.Lines.size(); ++i)
    EXPECT_EQ(lines[infowindows::kMoonDataFirstId + static_cast<int>(i)], expected.Lines[i]) << i;
  // Pinned as the engine gives them today.
  EXPECT_EQ(lines[1005], "Illuminated Fraction: 13.38%");
  EXPECT_EQ(background, platform::RGB(192, 192, 192));
  EXPECT_EQ(right, platform::RGB(255, 255, 255));
  EXPECT_EQ(left, platform::RGB(128, 128, 128));
  EXPECT_EQ(disk.width(), 100);
  // QRect::right() is the last column inside the box, while client.right is one past the end,
  // hence the - 1. A disk over columns 100 to 199 in a client 300 wide leaves 100 on both sides.
  // One pixel of difference is allowed for odd widths.
  EXPECT_LE(std::abs(disk.left() - (client.right - 1 - disk.right())), 1)
      << "left of the disk " << disk.left() << ", right of it " << client.right - 1 - disk.right();
  // The same counting of empty rows: above.bottom is already the first free row, while the row
  // after disk.bottom() is the first free one below.
  const int gapAbove = disk.top() - above.bottom, gapBelow = below.top - 1 - disk.bottom();
  EXPECT_GT(gapAbove, 0);
  EXPECT_LE(std::abs(gapAbove - gapBelow), 1) << gapAbove << " above, " << gapBelow << " below";
}

TEST_F(InfoDialogsTest, CtrlCCopiesTheAstronomicalAndMoonDataAsPlainLines) {
  Start(1996, 3, 22, 21, 5);
  std::string copied;
  const auto copyAndClose = [&copied](QWidget* widget) {
    // Emptied first, so that the text copied from the first dialog cannot pass for the second
    // one's, which begins with the same date line.
    QApplication::clipboard()->clear();
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    copied = QApplication::clipboard()->text().toStdString();
    platform::SendMessage(platform::WindowFromWidget(widget), platform::WM_COMMAND, platform::IDOK);
  };
  platform::WhenShown(platform::ModalWidget, copyAndClose);
  window_->RunCommand(kCmdAstroData);
  EXPECT_EQ(copied.substr(0, copied.find('\n')), "Friday, 22 March, 1996 at 9:05 pm");
  // The line breaks on both sides demand a line of its own; "Sun" alone would also be found in
  // "Sunrise".
  EXPECT_NE(copied.find("\nSun\n"), std::string::npos) << copied;
  EXPECT_NE(copied.find("\nSunrise: 5:58 am, Transit: 12:08 pm, Sunset: 6:18 pm\n"),
            std::string::npos) << copied;
  platform::WhenShown(platform::ModalWidget, copyAndClose);
  platform::SendMessage(window_.get(), platform::WM_LBUTTONDOWN, platform::MK_LBUTTON,
                        static_cast<platform::LPARAM>((240 << 16) | 100));
  EXPECT_EQ(copied.substr(0, copied.find('\n')), "Friday, 22 March, 1996 at 9:05 pm");
  EXPECT_NE(copied.find("\nIlluminated Fraction: 13.38%"), std::string::npos) << copied;
}

TEST(InfoDialogsHelp, TheDialogsAnswerWithTheirCommandsTopics) {
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdAstroData), infowindows::kAstroDataHelpTopic);
  // The number is pinned besides the constant, so that table and dialog cannot both move to
  // another topic unnoticed.
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdAstroData), 1018);
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdSystemInfo), 1010);
}

TEST_F(InfoDialogsTest, SystemInformationCommand) {
  Start(1996, 3, 22, 21, 5);
  std::string mode;
  platform::WhenShown(platform::ModalWidget, [&](QWidget* widget) {
    platform::Window* dialog = platform::WindowFromWidget(widget);
    caption_ = platform::GetWindowText(dialog);
    // Read while the dialog is still open, before IDOK ends it.
    mode = platform::GetDlgItemText(dialog, 704);
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
  });
  window_->RunCommand(kCmdSystemInfo);
  EXPECT_EQ(caption_, "System Info");
  EXPECT_EQ(mode, "386 Enhanced");
}

}  // namespace
}  // namespace mainwindow
