// RISEANDSET for a local day at the home place, on its legal clock.
//
// On a day whose clock changes before noon (01:00 or 02:00 in most laws),
// an event before the change is on the clock of the night before: such a
// day is asked at both offsets, and each rise or set is taken from the
// call whose offset is in force at it. Every other day is one call at the
// day's offset (calendar/legal_clock.h).
#pragma once

#include <cstdint>

#include "calendar/month_phases.h"
#include "engine/ephem.h"

namespace platform {
class EngineLibrary;
}

namespace calendar {

// Every output of RISEANDSET, as the export writes them.
struct RiseSetOutputs {
  int16_t RiseHour = 0, RiseMinute = 0, SetHour = 0, SetMinute = 0;
  Real48 RiseAzimuth{}, SetAzimuth{}, DayDeclination{}, SemiDiurnalArc{};
  Real48 SunRightAscension{}, SunDeclination{}, MoonRightAscension{}, MoonDeclination{},
      MoonParallax{};
  CountedString RiseSetText{};
  int16_t RiseSetStatus = 1;  // an engine without the export gives no rise and set
  uint8_t AlwaysAbove = 0;
};

// The rise and set of the Sun (`isSun`) or the Moon on `day` `month`
// `year` at `latitude`, `longitude` (degrees, WEST positive) on the home
// clock of `inputs`.
RiseSetOutputs RiseAndSetOnLocalDay(const platform::EngineLibrary& engine, bool isSun,
                                    const PhaseInputs& inputs, Real48 latitude, Real48 longitude,
                                    int day, int month, int year);

}  // namespace calendar
