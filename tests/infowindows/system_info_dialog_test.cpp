// The "System Info" dialog shows every line in its control, and the
// figures of the machine the tests run on fill it.
#include <gtest/gtest.h>

#include <QLabel>

#include "infowindows/system_info_dialog.h"
#include "platform/dialog.h"
#include "window_fixture.h"
#include "platform/win_flags.h"

namespace infowindows {
namespace {

// Runs the modal System Info dialog with given figures and compares what its controls show with
// the expected texts. ShownWhenRun registers a callback, then opens the dialog; once it is shown,
// the callback copies the caption, the control texts and, if asked, the label texts, and sends
// IDOK so that the blocking call can return. The tests then compare the copies after the window
// has closed. One test uses fixed figures, one measures a long printer line on screen, and one
// takes the figures of the machine it runs on.
std::map<int, std::string> ShownWhenRun(const SystemFigures& figures, std::string* caption,
                                        QStringList* labels = nullptr) {
  std::map<int, std::string> shown;
  // This must be registered before RunSystemInfoDialog, which returns only when the dialog ends.
  // Capturing the locals by reference works because the callback runs inside that call.
  platform::WhenShown(platform::ModalWidget, [&](QWidget* widget) {
    platform::Window* dialog = platform::WindowFromWidget(widget);
    *caption = platform::GetWindowText(dialog);
    if (labels != nullptr) {
      for (const QLabel* label : widget->findChildren<QLabel*>()) *labels << label->text();
    }
    for (const int id : kSystemInfoTransferOrder) shown[id] = platform::GetDlgItemText(dialog, id);
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
  });
  EXPECT_EQ(RunSystemInfoDialog(nullptr, figures), platform::IDOK);
  return shown;
}

TEST(SystemInfoDialog, EveryLineInItsControl) {
  SystemFigures figures;
  figures.WinFlags = platform::WF_PMODE | platform::WF_ENHANCED | platform::WF_CPU486;
  // The name wins over the WF_CPU486 flag, which alone would give "80486". At 43 characters it is
  // also long enough to be cut.
  figures.ProcessorName = "AMD EPYC 7B13 64-Core Processor at 2.45 GHz";
  figures.DosMajor = 6;
  figures.DosMinor = 1;
  figures.WindowsMajor = 12;
  figures.GdiResourcesPercent = 99;
  figures.UptimeMinutes = 125;
  // The second value is in bytes: 1024 * 1000 is shown as 1000 KB.
  figures.DriveC = {true, 1024 * 1000, "/"};
  figures.DriveD = {false, 0, "/home"};
  figures.DriveE = {true, 1024, "/srv/data"};
  figures.TotalLinearKb = 1000;
  figures.FreeLinearKb = 250;
  figures.SwapFileKb = 1000;
  figures.FreeMemoryKb = 1250;
  figures.DisplayDriver = std::string(90, 'd');
  figures.Printer = "Laser,HP LaserJet 4,Room 2";
  std::string caption;
  QStringList labels;
  const std::map<int, std::string> shown = ShownWhenRun(figures, &caption, &labels);
  EXPECT_EQ(caption, "System Info");
  // The lines say what they show on Linux, each drive its mount point.
  for (const char* label : {"Kernel:", "Distribution:", "File Handles Free:", "[/]", "[/home]",
                            "[/srv/data]"}) {
    EXPECT_TRUE(labels.contains(label)) << label << " in " << labels.join("|").toStdString();
  }
  // This goes through the text of every QLabel in the dialog, so a value shown in a label must not
  // contain these words either.
  for (const QString& label : labels) {
    EXPECT_FALSE(label.contains("DOS") || label.contains("Windows Version") ||
                 label.contains("GDI") || label.contains("Drive ["))
        << label.toStdString();
  }
  // These texts come from the function under the dialog, so the loop proves only that each one
  // reaches its control. The literal texts after it pin down the content.
  std::map<int, std::string> expected = SystemInfoTexts(figures);
  for (const auto& [id, text] : expected) EXPECT_EQ(shown.at(id), text) << id;
  // Cut to 30 characters, which drops the final "r" of "Processor" and the clock speed.
  EXPECT_EQ(shown.at(kProcessorText), "AMD EPYC 7B13 64-Core Processo");
  EXPECT_EQ(shown.at(kVideoCardText), std::string(80, 'd'));
  EXPECT_EQ(shown.at(kDriveDText), "N/A            ");
  EXPECT_EQ(shown.at(kWindowsUsageText), "2 hrs 5 mins");
  // 1000 KB in total less 250 KB free leaves 750 KB used.
  EXPECT_EQ(shown.at(kPhysicalUsedText), "750 KB (75%)");
}

// A printer line longer than its box ends in an ellipsis inside the box;
// the control keeps the whole text.
TEST(SystemInfoDialog, ALongPrinterLineEndsInAnEllipsis) {
  SystemFigures figures;
  figures.Printer = "Office,Generic PostScript Printer (w/ options),Second floor";
  QString shown;
  int room = 0, width = 0;
  std::string whole;
  platform::WhenShown(platform::ModalWidget, [&](QWidget* widget) {
    platform::Window* dialog = platform::WindowFromWidget(widget);
    // The QLabel itself is needed because its own text is the shortened one, while GetDlgItemText
    // gives the whole line. Its width and font are read here, while the dialog is still open.
    auto* line = qobject_cast<QLabel*>(platform::GetDlgItem(dialog, kPrinterText)->Widget());
    ASSERT_NE(line, nullptr);
    shown = line->text();
    room = line->width();
    width = line->fontMetrics().horizontalAdvance(shown);
    whole = platform::GetDlgItemText(dialog, kPrinterText);
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
  });
  EXPECT_EQ(RunSystemInfoDialog(nullptr, figures), platform::IDOK);
  EXPECT_TRUE(shown.startsWith("Office,Generic")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  // Both widths are in pixels, the text's measured in the label's own font, so the ellipsis has to
  // fit as well.
  EXPECT_LE(width, room);
  EXPECT_EQ(whole, figures.Printer);
}

// The values differ from machine to machine, so mostly the form of the texts is checked. " KB" at
// the end also rules out "N/A" for the first drive.
TEST(SystemInfoDialog, ThisMachine) {
  std::string caption;
  const SystemFigures figures = LinuxSystemFigures({}, DisplayText(), DefaultPrinterText());
  const std::map<int, std::string> shown = ShownWhenRun(figures, &caption);
  EXPECT_EQ(shown.at(kWindowsModeText), "386 Enhanced");
  EXPECT_FALSE(shown.at(kProcessorText).empty());
  EXPECT_TRUE(shown.at(kDriveCText).ends_with(" KB")) << shown.at(kDriveCText);
  EXPECT_TRUE(shown.at(kPhysicalTotalText).ends_with(" KB")) << shown.at(kPhysicalTotalText);
  EXPECT_EQ(shown.at(kVideoCardText), DisplayText());
  EXPECT_NE(shown.at(kVideoCardText).find("-bit colour)"), std::string::npos);
  EXPECT_EQ(shown.at(kPrinterText), DefaultPrinterText().substr(0, 80));
}

}  // namespace
}  // namespace infowindows
