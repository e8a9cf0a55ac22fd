// The sunrise report "SUNRISE.TXT": a day-by-day table for the home
// location over the displayed month and the month after it, with dawn,
// sunrise, sunset, dusk, moonrise and moonset (24-hour clock) and the
// moon's lit percentage.
#pragma once

#include <string>

#include "reports/report_inputs.h"
#include "reports/report_text.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

inline constexpr const char* kSunriseReportFile = "SUNRISE.TXT";

// The place line: the city, its latitude and longitude texts, centred on
// the second "]".
std::string SunrisePlaceLine(const ReportInputs& inputs);

// The report for `inputs.Month` and `inputs.Year` and the month after.
// On the page, the column heading stands one row lower than in the file
// and always with eight leading spaces, and each day line is printed in two
// pieces: its date part at column 0 and the rest at the column after it.
ReportText SunriseReport(const platform::EngineLibrary& engine, const ReportInputs& inputs);

}  // namespace reports
