// What the moon-phases window shows for the displayed month: its caption
// and one row per phase (picture, name and weekday, date and clock time),
// with where each item goes in the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/month_phases.h"

namespace infowindows {

// The moon-phases window's fixed size, frame included.
inline constexpr int kMoonPhasesWindowWidth = 287;
inline constexpr int kMoonPhasesWindowHeight = 130;

// Rows stand this far apart.
inline constexpr int kMoonPhaseRowHeight = 22;
// The phase picture's column and side.
inline constexpr int kPhasePictureX = 23;
inline constexpr int kPhasePictureSide = 19;

struct MoonPhaseRow {
  int Top = 0;
  int TextY = 0;         // the texts' top, 3 below the row's
  int PictureY = 0;      // the picture's top, 1 below the row's
  std::string Label;     // "Full Moon:  Tue  "
  int LabelX = 0;
  std::string Picture;   // the picture's resource name, "BITMAP_1" .. "BITMAP_4"
  std::string DateText;  // "05  Mar  at  09:23 am" or "Mar  05  at  09:23 am"
  int DateX = 0;
};

struct MoonPhasesView {
  std::string Caption;  // "Moon Phases: 1996 (+00.0)"
  std::vector<MoonPhaseRow> Rows;
};

// "Moon Phases: " + the year + " (" + the home zone text + ")".
std::string MoonPhasesCaption(int year, std::string_view zoneText);

// The rows of `phases`, the phases of `month` of `year`. On the 24-hour
// clock every text stands 8 pixels further right.
MoonPhasesView MoonPhasesViewOf(const calendar::MonthPhases& phases, int month, int year,
                                std::string_view zoneText, bool use24HourClock,
                                bool dayMonthOrder);

}  // namespace infowindows
