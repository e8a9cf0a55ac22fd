/*
 * Turns a month's phases into rows of finished text and pixel positions for the window.
 * MoonPhasesViewOf works out the month's values once, the first weekday, the month name and the
 * clock shift, and then builds a row per phase in the order given, with LookOf supplying the name,
 * picture and label column.
 */
#include "infowindows/moon_phase_rows.h"

#include <algorithm>

#include "calendar/date_helpers.h"
#include "calendar/date_names.h"

namespace infowindows {

namespace {

constexpr int kTextDown = 3;
constexpr int kPictureDown = 1;
constexpr int kDateX = 147;
constexpr int kClockShift24 = 8;

struct PhaseLook {
  const char* name;
  int labelX;
  const char* picture;
};

// New moon, first quarter, full moon; any other code is the last quarter.
PhaseLook LookOf(int kind) {
  switch (kind) {
    case calendar::kNewMoon: return {"New Moon:  ", 57, "BITMAP_4"};
    case calendar::kFirstQuarter: return {"First Quarter:  ", 52, "BITMAP_1"};
    case calendar::kFullMoon: return {"Full Moon:  ", 63, "BITMAP_3"};
    default: return {"Last Quarter:  ", 51, "BITMAP_2"};
  }
}

}  // namespace

std::string MoonPhasesCaption(int year, std::string_view zoneText) {
  return "Moon Phases: " + std::to_string(year) + " (" + std::string(zoneText) + ")";
}

MoonPhasesView MoonPhasesViewOf(const calendar::MonthPhases& phases, int month, int year,
                                std::string_view zoneText, bool use24HourClock,
                                bool dayMonthOrder) {
  MoonPhasesView view;
  view.Caption = MoonPhasesCaption(year, zoneText);
  // A month beginning on Friday has 4 here; its day 5 gives (4 + 5) % 7 = 2, which is Tuesday
  // counted from Sunday.
  const int firstWeekday =
      calendar::FirstWeekdayOfMonth(month, year, calendar::WeekdayOfJan1(year));
  const int shift = use24HourClock ? kClockShift24 : 0;
  const std::string monthName = calendar::ShortMonthName(month);
  // The cap keeps the index below kMaxPhasesInMonth if the count is larger; a count of 0 gives a
  // caption and no rows.
  const int count = std::min(phases.PhaseCount, calendar::kMaxPhasesInMonth);
  for (int i = 0; i < count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    const int day = phases.PhaseDays[slot];
    const PhaseLook look = LookOf(phases.PhaseKinds[slot]);
    MoonPhaseRow row;
    // The third row, i = 2, has its top at 44, its texts at 47 and its picture at 45.
    row.Top = i * kMoonPhaseRowHeight;
    row.TextY = row.Top + kTextDown;
    row.PictureY = row.Top + kPictureDown;
    // Day d of a month that begins on weekday f (0 = Monday) falls on
    // weekday f + d counted from Sunday.
    row.Label = look.name + calendar::ShortDayName((firstWeekday + day) % 7) + "  ";
    row.LabelX = look.labelX + shift;
    row.Picture = look.picture;
    const std::string dayText = calendar::TwoDigitText(day);
    row.DateText = (dayMonthOrder ? dayText + "  " + monthName : monthName + "  " + dayText) +
                   "  at  " + phases.PhaseTimes[slot];
    row.DateX = kDateX + shift;
    view.Rows.push_back(std::move(row));
  }
  return view;
}

}  // namespace infowindows
