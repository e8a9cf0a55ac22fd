// The program's state: the settings record, the home location, the run
// state and the calendar state, in one object the application creates.
// Windows and dialogs read it; only the owner named for a field changes it.
#pragma once

#include <memory>
#include <string>

#include "model/calendar_date.h"
#include "calendar/daylight_saving_rules.h"
#include "location/clock_fallback.h"
#include "model/home_location.h"
#include "mainwindow/command_table.h"
#include "mainwindow/status_lines.h"
#include "platform/clock.h"
#include "platform/engine_library.h"
#include "settings/run_state.h"
#include "settings/settings.h"

namespace mainwindow {

// What the last press on the calendar hit.
enum class PressTarget { kNone, kDay, kTopBand, kOutside };

struct CalendarState {
  int DisplayedMonth = 1;
  int DisplayedYear = 1996;
  calendar::CalendarDate SelectedDate;
  int SelectedBody = 1;  // 1 sun, 0 moon
  bool CalendarButtonDown = false;
  PressTarget CalendarHit = PressTarget::kNone;
  int SelectedColumn = 0;  // 1 = Monday .. 7 = Sunday
  int SelectedRow = 0;     // 1..6
  // The origin of the bracket drawn round the pressed cell.
  int BracketX = 0, BracketY = 0;
  calendar::CalendarDate TwoDateStart;
  calendar::Weekday TwoDateStartWeekday = calendar::Weekday::kMonday;
  bool TwoDateStartSet = false;
  calendar::DaylightSavingDays DaylightSaving{};
  // The day the keyboard selected, outlined as a pressed day is and shown
  // in the bands, until Esc, a press or the mouse takes over.
  bool KeyboardSelection = false;
  calendar::CalendarDate KeyboardDay;
};

struct AppState {
  settings::Settings Settings;
  location::HomeLocation Home;
  // The clock fallbacks this run has told the user of.
  location::ClockFallbackNotices ClockFallbacksTold;
  settings::RunState Run;
  CalendarState Calendar;
  TodaySun Sun;             // today's sunrise and sunset at the home location
  std::string DayEvent;     // today's event text, as the event band shows it
  int LastHour = -1, LastMinute = -1;  // the timer's previous reading
  // The program's one clock: the system clock unless a test sets another.
  // Everything that reads the time is given ClockInUse().
  const platform::Clock* Clock = nullptr;
  const platform::Clock& ClockInUse() const {
    static const platform::SystemClock systemClock;
    return Clock != nullptr ? *Clock : systemClock;
  }
  platform::EngineLibrary Engine;
  // The engine build to load (empty: the one that suits the machine) and
  // where from (empty: the program's directory).
  std::string EngineFile;
  std::string EngineDirectory;
  // Where the running copy listens for later starts (empty: the user's
  // private runtime directory).
  std::string InstanceDirectory;
  // What every command and hook runs; the main window looks them up here.
  CommandTable Commands = ProgramCommandTable();
};

}  // namespace mainwindow
