#include "printer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "file_writer.h"
#include "fixed_colours.h"
#include "qt_text.h"
#include "window.h"

namespace platform {
namespace {

constexpr int kPageFontTenths = 100;  // ten points
constexpr int kTenthsPerInch = 720;

QWidget* ParentWidget(Window* parent) {
  return parent != nullptr && parent->IsCreated() ? parent->TopWidget() : nullptr;
}

std::unique_ptr<Font> PageFont(int resolution, int tenthsOfPoint) {
  LogFont logFont;
  logFont.faceName = "Courier";
  logFont.pitchAndFamily = FIXED_PITCH | FF_MODERN;
  logFont.height = -(tenthsOfPoint * resolution / kTenthsPerInch);
  return CreateFontIndirect(logFont);
}

// Where the job goes: a print queue or a file.
struct Destination {
  QPrinter::OutputFormat format;
  QString printer;
  QString file;
  bool operator==(const Destination&) const = default;
};

Destination DestinationOf(const QPrinter& printer) {
  return {printer.outputFormat(), printer.printerName(), printer.outputFileName()};
}

PrintDialogSink& DialogSink() {
  static PrintDialogSink sink;
  return sink;
}

}  // namespace

void SetPrintDialogSink(PrintDialogSink sink) { DialogSink() = std::move(sink); }

bool Printout::GetDialogInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) {
  *minPage = *maxPage = *fromPage = *toPage = 1;
  return false;
}

void Printout::SetPrintParams(DeviceContext*, SIZE) {}

bool Printout::HasPage(int page) { return page == 1; }

void Printout::SelectPageFont(int tenthsOfPoint) {
  if (dc_ == nullptr || device_ == nullptr) return;
  std::unique_ptr<Font> font = PageFont(resolution_, tenthsOfPoint);
  dc_->SelectObject(font.get());
  font_ = std::move(font);
}

void Printout::NewSheet() {
  if (device_ != nullptr) device_->newPage();
}

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

Printer::~Printer() = default;

bool Printer::IsError() const { return !printer_->isValid(); }

bool Printer::Setup(Window* parent) {
  failure_.clear();
  // The printer itself is chosen in the print dialog that follows; the
  // set-up is the paper and its orientation.
  QPageSetupDialog dialog(printer_.get(), ParentWidget(parent));
  if (dialog.exec() != QDialog::Accepted) return false;
  chosenPaper_ = std::make_unique<QPageLayout>(printer_->pageLayout());
  return true;
}

bool Printer::AskForPrinterAndPages(Window* parent, int minPage, int maxPage, int fromPage,
                                    int toPage) {
  const Destination before = DestinationOf(*printer_);
  bool accepted = false;
  if (DialogSink()) {
    printer_->setFromTo(fromPage, toPage);
    accepted = DialogSink()(*printer_, minPage, maxPage);
  } else {
    QPrintDialog dialog(printer_.get(), ParentWidget(parent));
    dialog.setMinMax(minPage, maxPage);
    dialog.setFromTo(fromPage, toPage);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  // Another printer or file came with its own default paper: the paper of
  // the page set-up goes on, as far as the new printer can take it.
  if (accepted && chosenPaper_ != nullptr && !(DestinationOf(*printer_) == before)) {
    printer_->setPageLayout(*chosenPaper_);
  }
  return accepted;
}

namespace {

// A PDF file goes through the file writer: the pages are made in memory
// and the file is written whole, or not at all.
struct PdfInMemory {
  QBuffer bytes;
  QPdfWriter writer{&bytes};
};

// The PDF file `printer` is set to print into, as pages in memory of the
// same layout and resolution.
std::unique_ptr<PdfInMemory> PdfInMemoryFor(const QPrinter& printer) {
  auto pdf = std::make_unique<PdfInMemory>();
  pdf->bytes.open(QIODevice::WriteOnly);
  pdf->writer.setResolution(printer.resolution());
  pdf->writer.setPageLayout(printer.pageLayout());
  pdf->writer.setTitle(printer.docName());
  pdf->writer.setCreator(printer.creator());
  return pdf;
}

}  // namespace

bool Printer::Print(Window* parent, Printout& printout) {
  failure_.clear();
  int minPage = 1, maxPage = 1, fromPage = 1, toPage = 1;
  const bool prompt = printout.GetDialogInfo(&minPage, &maxPage, &fromPage, &toPage);
  printer_->setDocName(ToQString(printout.Title()));
  if (prompt) {
    if (!AskForPrinterAndPages(parent, minPage, maxPage, fromPage, toPage)) return false;
    if (printer_->fromPage() > 0) {
      fromPage = printer_->fromPage();
      toPage = printer_->toPage();
    }
  }
  const bool toFile =
      printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty();
  const std::unique_ptr<PdfInMemory> pdf = toFile ? PdfInMemoryFor(*printer_) : nullptr;
  QPagedPaintDevice* device = toFile ? static_cast<QPagedPaintDevice*>(&pdf->writer) : printer_.get();
  QPainter painter;
  if (!painter.begin(device)) {
    failure_ = "the printer could not be started";
    return false;
  }
  DeviceContext dc(Surface{nullptr, &painter, {}});
  printout.dc_ = &dc;
  printout.device_ = device;
  printout.resolution_ = printer_->resolution();
  printout.SelectPageFont(kPageFontTenths);
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  printout.SetPrintParams(&dc, SIZE{page.width(), page.height()});

  QProgressDialog progress(ToQString("Printing " + printout.Title()), "Cancel", fromPage,
                           toPage + 1, ParentWidget(parent));
  KeepFixedColours(&progress);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  bool cancelled = false;
  for (int number = fromPage; number <= toPage && printout.HasPage(number); ++number) {
    if (number > fromPage) device->newPage();
    progress.setValue(number);
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) {
      cancelled = true;
      break;
    }
    printout.PrintPage(number, RECT{0, 0, page.width(), page.height()});
  }
  printout.dc_ = nullptr;
  printout.device_ = nullptr;
  if (cancelled && !toFile) printer_->abort();
  const bool finished = painter.end();
  if (!finished) failure_ = "the printer could not finish the pages";
  if (!finished || cancelled) return false;
  if (toFile) {
    const QByteArray& bytes = pdf->bytes.data();
    return WriteFileWhole(QFile::encodeName(printer_->outputFileName()).toStdString(),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                          SpecialFiles::kWriteInto, &failure_);
  }
  return true;
}

}  // namespace platform

namespace platform {

int PrintLineHeight(int fontHeight) {
  constexpr int kSmallFont = 23, kLeading = 2, kLeastHeight = 26;
  int height = fontHeight;
  if (height <= kSmallFont) height += kLeading;
  if (height < kLeastHeight) height += 1;
  return height;
}

}  // namespace platform
