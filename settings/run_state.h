// The run state: what the program knows about this run, set up during
// start-up before any window exists and never saved.
#pragma once

#include "model/calendar_date.h"

namespace settings {

struct RunState {
  bool FirstRun = false;  // the settings file was missing and this start created it
  calendar::ClockDate Today;
  bool EventsWindowOpen = false;
  bool MoonPhasesWindowOpen = false;
  bool SystemMenuBuilt = false;
  bool WindowIsIconic = false;
  bool IconNeedsRedraw = false;
  bool OnThisDayShown = false;  // the start-up "On this day" dialog has run
  bool IndentReport = true;  // initial choices of the report dialog
  bool SaveReportsToDisk = true;
  bool ThreeDControlsFailed = false;
};

}  // namespace settings
