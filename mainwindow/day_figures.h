// The engine figures the main window shows for a day: the sun's or the
// moon's rise and set at the home location, the days between two dates and
// the moon's lit percentage for the minimized icon. Each export is looked
// up by name right before it is called.
#pragma once

#include "model/home_location.h"
#include "mainwindow/status_lines.h"
#include "platform/engine_library.h"
#include "settings/settings.h"

namespace mainwindow {

// RISEANDSET for the sun or the moon on a date at the home location.
DayRiseSet RiseAndSetOn(const platform::EngineLibrary& engine, const settings::Settings& s,
                        const location::HomeLocation& home, bool isSun, int day, int month,
                        int year);

// Today's sunrise and sunset; the rise hour is -1 when the sun neither
// rises nor sets.
TodaySun SunOfDay(const platform::EngineLibrary& engine, const settings::Settings& s,
                  const location::HomeLocation& home, int day, int month, int year);

// DATEDIFFERENCE: days from the first date to the second.
int DaysBetween(const platform::EngineLibrary& engine, int day1, int month1, int year1, int day2,
                int month2, int year2);

// The moon's lit percentage now and a day earlier, each rounded, as the
// minimized icon draws it (the zone added as Zone x 0.04 days).
struct MoonIconPercent {
  int Now = 0, DayBefore = 0;
};
MoonIconPercent MoonIconPercents(const platform::EngineLibrary& engine, Real48 zone, int day,
                                 int month, int year, int hour, int minute);

}  // namespace mainwindow
