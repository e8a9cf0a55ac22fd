// Printing to any CUPS printer or a PDF file. A Printout
// says how many pages it has and draws each on a device context of the
// page; the Printer sets up the paper (page set-up dialog), asks for the
// printer and the pages (print dialog, when the printout wants it), shows
// a progress box whose Cancel stops before the next page, and breaks the
// pages.
//
// On a page the context's pixels are the printer's; its font starts as
// Courier of 10 points in those pixels. A page that needs more room than
// one sheet of paper may continue on further sheets.
//
// The paper and orientation chosen in the page set-up stay the job's
// when the print dialog then changes the printer: a print queue starts
// with its own default paper, which is not the user's choice.
//
// The printer and its dialogs come from the print module
// (platform/print_module.h), loaded when a Printer is first used.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device_context.h"

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;

namespace platform {

class PrintDevice;
struct PrinterDescription;
class Window;

class Printout {
 public:
  explicit Printout(std::string title) : title_(std::move(title)) {}
  virtual ~Printout() = default;

  const std::string& Title() const { return title_; }

  // The pages there are and those to print; true to let the user choose
  // in the print dialog. By default one page, no dialog.
  virtual bool GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage);
  // Told the page's context and size (pixels) before the first page.
  virtual void SetPrintParams(DeviceContext* dc, SIZE pageSize);
  // Whether page `page` exists; by default only page 1.
  virtual bool HasPage(int page);
  virtual void PrintPage(int page, const RECT& pageRect) = 0;

  // The context of the page being printed.
  DeviceContext* DC() const { return dc_; }

 protected:
  // Selects the page's font (Courier) at `tenthsOfPoint` into the context.
  void SelectPageFont(int tenthsOfPoint);
  // Continues the page being printed on a further sheet of paper.
  void NewSheet();

 private:
  friend class Printer;
  std::string title_;
  DeviceContext* dc_ = nullptr;
  // The pages being painted (the printer, or a PDF made in memory) and
  // their resolution in dots per inch.
  QPagedPaintDevice* device_ = nullptr;
  int resolution_ = 0;
  std::unique_ptr<Font> font_;
};

class Printer {
 public:
  Printer();
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The page set-up dialog (paper and orientation); false when cancelled.
  bool Setup(Window* parent);
  // Prints `printout`; false when the user cancelled or printing failed.
  // A PDF file (the output file name of the PDF format) is made in memory
  // and written by WriteFileWhole, whole or not at all; a FIFO or device
  // named is written into.
  bool Print(Window* parent, Printout& printout);
  // Why the last Print failed; "" after a success or a cancel, and from
  // the start of a Setup.
  const std::string& Failure() const { return failure_; }
  // Whether the printer cannot be used: the print module is missing, or
  // the printer is not valid.
  bool IsError();
  // Whether the print system reported an error for the last job.
  bool InError();

  // Prints into the PDF file `file` (a path in the file system's encoding)
  // from now on.
  void SetPdfFile(const std::string& file);

  // The printer itself, for tests; nullptr when the print module could
  // not be loaded.
  QPrinter* Device();

 private:
  // The module's printer, made on first use; nullptr (and Failure() says
  // why) when the module could not be loaded.
  PrintDevice* Loaded();
  bool AskForPrinterAndPages(PrintDevice& device, Window* parent, int minPage, int maxPage,
                             int fromPage, int toPage);

  std::unique_ptr<PrintDevice> device_;
  std::string failure_;
  // The paper of the page set-up, once the user has confirmed it.
  std::unique_ptr<QPageLayout> chosenPaper_;
};

// Answers the print dialog without showing it, for tests: the sink gets the
// printer as the dialog would find it, with the pages offered set as its
// range (QPrinter::fromPage, toPage; the sink may change them), and returns
// true for Print, false for Cancel. The printer's output stays as the test
// set it, so a test never reaches the machine's own printers. An empty
// function brings the dialog back.
using PrintDialogSink = std::function<bool(QPrinter& printer, int minPage, int maxPage)>;
void SetPrintDialogSink(PrintDialogSink sink);

// The print system's default printer; false when there is none or the
// print module could not be loaded.
bool DefaultPrinter(PrinterDescription* printer);

// Why the print module at `path` cannot serve, as the printer reports it
// ("" when it can): the file is missing or no shared object of this
// machine, or it lacks the printer's exports.
std::string PrintModuleProblem(const std::string& path);

}  // namespace platform

namespace platform {

// The line height the program's printouts step by, from the tmHeight of
// the page's font: two pixels of leading up to 23, and at least 26 after
// that (10 gives 13, 23 gives 26, 24 gives 25, 30 stays 30).
int PrintLineHeight(int fontHeight);

}  // namespace platform
