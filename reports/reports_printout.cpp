#include "reports/reports_printout.h"

#include <QFile>
#include <QPrinter>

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
  linesPerPage_ = lineHeight_ > 0 ? pageSize.cy / lineHeight_ : 0;
}

bool ReportsPrintout::HasPage(int page) {
  if (page < 1 || page > kReportPages) return false;
  if (!started_) return true;
  return target_.Stage == kCalendarReportDone || target_.Stage == kMoonReportDone;
}

void ReportsPrintout::PrintPage(int page, const platform::RECT&) {
  started_ = true;
  target_.Pages.clear();
  switch (page) {
    case 1: WriteCalendarReport(engine_, inputs_, target_); break;
    case 2: WriteMoonReport(engine_, inputs_, target_); break;
    case 3: WriteSunriseReport(engine_, inputs_, target_); break;
    default: return;
  }
  for (const PrintedText& text : target_.Pages.back()) {
    DC()->TextOut(text.Column * charWidth_, text.Row * lineHeight_, text.Text);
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
  printer.Device().setOutputFormat(QPrinter::PdfFormat);
  printer.Device().setOutputFileName(QFile::decodeName(QByteArray(file.c_str())));
  ReportsPrintout printout(engine, inputs, false);
  if (printer.Print(nullptr, printout)) return "";
  return printer.Failure().empty() ? "the PDF could not be written" : printer.Failure();
}

}  // namespace reports
