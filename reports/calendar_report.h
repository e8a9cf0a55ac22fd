// The calendar report "CALENDAR.TXT": a year planner of the displayed year,
// the twelve months as pairs of small grids with ISO week numbers, then the
// year's 28 events of the country in two columns. 72 lines.
#pragma once

#include "reports/report_inputs.h"
#include "reports/report_text.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

inline constexpr const char* kCalendarReportFile = "CALENDAR.TXT";

// The report of `inputs.Year` (the events need the engine's season days).
// It prints its lines where they stand in the file, starting at row 2.
ReportText CalendarReport(const platform::EngineLibrary& engine, const ReportInputs& inputs);

}  // namespace reports
