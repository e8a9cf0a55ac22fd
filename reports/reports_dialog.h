// The "Zodiax Reports" dialog (template "REPORTS"): the year and place the
// reports will be made for, and the two choices, indenting the lines and
// disk or printer.
#pragma once

#include "platform/transfer.h"
#include "reports/report_options.h"

namespace platform {
class Window;
}

namespace reports {

inline constexpr const char* kReportsTemplate = "REPORTS";

enum ReportsDialogId : int {
  kYearTextId = 100,
  kCityTextId = 101,
  kLatitudeTextId = 102,
  kLongitudeTextId = 103,
  kZoneTextId = 104,
  kCountryTextId = 105,
  kTimeFormatTextId = 106,
  kDateFormatTextId = 107,
  kIndentReportId = 201,
  kToDiskId = 202,
  kToPrinterId = 203,
};

struct ReportChoices {
  bool Indent = true;  // ReportIndent
  bool ToDisk = true;  // ReportToDisk
};

void RegisterReportsTemplate();

// The dialog's transfer record, in the order of its controls.
platform::TransferRecord ReportsDialogRecord(const ReportOptionTexts& texts,
                                             const ReportChoices& choices);
// The choices as the record holds them after OK.
ReportChoices ChoicesOfRecord(const platform::TransferRecord& record);

// Runs the dialog over `owner`. On OK `choices` takes the user's choices
// and the result is true; otherwise `choices` is left as it was.
bool RunReportsDialog(platform::Window* owner, const ReportOptionTexts& texts,
                      ReportChoices& choices);

}  // namespace reports
