/*
 * Fetches a month's moon phases from the engine and turns its raw output into a MonthPhases. The
 * settings and home zone are first reduced to a PhaseInputs, which is then passed with the month
 * and year.
 */
#include "calendar/month_phases.h"

#include "location/home_location.h"
#include "settings/settings.h"

#include <cstdint>

#include "calendar/date_helpers.h"
#include "platform/engine_library.h"

namespace calendar {

PhaseInputs PhaseInputsFrom(const settings::Settings& settings,
                            const location::HomeLocation& home) {
  PhaseInputs in;
  in.Country = settings.Country;
  in.DisableDst = settings.DisableDst;
  in.Use24HourClock = settings.Use24HourClock;
  in.ApproximatePhases = settings.ApproximatePhases;
  in.Zone = home.Zone;
  return in;
}

MonthPhases CalcNextMoonPhases(const platform::EngineLibrary& engine, const PhaseInputs& inputs,
                               int month, int year) {
  // The outputs start at zero, so if nothing is written to them the result has a count of 0 and
  // empty texts.
  int32_t days[6] = {}, kinds[6] = {}, count = 0;
  int16_t nextDay = 0, nextMonth = 0, nextYear = 0;
  CountedString times[6] = {};
  engine.Call<CALCNEXTMOONPHASES_PROC>(
      "CALCNEXTMOONPHASES", static_cast<int16_t>(inputs.Country), month, year,
      static_cast<int16_t>(WeekdayOfJan1(year)), inputs.Zone, uint16_t{inputs.DisableDst},
      uint16_t{inputs.Use24HourClock}, uint16_t{inputs.ApproximatePhases}, days, kinds, &count,
      &nextDay, &nextMonth, &nextYear, times);

  MonthPhases phases;
  // All six entries are copied whatever the count, because entry kNextMonthEntry is used even when
  // the month has fewer phases.
  for (std::size_t i = 0; i < 6; ++i) {
    phases.PhaseDays[i] = days[i];
    phases.PhaseKinds[i] = kinds[i];
    // Byte 0 of a counted string is its length and the text starts at byte 1, so the length is
    // passed instead of relying on a terminating zero.
    phases.PhaseTimes[i].assign(reinterpret_cast<const char*>(times[i] + 1), times[i][0]);
  }
  phases.PhaseCount = count;
  phases.NextPhaseDay = nextDay;
  phases.NextPhaseMonth = nextMonth;
  phases.NextPhaseYear = nextYear;
  return phases;
}

}  // namespace calendar
