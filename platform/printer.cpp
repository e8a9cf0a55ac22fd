/*
 * Prints a Printout page by page with a QPainter, either onto the device of the separately loaded
 * print module or into a PDF held in memory. Printer makes that device on first use and keeps it,
 * so paper chosen in Setup() is still set when Print() runs. Print() asks the printout for its
 * range, shows the print dialog if wanted, lends the printout a drawing context for the length of
 * the job and then draws the pages. Calls that fail leave their reason in `failure_`.
 */
#include "printer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QPageLayout>
#include <QPainter>
#include <QProgressDialog>

#include "dynamic_library.h"
#include "file_writer.h"
#include "fixed_colours.h"
#include "print_module.h"
#include "qt_text.h"
#include "window.h"

namespace platform {
namespace {

constexpr int kPageFontTenths = 100;  // ten points
// An inch has 72 points, so 720 tenths.
constexpr int kTenthsPerInch = 720;

QWidget* ParentWidget(Window* parent) {
  return parent != nullptr && parent->IsCreated() ? parent->TopWidget() : nullptr;
}

std::unique_ptr<Font> PageFont(int resolution, int tenthsOfPoint) {
  LogFont logFont;
  logFont.faceName = "Courier";
  logFont.pitchAndFamily = FIXED_PITCH | FF_MODERN;
  // A negative height asks for the size of the characters rather than of the line cell, as in a
  // Windows LOGFONT. Multiplying first keeps the precision: 100 tenths at 600 dots per inch give
  // 60000 / 720 = 83, so -83.
  logFont.height = -(tenthsOfPoint * resolution / kTenthsPerInch);
  return CreateFontIndirect(logFont);
}

// The print module's exports, loaded on first use from the program's
// directory; all null, and `error` saying why, when it cannot be loaded.
struct PrintModule {
  NewPrintDeviceProc newDevice = nullptr;
  DefaultPrinterProc defaultPrinter = nullptr;
  std::string error;
};

PrintModule LoadPrintModule(const std::string& path) {
  PrintModule loaded;
  const LibraryHandle library = LoadModule(path, {kNewPrintDeviceExport, kDefaultPrinterExport},
                                           "the printer's", &loaded.error);
  if (library == nullptr) return loaded;
  loaded.newDevice =
      reinterpret_cast<NewPrintDeviceProc>(GetProcAddress(library, kNewPrintDeviceExport));
  loaded.defaultPrinter =
      reinterpret_cast<DefaultPrinterProc>(GetProcAddress(library, kDefaultPrinterExport));
  return loaded;
}

const PrintModule& Module() {
  // Loading is tried once per run, and a failure is kept along with its error text.
  static const PrintModule module =
      LoadPrintModule(ProgramModulePath(kPrintModuleFile));
  return module;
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
  // The new font is selected before the move into `font_` destroys the old one, so the context is
  // not left with a deleted font. Outside a running Print() the pointers are null and nothing
  // happens.
  dc_->SelectObject(font.get());
  font_ = std::move(font);
}

void Printout::NewSheet() {
  if (device_ != nullptr) device_->newPage();
}

// Loads from `path` afresh and leaves the result kept by Module() alone; an empty text means no
// problem.
std::string PrintModuleProblem(const std::string& path) { return LoadPrintModule(path).error; }

bool DefaultPrinter(PrinterDescription* printer) {
  return Module().defaultPrinter != nullptr && Module().defaultPrinter(printer);
}

Printer::Printer() = default;

Printer::~Printer() = default;

PrintDevice* Printer::Loaded() {
  if (device_ == nullptr && Module().newDevice != nullptr) device_.reset(Module().newDevice());
  // Printer methods that need the device come through here, so a missing module shows up as a null
  // device with the reason in `failure_`.
  if (device_ == nullptr) failure_ = "the printing module could not be loaded: " + Module().error;
  return device_.get();
}

bool Printer::IsError() {
  PrintDevice* device = Loaded();
  return device == nullptr || !device->IsValid();
}

bool Printer::InError() {
  PrintDevice* device = Loaded();
  return device == nullptr || device->InError();
}

void Printer::SetPdfFile(const std::string& file) {
  if (PrintDevice* device = Loaded()) device->SetPdfFile(QFile::decodeName(file.c_str()));
}

QPrinter* Printer::Device() {
  PrintDevice* device = Loaded();
  return device != nullptr ? &device->QtPrinter() : nullptr;
}

bool Printer::Setup(Window* parent) {
  failure_.clear();
  PrintDevice* device = Loaded();
  // The printer itself is chosen in the print dialog that follows; the
  // set-up is the paper and its orientation.
  if (device == nullptr || !device->ChoosePaper(ParentWidget(parent))) return false;
  // A copy is kept because picking another printer in the print dialog may replace the device's
  // layout.
  chosenPaper_ = std::make_unique<QPageLayout>(device->Layout());
  return true;
}

bool Printer::AskForPrinterAndPages(PrintDevice& device, Window* parent, int minPage, int maxPage,
                                    int fromPage, int toPage) {
  // Taken before the dialog runs, to be compared with the destination after it.
  const QString before = device.Destination();
  bool accepted = false;
  if (DialogSink()) {
    // The sink gets only the page limits as arguments, so the chosen range is put on the printer
    // beforehand.
    device.SetFromTo(fromPage, toPage);
    accepted = DialogSink()(device.QtPrinter(), minPage, maxPage);
  } else {
    accepted = device.ChoosePrinterAndPages(ParentWidget(parent), minPage, maxPage, fromPage, toPage);
  }
  // Another printer or file came with its own default paper: the paper of
  // the page set-up goes on, as far as the new printer can take it.
  if (accepted && chosenPaper_ != nullptr && device.Destination() != before) {
    device.SetLayout(*chosenPaper_);
  }
  return accepted;
}

namespace {

// A PDF file goes through the file writer: the pages are made in memory
// and the file is written whole, or not at all.
struct PdfInMemory {
  // The buffer is declared before the writer that points to it, so it is built first and destroyed
  // last.
  QBuffer bytes;
  QPdfWriter writer{&bytes};
};

// The PDF file `printer` is set to print into, as pages in memory of the
// same layout and resolution.
std::unique_ptr<PdfInMemory> PdfInMemoryFor(PrintDevice& printer) {
  auto pdf = std::make_unique<PdfInMemory>();
  pdf->bytes.open(QIODevice::WriteOnly);
  printer.DescribeTo(pdf->writer);
  return pdf;
}

}  // namespace

// False means a cancel as well as a failure. Cancelling in the print dialog leaves `failure_`
// empty, while a job that cannot start or finish sets it.
bool Printer::Print(Window* parent, Printout& printout) {
  failure_.clear();
  PrintDevice* printer = Loaded();
  if (printer == nullptr) return false;
  int minPage = 1, maxPage = 1, fromPage = 1, toPage = 1;
  const bool prompt = printout.GetDialogInfo(&minPage, &maxPage, &fromPage, &toPage);
  printer->SetDocName(ToQString(printout.Title()));
  if (prompt) {
    if (!AskForPrinterAndPages(*printer, parent, minPage, maxPage, fromPage, toPage)) return false;
    // 0 means the dialog left the range unset, and then the one from GetDialogInfo() stands.
    if (printer->FromPage() > 0) {
      fromPage = printer->FromPage();
      toPage = printer->ToPage();
    }
  }
  // Read only after the dialog, where the user may have switched between a queue and a file.
  const QString pdfFile = printer->PdfFile();
  const bool toFile = !pdfFile.isEmpty();
  const std::unique_ptr<PdfInMemory> pdf = toFile ? PdfInMemoryFor(*printer) : nullptr;
  QPagedPaintDevice* device = toFile ? static_cast<QPagedPaintDevice*>(&pdf->writer) : &printer->Pages();
  QPainter painter;
  if (!painter.begin(device)) {
    failure_ = "the printer could not be started";
    return false;
  }
  DeviceContext dc(Surface{nullptr, &painter, {}});
  printout.dc_ = &dc;
  printout.device_ = device;
  printout.resolution_ = printer->Resolution();
  // Needs the three fields set just above: without the context or the device it would return
  // without selecting a font.
  printout.SelectPageFont(kPageFontTenths);
  const QRect page = printer->Layout().paintRectPixels(printer->Resolution());
  printout.SetPrintParams(&dc, SIZE{page.width(), page.height()});

  // The maximum is one past the last page because QProgressDialog resets itself on reaching it:
  // pages 3 to 5 run in a range of 3 to 6, so page 5 still shows.
  QProgressDialog progress(ToQString("Printing " + printout.Title()), "Cancel", fromPage,
                           toPage + 1, ParentWidget(parent));
  KeepFixedColours(&progress);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  bool cancelled = false;
  for (int number = fromPage; number <= toPage && printout.HasPage(number); ++number) {
    // Starting the painter has already opened the first sheet, so pages 3 to 5 need two new ones.
    if (number > fromPage) device->newPage();
    progress.setValue(number);
    // Lets a click on Cancel arrive, since the loop does not return to Qt's event loop between
    // pages.
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) {
      cancelled = true;
      break;
    }
    printout.PrintPage(number, RECT{0, 0, page.width(), page.height()});
  }
  // Both point to objects that end with this call; once null, SelectPageFont() and NewSheet() do
  // nothing.
  printout.dc_ = nullptr;
  printout.device_ = nullptr;
  // A print job has to be aborted before the painter ends and completes it. A cancelled PDF needs
  // no abort, as its bytes are dropped with `pdf`.
  if (cancelled && !toFile) printer->Abort();
  // Ending the painter completes the PDF, so the buffer is read only after this.
  const bool finished = painter.end();
  if (!finished) failure_ = "the printer could not finish the pages";
  if (!finished || cancelled) return false;
  if (toFile) {
    const QByteArray& bytes = pdf->bytes.data();
    return WriteFileWhole(QFile::encodeName(pdfFile).toStdString(),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                          SpecialFiles::kWriteInto, &failure_);
  }
  return true;
}

}  // namespace platform

namespace platform {

int PrintLineHeight(int fontHeight) {
  constexpr int kSmallFont = 23, kLeading = 2, kLeastHeight = 26;
  // The second test looks at the height the first one left: 20 becomes 22 and then 23, 24 becomes
  // 25, and 26 or more stays as it is.
  int height = fontHeight;
  if (height <= kSmallFont) height += kLeading;
  if (height < kLeastHeight) height += 1;
  return height;
}

}  // namespace platform
