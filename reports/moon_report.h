// The moon report "MOON.TXT": every new moon, first quarter, full moon and
// last quarter whose local date falls in the displayed year, with weekday,
// date and local clock time, grouped by month.
#pragma once

#include <string>
#include <vector>

#include "reports/report_inputs.h"
#include "reports/report_text.h"

namespace platform {
class EngineLibrary;
}

namespace reports {

inline constexpr const char* kMoonReportFile = "MOON.TXT";

// A phase at its local date and clock time (zone and daylight saving
// applied); the minute is truncated.
struct LocalPhase {
  int Phase = 0;  // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
  int Day = 0, Month = 0, Year = 0;
  int Hour = 0, Minute = 0;
  friend bool operator==(const LocalPhase&, const LocalPhase&) = default;
};

// The phases of `inputs.Year` in time order, from the engine's FLMOON. A
// phase that daylight saving moves from 31 December past midnight belongs
// to the next year.
std::vector<LocalPhase> MoonPhasesOfYear(const platform::EngineLibrary& engine,
                                         const ReportInputs& inputs);

// The zone as the title shows it: "+00.0", "+05.5", "+10.0", "-3.5", "-11.0".
std::string MoonReportZoneText(long double zone);

// The report of `inputs.Year`. It prints its lines where they stand in the
// file, starting at row 2.
ReportText MoonReport(const platform::EngineLibrary& engine, const ReportInputs& inputs);

}  // namespace reports
