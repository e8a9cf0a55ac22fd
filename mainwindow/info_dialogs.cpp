/*
 * Opens the information dialogs by working out their content first and handing the finished result
 * to the dialog. The astronomical and moon data follow the same path: AstroInputsOf turns the
 * settings and home location into inputs, a moment is chosen, the figures are computed with the
 * engine, and a dialog shows them. The system information dialog needs none of this and gets just
 * its parent window.
 */
#include "mainwindow/info_dialogs.h"

#include "infowindows/astro_data_dialog.h"
#include "infowindows/astro_inputs.h"
#include "infowindows/moon_data_dialog.h"
#include "infowindows/system_info_dialog.h"
#include "location/home_city.h"
#include "mainwindow/main_window.h"
#include "platform/clock.h"
#include "resources/string_table.h"

namespace mainwindow {

infowindows::AstroDataInputs AstroInputsOf(const AppState& state) {
  return infowindows::AstroDataInputsFrom(
      state.Settings, state.Home,
      location::HomeCityName(resources::CompiledStringTable(), state.Settings));
}

void ShowAstronomicalData(MainWindow& window) {
  const AppState& state = window.State();
  const platform::Clock& clock = state.ClockInUse();
  const CalendarState& calendar = state.Calendar;
  const infowindows::AstroMoment moment =
      calendar.CalendarButtonDown
          ? infowindows::SelectedDayMoment(calendar.SelectedDate.Day, calendar.SelectedDate.Month,
                                           calendar.SelectedDate.Year)
          : infowindows::PresentMoment(clock);
  const infowindows::AstroDataLines lines =
      infowindows::AstroDataLinesFor(state.Engine, AstroInputsOf(state), moment, clock);
  platform::Printer printer;
  infowindows::ShowAstroData(&window, printer, lines);
}

void ShowMoonData(MainWindow& window) {
  const AppState& state = window.State();
  const platform::Clock& clock = state.ClockInUse();
  // Takes the present moment even during a press on the calendar, unlike ShowAstronomicalData.
  const infowindows::MoonData data =
      infowindows::MoonDataFor(state.Engine, AstroInputsOf(state), infowindows::PresentMoment(clock));
  infowindows::RunMoonDataDialog(&window, data);
}

void ShowSystemInformation(MainWindow& window) { infowindows::ShowSystemInfo(&window); }

}  // namespace mainwindow
