/*
 * Composes the three reports as pages of one print job and sends it either to the user's printer
 * or into a PDF file. Both routes hand a ReportsPrintout to a platform::Printer, which runs the
 * job. A report is written only when its page is printed, and the stage it leaves in target_ then
 * tells HasPage whether another page follows.
 */
#include "reports/reports_printout.h"

#include <QPrinter>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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
  // A line height of 0 gives no lines instead of a division by zero; a page 1000 units high with
  // lines of 30 holds 33.
  linesPerPage_ = lineHeight_ > 0 ? pageSize.cy / lineHeight_ : 0;
}

bool ReportsPrintout::HasPage(int page) {
  if (page < 1 || page > kReportPages) return false;
  // Until a report has been written the stage says nothing, so a job may begin at page 2 or 3.
  if (!started_) return true;
  return target_.Stage == kCalendarReportDone || target_.Stage == kMoonReportDone;
}

void ReportsPrintout::PrintPage(int page, const platform::RECT&) {
  started_ = true;
  // Drops the page of the previous call, so that back() below is the one just written.
  target_.Pages.clear();
  switch (page) {
    case 1: WriteCalendarReport(engine_, inputs_, target_); break;
    case 2: WriteMoonReport(engine_, inputs_, target_); break;
    case 3: WriteSunriseReport(engine_, inputs_, target_); break;
    default: return;
  }
  // Columns and rows are cells: at 10 by 20 units a cell, column 3 of row 5 lands at 30, 100.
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
  std::string temporary = file + ".XXXXXX";
  // mkstemp fills in the X's in place, so `temporary` holds the real name from here on.
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return std::string("cannot create a file in its directory: ") + std::strerror(errno);
  // mkstemp makes the file private; the PDF gets the permissions of any
  // new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, 0666 & ~mask);
  ::close(descriptor);
  platform::Printer printer;
  printer.Device().setOutputFormat(QPrinter::PdfFormat);
  printer.Device().setOutputFileName(QString::fromLocal8Bit(temporary.c_str()));
  ReportsPrintout printout(engine, inputs, false);
  if (!printer.Print(nullptr, printout)) {
    std::remove(temporary.c_str());
    return "the PDF could not be written";
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    // Read before the remove, which may change errno.
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return "cannot put the new file in place: " + reason;
  }
  return "";
}

}  // namespace reports
