// The "Astronomical Data" dialog on the offscreen platform: its statics
// show the lines, Print ends it and sends the snapshot through the print
// dialog to a PDF file, whose text a PDF text tool reads back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <sys/stat.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "infowindows/astro_data_dialog.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "window_fixture.h"
#include "scratch_directory.h"

namespace infowindows {
namespace {

// Lines as the dialog might show them, with the degree sign of the
// program's character set.
AstroDataLines SomeLines() {
  AstroDataLines lines;
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = "Line " + std::to_string(kAstroFirstId + static_cast<int>(i)) + " at 12.5\xB0";
  lines[kDateLine] = "Friday, 22 March, 1996 at 12:00 pm";
  return lines;
}

// What pdftotext reads from a PDF file, laid out as on the page.
std::string PdfText(const std::string& path) {
  const std::string command = "pdftotext -layout '" + path + "' -";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
  return text;
}

class AstroDataDialogTest : public zx_test::InScratchDirectory {};

// Clicks the button `id` of the dialog that is open.
void PressWhenShown(int id, std::function<void(platform::Window*)> before = nullptr) {
  platform::WhenShown(platform::ModalWidget, [id, before](QWidget* widget) {
    auto* dialog = dynamic_cast<platform::Dialog*>(platform::WindowFromWidget(widget));
    ASSERT_NE(dialog, nullptr);
    if (before) before(dialog);
    auto* button = qobject_cast<QAbstractButton*>(dialog->Item(id)->Widget());
    ASSERT_NE(button, nullptr);
    button->click();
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
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(shown[kAstroFirstId + static_cast<int>(i)], lines[i]);

  PressWhenShown(platform::IDOK);
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), platform::IDOK);
  // Help opens the dialog's topic and leaves the dialog open.
  PressWhenShown(kAstroHelpButton, [](platform::Window* dialog) {
    platform::WhenShown(platform::HelpWindow, [dialog](QWidget* help) {
      help->close();
      platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
    });
  });
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), platform::IDOK);
  PressWhenShown(platform::IDCANCEL);
  EXPECT_EQ(RunAstroDataDialog(nullptr, lines), platform::IDCANCEL);
}

// While alive, answers the print dialog with `print` (Print or Cancel)
// and counts how often it was asked; the printer keeps the PDF output the
// test gave it, whatever printers the machine has.
class PrintDialogAnswer {
 public:
  explicit PrintDialogAnswer(bool print) {
    platform::SetPrintDialogSink([this, print](QPrinter&, int, int) {
      ++asked;
      return print;
    });
  }
  ~PrintDialogAnswer() { platform::SetPrintDialogSink(nullptr); }
  PrintDialogAnswer(const PrintDialogAnswer&) = delete;
  PrintDialogAnswer& operator=(const PrintDialogAnswer&) = delete;
  int asked = 0;
};

// A printer that prints into the PDF file `path`.
void PrintToPdf(platform::Printer& printer, const std::string& path) {
  printer.Device()->setOutputFormat(QPrinter::PdfFormat);
  printer.Device()->setOutputFileName(QString::fromStdString(path));
}

TEST_F(AstroDataDialogTest, PrintSendsTheSnapshotToAPdfFile) {
  const AstroDataLines lines = SomeLines();
  const std::string pdf = (std::filesystem::current_path() / "snapshot.pdf").string();
  platform::Printer printer;
  PrintToPdf(printer, pdf);
  PrintDialogAnswer answer(true);
  PressWhenShown(kAstroPrintButton);
  ShowAstroData(nullptr, printer, lines);
  EXPECT_EQ(answer.asked, 1);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Zodiax Astronomical Snapshot"), std::string::npos) << text;
  EXPECT_NE(text.find("-----------------------------------------------------------"),
            std::string::npos);
  EXPECT_NE(text.find("Friday, 22 March, 1996 at 12:00 pm"), std::string::npos) << text;
  for (int i = 1; i < kAstroLineCount; ++i)  // the degree sign comes out as UTF-8
    EXPECT_NE(text.find("Line " + std::to_string(kAstroFirstId + i) + " at 12.5\xC2\xB0"),
              std::string::npos)
        << i;
  // The lines follow each other in the order of their ids.
  EXPECT_LT(text.find("Line 8002"), text.find("Line 8003"));
  EXPECT_LT(text.find("Line 8009"), text.find("Line 8010"));
}

// A snapshot printed into a file goes through the one writer: through a
// link the link stays and its target keeps its mode; under the file size
// limit the old file stays whole and the user is told.
TEST_F(AstroDataDialogTest, SnapshotFileIsWrittenWholeOrNotAtAll) {
  std::filesystem::create_directory("real");
  zx_test::PutFileBytes("real/snapshot.pdf", "old");
  ::chmod("real/snapshot.pdf", 0640);
  std::filesystem::create_symlink("real/snapshot.pdf", "snapshot.pdf");
  const std::string pdf = (std::filesystem::current_path() / "snapshot.pdf").string();
  platform::Printer printer;
  PrintToPdf(printer, pdf);
  PrintDialogAnswer answer(true);
  int boxes = 0;
  platform::SetMessageBoxSink([&boxes](std::string_view text, std::string_view, std::uint32_t) {
    boxes += text == kSnapshotNotPrinted;
    return platform::IDOK;
  });
  PressWhenShown(kAstroPrintButton);
  ShowAstroData(nullptr, printer, SomeLines());
  EXPECT_TRUE(std::filesystem::is_symlink("snapshot.pdf"));
  const std::string printed = zx_test::FileBytes("real/snapshot.pdf");
  EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
  EXPECT_EQ(std::filesystem::status("real/snapshot.pdf").permissions(),
            std::filesystem::perms(0640));
  EXPECT_EQ(boxes, 0);
  {
    zx_test::FileSizeLimit limit(512);
    PressWhenShown(kAstroPrintButton);
    ShowAstroData(nullptr, printer, SomeLines());
  }
  platform::SetMessageBoxSink(nullptr);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(zx_test::FileBytes("real/snapshot.pdf"), printed);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"real", "snapshot.pdf"}));
}

TEST_F(AstroDataDialogTest, CancelInThePrintDialogPrintsNothing) {
  const std::string pdf = (std::filesystem::current_path() / "snapshot.pdf").string();
  platform::Printer printer;
  PrintToPdf(printer, pdf);
  PrintDialogAnswer answer(false);
  int boxes = 0;
  platform::SetMessageBoxSink([&boxes](std::string_view, std::string_view, std::uint32_t) {
    ++boxes;
    return platform::IDOK;
  });
  PressWhenShown(kAstroPrintButton);
  ShowAstroData(nullptr, printer, SomeLines());
  platform::SetMessageBoxSink(nullptr);
  EXPECT_EQ(answer.asked, 1);
  EXPECT_EQ(boxes, 0) << "a cancel stays silent";
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(AstroDataDialogTest, APrintThatFailsIsReported) {
  std::ofstream("not a directory") << "x";
  platform::Printer printer;
  PrintToPdf(printer, "not a directory/snapshot.pdf");
  PrintDialogAnswer answer(true);
  std::string message;
  PressWhenShown(kAstroPrintButton, [&](platform::Window*) {
    platform::WhenShown(platform::ModalWidget, [&](QWidget* box) {
      if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
        message = messageBox->text().toStdString();
        messageBox->accept();
      }
    });
  });
  ShowAstroData(nullptr, printer, SomeLines());
  EXPECT_EQ(answer.asked, 1);
  EXPECT_EQ(message, kSnapshotNotPrinted);
}

}  // namespace
}  // namespace infowindows
