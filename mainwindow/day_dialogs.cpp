#include "mainwindow/day_dialogs.h"

#include "calendar/on_this_day_dialog.h"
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
  bool showAtStartup = s.Settings.ShowOnThisDayAtStartup;
  if (!calendar::RunOnThisDayDialog(&main, resources::ActiveStringTable(), date, showAtStartup)) {
    return;
  }
  s.Settings.ShowOnThisDayAtStartup = showAtStartup;
  s.Run.OnThisDayShown = true;
  if (!settings::WriteSettingsFileKeepingZoneLines(s.Settings)) main.ReportSettingsNotSaved();
}

}  // namespace mainwindow
