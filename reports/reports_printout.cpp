/*
 * Prints the three reports as pages of one job, to a printer or into a PDF file. For a page,
 * PrintPage has the report written into target_ as texts with row and column, looks for a font
 * that fits the paper, and draws the texts, going on to further sheets when needed. The stage left
 * in target_ then tells HasPage whether another page follows.
 */
#include "reports/reports_printout.h"

#include <algorithm>

#include "reports/page_fit.h"
#include "reports/print_metrics.h"

namespace reports {

ReportsPrintout::ReportsPrintout(const platform::EngineLibrary& engine,
                                 const ReportInputs& inputs, bool askForPages)
    : platform::Printout(kReportsPrintoutTitle),
      engine_(engine),
      inputs_(inputs),
      askForPages_(askForPages) {}

bool ReportsPrintout::GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) {
  *minPage = *fromPage = 1;
  *maxPage = *toPage = kReportPages;
  return askForPages_;
}

void ReportsPrintout::SetPrintParams(platform::DeviceContext* dc, platform::SIZE pageSize) {
  const platform::TextMetrics metrics = dc->GetTextMetrics();
  lineHeight_ = PrintLineHeight(metrics.tmHeight);
  charWidth_ = metrics.tmMaxCharWidth;
  // A font without a height would otherwise mean a division by zero.
  linesPerPage_ = lineHeight_ > 0 ? pageSize.cy / lineHeight_ : 0;
}

bool ReportsPrintout::HasPage(int page) {
  if (page < 1 || page > kReportPages) return false;
  // Before anything is printed each page of the range is available, so a job may start at page 2.
  // Afterwards the stage of the last report decides. started_ is not reset, so a job needs a new
  // ReportsPrintout.
  if (!started_) return true;
  return target_.Stage == kCalendarReportDone || target_.Stage == kMoonReportDone;
}

TextCell ReportsPrintout::CellAt(int tenthsOfPoint) {
  SelectPageFont(tenthsOfPoint);
  const platform::TextMetrics metrics = DC()->GetTextMetrics();
  return {PrintLineHeight(metrics.tmHeight), metrics.tmMaxCharWidth};
}

void ReportsPrintout::PrintPage(int page, const platform::RECT& pageRect) {
  started_ = true;
  // Leaves this page's report as the one Pages.back() finds below.
  target_.Pages.clear();
  switch (page) {
    case 1: WriteCalendarReport(engine_, inputs_, target_); break;
    case 2: WriteMoonReport(engine_, inputs_, target_); break;
    case 3: WriteSunriseReport(engine_, inputs_, target_); break;
    default: return;
  }
  PrintedPage texts = target_.Pages.back();
  // The drawing loop can only move forward through the sheets, so rows must ascend; the stable
  // sort keeps texts of one row in the order they were written.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const PrintedText& a, const PrintedText& b) { return a.Row < b.Row; });
  const PageFit fit =
      FitOnPaper(ExtentOf(texts), pageRect.right - pageRect.left, pageRect.bottom - pageRect.top,
                 [this](int tenths) { return CellAt(tenths); });
  // CellAt is called for its effect on the font: trying sizes may have left another one selected.
  CellAt(fit.FontTenths);
  int sheet = 0;
  for (const PrintedText& text : texts) {
    // With 40 rows to a sheet, row 85 belongs to sheet 2 (counted from 0) at row 5; sheets without
    // text are still passed one by one.
    const int textSheet = text.Row / fit.RowsPerSheet;
    for (; sheet < textSheet; ++sheet) NewSheet();
    const int row = text.Row - textSheet * fit.RowsPerSheet;
    DC()->TextOut(text.Column * fit.Cell.CharWidth, row * fit.Cell.LineHeight, text.Text);
  }
}

bool PrintReports(platform::Window& owner, platform::Printer& printer,
                  const platform::EngineLibrary& engine, const ReportInputs& inputs) {
  ReportsPrintout printout(engine, inputs, true);
  if (!printer.IsError() && !printer.Setup(&owner)) return false;
  return printer.Print(&owner, printout);
}

std::string WriteReportsPdf(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                            const std::string& file) {
  platform::Printer printer;
  printer.SetPdfFile(file);
  ReportsPrintout printout(engine, inputs, false);
  if (printer.Print(nullptr, printout)) return "";
  return printer.Failure().empty() ? "the PDF could not be written" : printer.Failure();
}

}  // namespace reports
