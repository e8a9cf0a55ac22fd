/*
 * Works out what the minimized window shows, without drawing or setting anything: when its title
 * is due, the title's text and a plan for the moon icon. The functions keep no state, so equal
 * arguments give equal results. DrawMoonIcon turns the plan into shapes.
 */
#include "mainwindow/minimized_display.h"

#include "calendar/date_names.h"

namespace mainwindow {

std::string IconTitleText(const settings::Settings& s, calendar::Weekday weekday, int day,
                          int month, int hour, int minute) {
  constexpr int kJuly = 7, kApril = 4;
  const bool earlyInMonth = day < 10;
  std::string title;
  if (s.IconShowsTime) {
    title = (month == kJuly && earlyInMonth) ? "   " : "  ";
  } else {
    title = " ";
  }
  const std::string monthName = calendar::ShortMonthName(month);
  title += calendar::ShortDayName(calendar::ClockCountOf(weekday)) + ", " +
           (s.DayMonthOrder ? std::to_string(day) + " " + monthName
                            : monthName + " " + std::to_string(day)) +
           "  ";
  if (s.IconShowsTime) {
    if ((month == kApril || month == kJuly) && earlyInMonth) title += " ";
    title += calendar::ClockText(hour, minute, s.Use24HourClock);
  }
  return title;
}

bool IconTitleDue(bool windowIsIconic, bool iconNeedsRedraw, int second, bool iconShowsTime) {
  return windowIsIconic || iconNeedsRedraw || (second == 0 && iconShowsTime);
}

MoonIconPlan PlanMoonIcon(int p, int q) {
  MoonIconPlan plan;
  // Equal percentages count as not waxing.
  plan.Waxing = q < p;
  plan.WhiteOverlay = p > 50;
  if (p <= 2 || p >= 98) {
    plan.Kind = MoonIconPlan::Overlay::kWholeDisc;
  } else if (p >= 49 && p <= 51) {
    plan.Kind = MoonIconPlan::Overlay::kCentreLine;
  } else {
    plan.Kind = MoonIconPlan::Overlay::kTerminator;
    // The highest percentage of each inset 2..14, below half and above.
    constexpr int kBelowHalf[13] = {6, 9, 13, 16, 20, 23, 27, 30, 34, 37, 41, 44, 48};
    constexpr int kAboveHalf[13] = {94, 91, 87, 84, 80, 77, 73, 70, 66, 63, 59, 56, 52};
    // Here p is 3..48 or 52..97, and the last entries, 48 and 52, make sure that a match is found.
    // The first match wins: p = 20 passes 6, 9, 13 and 16 and stops at i = 4, inset 6; p = 75
    // stops at 73, inset 8.
    for (int i = 0; i < 13; ++i) {
      if ((p < 50 && p <= kBelowHalf[i]) || (p > 50 && p >= kAboveHalf[i])) {
        plan.Inset = i + 2;
        break;
      }
    }
  }
  return plan;
}

}  // namespace mainwindow
