// libzx_reports_pdf.so: the three printed report pages into a PDF file on
// Qt's offscreen platform, without a display or a printer.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "reports/reports_pdf_module.h"
#include "reports/reports_printout.h"

extern "C" __attribute__((visibility("default"))) bool ZX_WRITE_REPORTS_PDF(
    const platform::EngineLibrary* engine, const reports::ReportInputs* inputs, const char* file,
    std::string* reason) {
  // The pages need fonts and a painter, so a GUI application, but never a
  // display.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::unique_ptr<QApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "zx_reports";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<QApplication>(argc, argv);
  }
  *reason = reports::WriteReportsPdf(*engine, *inputs, file);
  return reason->empty();
}
