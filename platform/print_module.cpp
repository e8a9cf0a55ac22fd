// libzx_print.so: the printer, its page set-up and print dialogs and the
// default printer through Qt Print Support, for platform/printer.cpp,
// which loads it by name.
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <type_traits>

#include "platform/print_module.h"

namespace {

// Forwards to a single QPrinter that lives as long as the device, so the dialogs, the settings and
// the painting share one state: what the user accepts in a dialog shows in the next call of
// Layout(), Destination() or FromPage().
class QtPrintDevice final : public platform::PrintDevice {
 public:
  QPrinter& QtPrinter() override { return printer_; }
  QPagedPaintDevice& Pages() override { return printer_; }

  bool IsValid() override { return printer_.isValid(); }
  bool InError() override { return printer_.printerState() == QPrinter::Error; }
  void Abort() override { printer_.abort(); }

  int Resolution() override { return printer_.resolution(); }
  QPageLayout Layout() override { return printer_.pageLayout(); }
  void SetLayout(const QPageLayout& layout) override { printer_.setPageLayout(layout); }
  void SetDocName(const QString& name) override { printer_.setDocName(name); }

  void SetPdfFile(const QString& file) override {
    // The format is set outright because QPrinter picks PDF by itself only for names ending in
    // .pdf.
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
  }
  QString PdfFile() override {
    // A file name counts only in PDF format; in another format the answer is empty, which callers
    // read as a print queue.
    return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
  }
  QString Destination() override {
    // The line breaks keep the parts apart, so that a queue "ab" with file "c" differs from a
    // queue "a" with file "bc".
    return QString::number(printer_.outputFormat()) + '\n' + printer_.printerName() + '\n' +
           printer_.outputFileName();
  }

  int FromPage() override { return printer_.fromPage(); }
  int ToPage() override { return printer_.toPage(); }
  void SetFromTo(int fromPage, int toPage) override { printer_.setFromTo(fromPage, toPage); }

  // Copies the settings as they are now, so it has to be called after the dialogs and after
  // SetDocName(); later changes to the printer do not reach `writer`.
  void DescribeTo(QPdfWriter& writer) override {
    writer.setResolution(printer_.resolution());
    writer.setPageLayout(printer_.pageLayout());
    writer.setTitle(printer_.docName());
    writer.setCreator(printer_.creator());
  }

  bool ChoosePaper(QWidget* parent) override {
    QPageSetupDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
  }
  bool ChoosePrinterAndPages(QWidget* parent, int minPage, int maxPage, int fromPage,
                             int toPage) override {
    QPrintDialog dialog(&printer_, parent);
    dialog.setMinMax(minPage, maxPage);
    // This is only the range the dialog opens with; what the user picks is read back from the
    // printer through FromPage() and ToPage().
    dialog.setFromTo(fromPage, toPage);
    return dialog.exec() == QDialog::Accepted;
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

extern "C" {

// C linkage keeps the name unmangled, so that it equals the string kNewPrintDeviceExport by which
// the program looks it up. The visibility attribute exports it even when the module is built with
// hidden symbols.
__attribute__((visibility("default"))) platform::PrintDevice* ZX_PRINT_NEW_DEVICE() {
  return new QtPrintDevice;
}

__attribute__((visibility("default"))) bool ZX_PRINT_DEFAULT_PRINTER(
    platform::PrinterDescription* printer) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // Without a default printer `*printer` is left as it was.
  if (info.isNull()) return false;
  *printer = {info.printerName(), info.makeAndModel(), info.location()};
  return true;
}

}  // extern "C"

// The module's exports match the types the program calls them with.
static_assert(std::is_same_v<decltype(&ZX_PRINT_NEW_DEVICE), platform::NewPrintDeviceProc>);
// The program casts the looked-up address to this type, which no compiler can check across the
// module boundary; a changed signature fails here instead.
static_assert(std::is_same_v<decltype(&ZX_PRINT_DEFAULT_PRINTER), platform::DefaultPrinterProc>);
