// The moon's principal phases of one calendar month at the home place, as
// the engine's CALCNEXTMOONPHASES gives them: local dates (daylight saving
// applied) with clock-time texts, and the first phase of the next month.
#pragma once

#include <array>
#include <string>

#include "engine/ephem.h"

namespace platform {
class EngineLibrary;
class TimeZone;
}

namespace settings {
struct Settings;
}
namespace location {
struct HomeLocation;
}

namespace calendar {

enum PhaseCode : int { kNewMoon = 0, kFirstQuarter = 1, kFullMoon = 2, kLastQuarter = 3 };

// What the phases depend on besides the month: a few settings and the home
// zone. PhaseInputsFrom builds it from the settings record and the home
// location.
struct PhaseInputs {
  int Country = 0;  // CountryCode
  bool DisableDst = false;
  bool Use24HourClock = false;
  bool ApproximatePhases = false;
  Real48 Zone{};  // home zone, hours east of Greenwich
  // The home place's zone of the tz database, whose law then sets the
  // local clock (calendar/legal_clock.h); nullptr: Zone and the country's
  // summer-time rule.
  const platform::TimeZone* LegalZone = nullptr;
};

PhaseInputs PhaseInputsFrom(const settings::Settings& settings, const location::HomeLocation& home);

inline constexpr int kMaxPhasesInMonth = 5;
// Index of the entry that holds the first phase of the following month.
inline constexpr int kNextMonthEntry = 5;

struct MonthPhases {
  // Entries 0..PhaseCount-1 are the month's phases in time order; entry
  // kNextMonthEntry is the first phase of the following month.
  std::array<int, 6> PhaseDays{};
  std::array<int, 6> PhaseKinds{};  // PhaseCode
  // "07:05 pm" on the 12-hour clock, "19:05" on the 24-hour clock.
  std::array<std::string, 6> PhaseTimes{};
  int PhaseCount = 0;
  int NextPhaseDay = 0;
  int NextPhaseMonth = 0;
  int NextPhaseYear = 0;
};

// The phases of `month` of `year`, from CALCNEXTMOONPHASES looked up by
// name just before the call. An engine without that export gives a month
// without phases.
MonthPhases CalcNextMoonPhases(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                               int month, int year);

}  // namespace calendar
