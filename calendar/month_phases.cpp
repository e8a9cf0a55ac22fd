#include "calendar/month_phases.h"

#include "model/home_location.h"
#include "settings/settings.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_helpers.h"
#include "calendar/legal_clock.h"
#include "platform/engine_library.h"
#include "platform/time_zone.h"

namespace calendar {

PhaseInputs PhaseInputsFrom(const settings::Settings& settings,
                            const location::HomeLocation& home) {
  PhaseInputs in;
  in.Country = settings.Country;
  in.DisableDst = settings.DisableDst;
  in.Use24HourClock = settings.Use24HourClock;
  in.ApproximatePhases = settings.ApproximatePhases;
  in.Zone = home.Zone;
  in.LegalZone = platform::TimeZone::Find(home.TimeZoneName);
  return in;
}

namespace {

// The engine's phases of the month at `zone`.
MonthPhases EnginePhases(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                         const EngineZone& zone, int month, int year) {
  int32_t days[6] = {}, kinds[6] = {}, count = 0;
  int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
  CountedString times[6] = {};
  engine.Call<CALCNEXTMOONPHASES_PROC>(
      "CALCNEXTMOONPHASES", zone.Country, month, year, static_cast<int16_t>(WeekdayOfJan1(year)),
      zone.Zone, zone.DisableDst, uint16_t{inputs.Use24HourClock},
      uint16_t{inputs.ApproximatePhases}, days, kinds, &count, &nextDay, &nextMonth, &nextYear,
      times);

  MonthPhases phases;
  for (std::size_t i = 0; i < 6; ++i) {
    phases.PhaseDays[i] = days[i];
    phases.PhaseKinds[i] = kinds[i];
    phases.PhaseTimes[i].assign(reinterpret_cast<const char*>(times[i] + 1), times[i][0]);
  }
  phases.PhaseCount = count;
  phases.NextPhaseDay = nextDay;
  phases.NextPhaseMonth = nextMonth;
  phases.NextPhaseYear = nextYear;
  return phases;
}

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;

// Seconds since midnight of a phase's clock text: "19:05", "07:05 pm",
// "12:10 am".
int SecondsOfClockText(const std::string& text) {
  if (text.size() < 5) return 0;
  int hour = (text[0] - '0') * 10 + (text[1] - '0');
  const int minute = (text[3] - '0') * 10 + (text[4] - '0');
  if (text.size() >= 8 && text[6] == 'p' && hour != 12) hour += 12;
  if (text.size() >= 8 && text[6] == 'a' && hour == 12) hour = 0;
  return (hour * 60 + minute) * kSecondsPerMinute;
}

// One phase as an engine call at one offset gave it.
struct Candidate {
  platform::UtcSeconds utc;
  int day, month, year, kind;
  std::string time;
};

// Whether a phase that the call at `minutes` put on day `day` of `month`
// `year` at `time` lies where that offset is in force; its instant in
// `utc`.
bool InForce(const PhaseInputs& inputs, int minutes, int day, int month, int year,
             const std::string& time, platform::UtcSeconds* utc) {
  *utc = platform::SecondsOf(year, month, day, SecondsOfClockText(time)) -
         std::int64_t{minutes} * kSecondsPerMinute;
  return LegalOffsetMinutesAt(inputs, *utc) == minutes;
}

// The offsets in force at the home place from a little before the month to
// a little after the next one.
std::vector<int> OffsetsAround(const PhaseInputs& inputs, int month, int year) {
  const platform::UtcSeconds from = platform::SecondsOf(year, month, 1) - 2 * kSecondsPerDay;
  const platform::UtcSeconds to = platform::SecondsOf(year, month, 1) + 64 * kSecondsPerDay;
  std::vector<int> offsets{LegalOffsetMinutesAt(inputs, from)};
  for (const platform::OffsetChange& change : inputs.LegalZone->Changes(from, to)) {
    const int minutes = inputs.DisableDst ? change.after.standardMinutes : change.after.minutes;
    if (std::find(offsets.begin(), offsets.end(), minutes) == offsets.end()) {
      offsets.push_back(minutes);
    }
  }
  return offsets;
}

}  // namespace

// With a legal zone, each phase is taken from an engine call at the offset
// in force at its instant: the month's phases are those whose local date
// under that offset falls in the month, and every offset in force around
// the month is asked.
MonthPhases CalcNextMoonPhases(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                               int month, int year) {
  if (inputs.LegalZone == nullptr) {
    return EnginePhases(engine, inputs, EngineZoneOnDay(inputs, 1, month, year), month, year);
  }
  std::vector<Candidate> inMonth, next;
  for (const int minutes : OffsetsAround(inputs, month, year)) {
    const EngineZone zone{ZoneHours(minutes), static_cast<int16_t>(inputs.Country), 1};
    const MonthPhases phases = EnginePhases(engine, inputs, zone, month, year);
    platform::UtcSeconds utc = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(phases.PhaseCount); ++i) {
      if (InForce(inputs, minutes, phases.PhaseDays[i], month, year, phases.PhaseTimes[i], &utc)) {
        inMonth.push_back({utc, phases.PhaseDays[i], month, year, phases.PhaseKinds[i],
                           phases.PhaseTimes[i]});
      }
    }
    if (phases.NextPhaseMonth != 0 &&
        InForce(inputs, minutes, phases.NextPhaseDay, phases.NextPhaseMonth, phases.NextPhaseYear,
                phases.PhaseTimes[kNextMonthEntry], &utc)) {
      next.push_back({utc, phases.NextPhaseDay, phases.NextPhaseMonth, phases.NextPhaseYear,
                      phases.PhaseKinds[kNextMonthEntry], phases.PhaseTimes[kNextMonthEntry]});
    }
  }
  const auto earlier = [](const Candidate& a, const Candidate& b) { return a.utc < b.utc; };
  std::sort(inMonth.begin(), inMonth.end(), earlier);
  MonthPhases result;
  for (const Candidate& c : inMonth) {
    if (result.PhaseCount == kMaxPhasesInMonth) break;
    const auto i = static_cast<std::size_t>(result.PhaseCount++);
    result.PhaseDays[i] = c.day;
    result.PhaseKinds[i] = c.kind;
    result.PhaseTimes[i] = c.time;
  }
  if (!next.empty()) {
    const Candidate& first = *std::min_element(next.begin(), next.end(), earlier);
    result.PhaseDays[kNextMonthEntry] = first.day;
    result.PhaseKinds[kNextMonthEntry] = first.kind;
    result.PhaseTimes[kNextMonthEntry] = first.time;
    result.NextPhaseDay = first.day;
    result.NextPhaseMonth = first.month;
    result.NextPhaseYear = first.year;
  }
  return result;
}

}  // namespace calendar
