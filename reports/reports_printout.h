// The three reports as a print job of three pages, "Zodiax Reports": the
// calendar report on page 1, the moon report on page 2, the sunrise report
// on page 3, each written when its page is printed. Each page fits the
// paper it is printed on (page_fit.h): in a smaller font, or continued on
// further sheets.
#pragma once

#include <string>

#include "platform/printer.h"
#include "reports/page_fit.h"
#include "reports/report_inputs.h"
#include "reports/report_target.h"

namespace platform {
class EngineLibrary;
class Window;
}  // namespace platform

namespace reports {

inline constexpr const char* kReportsPrintoutTitle = "Zodiax Reports";
inline constexpr int kReportPages = 3;

class ReportsPrintout final : public platform::Printout {
 public:
  // `askForPages`: the print dialog is shown and may choose the pages.
  ReportsPrintout(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                  bool askForPages);

  bool GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;
  // Takes the line height and character width from the page's font.
  void SetPrintParams(platform::DeviceContext* dc, platform::SIZE pageSize) override;
  // The first page asked for, then the next while the report stage says a
  // report follows.
  bool HasPage(int page) override;
  // Draws the page's report on the paper `pageRect`, never cutting a line.
  void PrintPage(int page, const platform::RECT& pageRect) override;

  int LineHeight() const { return lineHeight_; }
  int CharWidth() const { return charWidth_; }
  int LinesPerPage() const { return linesPerPage_; }

 private:
  // Selects the page font at a size and gives its line height and width.
  TextCell CellAt(int tenthsOfPoint);

  const platform::EngineLibrary& engine_;
  const ReportInputs& inputs_;
  bool askForPages_;
  bool started_ = false;
  PrinterTarget target_;
  int lineHeight_ = 0, charWidth_ = 0, linesPerPage_ = 0;
};

// The start of the message that the reports could not be printed; the
// printer's reason follows in brackets.
inline constexpr const char* kReportsNotPrinted = "The reports could not be printed";

// The print job of the Reports command: the page set-up (unless the
// printer is in error), then the print dialog and the pages. False when
// the user cancelled or the job failed.
bool PrintReports(platform::Window& owner, platform::Printer& printer,
                  const platform::EngineLibrary& engine, const ReportInputs& inputs);

// The three pages into the PDF file `file`, without dialogs, through the
// printer's file writer: whole or not at all, so a failure leaves the old
// file as it was. Returns "" on success, else why it failed.
std::string WriteReportsPdf(const platform::EngineLibrary& engine, const ReportInputs& inputs,
                            const std::string& file);

}  // namespace reports
