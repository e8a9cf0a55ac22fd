// The run state: what the program knows about this run, set up during
// start-up before any window exists and never saved.
#pragma once

namespace settings {

// The system date as the clock gives it.
struct SystemDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int DayOfWeek = 0;  // 0 = Sunday, as the system clock counts
};

struct RunState {
  bool FirstRun = false;  // the settings file was missing and this start created it
  SystemDate Today;
  bool EventsWindowOpen = false;
  bool MoonPhasesWindowOpen = false;
  bool SystemMenuBuilt = false;
  bool LocationLoaded = false;  // the first paint has loaded the home location
  bool WindowIsIconic = false;
  bool IconNeedsRedraw = false;
  bool OnThisDayShown = false;  // the start-up "On this day" dialog has run
  bool IndentReport = true;  // initial choices of the report dialog
  bool SaveReportsToDisk = true;
  bool ThreeDControlsFailed = false;
};

}  // namespace settings
