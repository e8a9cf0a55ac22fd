// Printing lives in a module of its own, libzx_print.so beside the
// program, loaded on the first print or the first look at the default
// printer: it brings Qt Print Support and the print system (CUPS), which
// the program does without until then, so it starts faster.
//
// The module owns the printer and its dialogs; the program paints the
// pages itself, on the printer seen as Qt GUI's paged paint device, so it
// never calls into Qt Print Support.
#pragma once

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace platform {

inline constexpr const char* kPrintModuleFile = "libzx_print.so";

// A printer of high resolution: a print queue or a PDF file.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // The printer itself, as the print dialog sees it (for its test sink).
  virtual QPrinter& QtPrinter() = 0;
  // The pages to paint on.
  virtual QPagedPaintDevice& Pages() = 0;

  virtual bool IsValid() = 0;
  // Whether the print system reported an error for the last job.
  virtual bool InError() = 0;
  // Ends the job without printing what is not printed yet.
  virtual void Abort() = 0;

  virtual int Resolution() = 0;
  virtual QPageLayout Layout() = 0;
  virtual void SetLayout(const QPageLayout& layout) = 0;
  virtual void SetDocName(const QString& name) = 0;
  // Prints into the PDF file `file` from now on.
  virtual void SetPdfFile(const QString& file) = 0;
  // The PDF file the job goes into; "" when it goes to a print queue.
  virtual QString PdfFile() = 0;
  // Where the job goes (format, queue, file) as one text, to tell whether
  // the print dialog changed it.
  virtual QString Destination() = 0;
  // The pages chosen (0 and 0 when the dialog left the range unset).
  virtual int FromPage() = 0;
  virtual int ToPage() = 0;
  virtual void SetFromTo(int fromPage, int toPage) = 0;
  // Gives `writer` this printer's resolution, page layout, title and
  // creator, for a PDF made in memory instead of by the printer.
  virtual void DescribeTo(QPdfWriter& writer) = 0;

  // The page set-up dialog (paper and orientation); false when cancelled.
  virtual bool ChoosePaper(QWidget* parent) = 0;
  // The print dialog with pages `minPage` to `maxPage` offered and
  // `fromPage` to `toPage` chosen; false when cancelled.
  virtual bool ChoosePrinterAndPages(QWidget* parent, int minPage, int maxPage, int fromPage,
                                     int toPage) = 0;
};

// A new printer, owned by the caller.
inline constexpr const char* kNewPrintDeviceExport = "ZX_PRINT_NEW_DEVICE";
using NewPrintDeviceProc = PrintDevice* (*)();

// The default printer of the print system.
struct PrinterDescription {
  QString name;
  QString model;
  QString location;
};
// Fills `printer`; false when there is no default printer.
inline constexpr const char* kDefaultPrinterExport = "ZX_PRINT_DEFAULT_PRINTER";
using DefaultPrinterProc = bool (*)(PrinterDescription* printer);

}  // namespace platform
