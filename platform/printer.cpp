#include "printer.h"

#include <QApplication>
#include <QPainter>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>

#include "fixed_colours.h"
#include "qt_text.h"
#include "window.h"

namespace platform {
namespace {

constexpr int kPagePoints = 10;
constexpr int kPointsPerInch = 72;

QWidget* ParentWidget(Window* parent) {
  return parent != nullptr && parent->IsCreated() ? parent->TopWidget() : nullptr;
}

std::unique_ptr<Font> PageFont(const QPrinter& printer) {
  LogFont logFont;
  logFont.faceName = "Courier";
  logFont.pitchAndFamily = FIXED_PITCH | FF_MODERN;
  logFont.height = -(kPagePoints * printer.resolution() / kPointsPerInch);
  return CreateFontIndirect(logFont);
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

Printer::Printer() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

Printer::~Printer() = default;

bool Printer::IsError() const { return !printer_->isValid(); }

bool Printer::Setup(Window* parent) {
  // The printer itself is chosen in the print dialog that follows; the
  // set-up is the paper and its orientation.
  QPageSetupDialog dialog(printer_.get(), ParentWidget(parent));
  return dialog.exec() == QDialog::Accepted;
}

bool Printer::AskForPrinterAndPages(Window* parent, int minPage, int maxPage, int fromPage,
                                    int toPage) {
  if (DialogSink()) {
    printer_->setFromTo(fromPage, toPage);
    return DialogSink()(*printer_, minPage, maxPage);
  }
  QPrintDialog dialog(printer_.get(), ParentWidget(parent));
  dialog.setMinMax(minPage, maxPage);
  dialog.setFromTo(fromPage, toPage);
  return dialog.exec() == QDialog::Accepted;
}

bool Printer::Print(Window* parent, Printout& printout) {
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
  QPainter painter;
  if (!painter.begin(printer_.get())) return false;
  DeviceContext dc(Surface{nullptr, &painter, {}});
  const auto font = PageFont(*printer_);
  dc.SelectObject(font.get());
  printout.dc_ = &dc;
  const QRect page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  printout.SetPrintParams(&dc, SIZE{page.width(), page.height()});

  QProgressDialog progress(ToQString("Printing " + printout.Title()), "Cancel", fromPage,
                           toPage + 1, ParentWidget(parent));
  KeepFixedColours(&progress);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  bool cancelled = false;
  for (int number = fromPage; number <= toPage && printout.HasPage(number); ++number) {
    if (number > fromPage) printer_->newPage();
    progress.setValue(number);
    QCoreApplication::processEvents();
    if (progress.wasCanceled()) {
      cancelled = true;
      break;
    }
    printout.PrintPage(number, RECT{0, 0, page.width(), page.height()});
  }
  printout.dc_ = nullptr;
  if (cancelled) printer_->abort();
  const bool finished = painter.end();
  return finished && !cancelled;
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
