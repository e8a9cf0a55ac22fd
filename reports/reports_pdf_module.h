// The PDF output of zx_reports lives in a module of its own,
// libzx_reports_pdf.so beside the program, loaded only for --pdf: the
// module brings Qt's printing, which the text reports do without, so
// writing text files starts as fast as ever.
#pragma once

#include <string>

#include "reports/report_inputs.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

inline constexpr const char* kReportsPdfModuleFile = "libzx_reports_pdf.so";
inline constexpr const char* kWriteReportsPdfExport = "ZX_WRITE_REPORTS_PDF";

// The module's one export: writes the three printed pages of `inputs` into
// `file`; on failure returns false and says why in `reason`.
using WriteReportsPdfProc = bool (*)(const platform::EngineLibrary* engine,
                                     const ReportInputs* inputs, const char* file,
                                     std::string* reason);

}  // namespace reports
