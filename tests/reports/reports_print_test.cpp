// The printed reports on the paper they are printed on, through a PDF
// printer, read back with poppler's pdftotext: every line of each report
// stands on its sheets, in order, whatever the paper; and the paper chosen
// in the page set-up is the paper printed on.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine_library.h"
#include "platform/printer.h"
#include "report_fixture.h"
#include "reports/calendar_report.h"
#include "reports/moon_report.h"
#include "reports/reports_printout.h"
#include "reports/sunrise_report.h"
#include "platform/cp1252.h"
#include "support/scratch_directory.h"
#include "window_fixture.h"

namespace reports {
namespace {

constexpr const char* kPdf = "reports.pdf";

// `text` without its blanks: the printed columns stand where the files
// have runs of spaces, which text extraction gives back only roughly.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (c != ' ' && c != '\r' && c != '\n' && c != '\f') squeezed += c;
  }
  return squeezed;
}

std::string CommandOutput(const std::string& command) {
  EXPECT_EQ(std::system((command + " > out.txt").c_str()), 0) << command;
  return zx_test::FileBytes("out.txt");
}

int SheetCount() {
  const std::string info = CommandOutput(std::string("pdfinfo ") + kPdf);
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// "612 x 792" of pdfinfo's "Page size: 612 x 792 pts (letter)".
std::string PaperOfSheet(int sheet) {
  const std::string info = CommandOutput("pdfinfo -f " + std::to_string(sheet) + " -l " +
                                         std::to_string(sheet) + " " + kPdf);
  const std::size_t at = info.find("size:");
  if (at == std::string::npos) return "";
  const std::size_t start = info.find_first_not_of(' ', at + 5);
  return info.substr(start, info.find(" pts", start) - start);
}

std::string SheetsText(int first, int last) {
  return CommandOutput("pdftotext -layout -f " + std::to_string(first) + " -l " +
                       std::to_string(last) + " " + kPdf + " -");
}

class PrintedReports : public zx_test::InScratchDirectory {
 protected:
  void SetUp() override {
    InScratchDirectory::SetUp();
    printer_.Device()->setOutputFormat(QPrinter::PdfFormat);
    printer_.Device()->setOutputFileName(kPdf);
  }
  bool Print(bool askForPages) {
    ReportsPrintout printout(engine_, inputs_, askForPages);
    return printer_.Print(nullptr, printout);
  }

  const platform::EngineLibrary& engine_ = zx_test::HardwareEngine();
  const ReportInputs inputs_ = zx_test::London(3, 1996);
  platform::Printer printer_;
};

// The three reports, one after the other: each line, blanks aside, stands
// after the one before it. A4 takes each report on one sheet at ten
// points; Letter only in a smaller font; landscape continues each report
// on a second sheet.
TEST_F(PrintedReports, EveryLineOfEachReportIsOnItsPaper) {
  struct Case {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    int sheets;
    const char* paper;
  };
  std::vector<std::string> lines;
  for (const ReportText& report : {CalendarReport(engine_, inputs_), MoonReport(engine_, inputs_),
                                   SunriseReport(engine_, inputs_)}) {
    for (const std::string& line : report.Lines) {
      if (const std::string words = Squeezed(platform::Cp1252ToUtf8(line)); !words.empty()) {
        lines.push_back(words);
      }
    }
  }
  ASSERT_GT(lines.size(), 180u);
  for (const Case c : {Case{QPageSize::A4, QPageLayout::Portrait, 3, "595 x 842"},
                       Case{QPageSize::Letter, QPageLayout::Portrait, 3, "612 x 792"},
                       Case{QPageSize::A4, QPageLayout::Landscape, 6, "842 x 595"}}) {
    SCOPED_TRACE(c.paper);
    printer_.Device()->setPageSize(QPageSize(c.size));
    printer_.Device()->setPageOrientation(c.orientation);
    ASSERT_TRUE(Print(false));
    ASSERT_EQ(SheetCount(), c.sheets);
    for (int sheet = 1; sheet <= c.sheets; ++sheet) EXPECT_EQ(PaperOfSheet(sheet), c.paper);
    const std::string printed = Squeezed(SheetsText(1, c.sheets));
    std::size_t from = 0;
    for (const std::string& words : lines) {
      const std::size_t at = printed.find(words, from);
      ASSERT_NE(at, std::string::npos) << "missing or out of order: " << words;
      from = at + words.size();
    }
  }
}

// Page set-up chose Letter. A print dialog that changes the destination
// (here from one PDF file to another) brings that printer's default paper,
// which gives way to Letter again; a paper the user picks in the print
// dialog itself, for the same printer, stays.
TEST_F(PrintedReports, ThePaperOfThePageSetupIsKept) {
  struct Case {
    bool changesPrinter;
    const char* paper;
  };
  for (const Case c : {Case{true, "612 x 792"}, Case{false, "595 x 842"}}) {
    SCOPED_TRACE(c.changesPrinter);
    printer_.Device()->setPageSize(QPageSize(QPageSize::Letter));
    platform::WhenShown(platform::ModalWidget,
                        [](QWidget* setup) { static_cast<QDialog*>(setup)->accept(); });
    ASSERT_TRUE(printer_.Setup(nullptr));
    platform::SetPrintDialogSink([&c](QPrinter& device, int, int) {
      if (c.changesPrinter) device.setOutputFileName("elsewhere.pdf");
      device.setPageSize(QPageSize(QPageSize::A4));
      return true;
    });
    const bool printed = Print(true);
    platform::SetPrintDialogSink(nullptr);
    ASSERT_TRUE(printed);
    if (c.changesPrinter) std::rename("elsewhere.pdf", kPdf);
    EXPECT_EQ(PaperOfSheet(1), c.paper);
    printer_.Device()->setOutputFileName(kPdf);
  }
}

}  // namespace
}  // namespace reports
