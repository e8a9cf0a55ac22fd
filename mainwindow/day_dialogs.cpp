/*
 * Runs the dialogs about days on dates taken from the main window's state, with today as the
 * fallback. CountDaysBetweenDates has no result display of its own: it puts its dates into the
 * same calendar fields that ShowCalendarStatistics reads and runs the statistics hook.
 */
#include "mainwindow/day_dialogs.h"

#include "calendar/calendar_statistics.h"
#include "calendar/on_this_day_dialog.h"
#include "calendar/statistics_dialog.h"
#include "calendar/date_helpers.h"
#include "mainwindow/days_between_dialog.h"
#include "mainwindow/main_window.h"
#include "resources/string_table.h"
#include "settings/settings_file.h"

namespace mainwindow {

void ShowOnThisDay(MainWindow& main) {
  AppState& s = main.State();
  const CalendarState& c = s.Calendar;
  const calendar::CalendarDate date =
      c.CalendarButtonDown
          ? calendar::CalendarDate{c.SelectedDate.Day, c.SelectedDate.Month, c.SelectedDate.Year}
          : calendar::CalendarDate{s.Run.Today.Day, s.Run.Today.Month, s.Run.Today.Year};
  // The dialog is given a copy, so the settings change only after it returns true.
  bool showAtStartup = s.Settings.ShowOnThisDayAtStartup;
  if (!calendar::RunOnThisDayDialog(&main, platform::ActiveStringTable(), date, showAtStartup)) {
    return;
  }
  s.Settings.ShowOnThisDayAtStartup = showAtStartup;
  s.Run.OnThisDayShown = true;
  // When the write fails, the new choice still holds in memory and the failure is reported.
  if (!settings::WriteSettingsFileKeepingZoneLines(s.Settings)) main.ReportSettingsNotSaved();
}

void ShowCalendarStatistics(MainWindow& main) {
  AppState& s = main.State();
  CalendarState& c = s.Calendar;
  const auto& today = s.Run.Today;
  const calendar::CalendarDate start =
      c.TwoDateStartSet
          ? calendar::CalendarDate{c.TwoDateStart.Day, c.TwoDateStart.Month, c.TwoDateStart.Year}
          : calendar::CalendarDate{today.Day, today.Month, today.Year};
  // The weekday must come from the same source as the start date, since both go to the count
  // together.
  const calendar::Weekday startWeekday =
      c.TwoDateStartSet ? c.TwoDateStartWeekday : today.DayOfWeek;
  const calendar::CalendarDate end{c.SelectedDate.Day, c.SelectedDate.Month, c.SelectedDate.Year};
  const calendar::StatisticsLines lines =
      calendar::CalendarStatisticsLines(s.Engine, start, startWeekday, end);
  // Cleared once the lines are worked out and before the modal dialog runs, so the start is used
  // up however the dialog ends.
  c.TwoDateStartSet = false;
  calendar::RunStatisticsDialog(&main, lines);
}

void CountDaysBetweenDates(MainWindow& main) {
  AppState& s = main.State();
  CalendarState& c = s.Calendar;
  // The box starts from a count begun on the calendar and from the day the
  // keyboard chose, else from today.
  const calendar::CalendarDate today = calendar::DateOf(s.Run.Today);
  const auto dates =
      AskDaysBetweenDates(&main, c.TwoDateStartSet ? c.TwoDateStart : today,
                          c.KeyboardSelection ? c.KeyboardDay : today, s.Settings.DayMonthOrder);
  // Leaving the box without two dates changes nothing, so a count already begun on the calendar
  // stays.
  if (!dates) return;
  const auto& [first, second] = *dates;
  c.TwoDateStart = first;
  // The weekday is stored with the date because ShowCalendarStatistics takes it as given and does
  // not work it out again.
  c.TwoDateStartWeekday = calendar::WeekdayFromEngineCount(calendar::WeekdayOfDate(
      first.Day, first.Month, first.Year, calendar::WeekdayOfJan1(first.Year)));
  c.TwoDateStartSet = true;
  // SelectedDate is only lent to the hook as the end date and put back afterwards, so the
  // calendar's own selection survives.
  const calendar::CalendarDate pressed = c.SelectedDate;
  c.SelectedDate = second;
  s.Commands.RunHook(Hook::kStatistics, main);
  c.SelectedDate = pressed;
}

}  // namespace mainwindow
