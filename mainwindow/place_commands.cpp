#include "mainwindow/place_commands.h"

#include "calendar/legal_clock.h"
#include "calendar/month_phases.h"
#include "location/country_dialog.h"
#include "location/position_choice.h"
#include "location/position_dialog.h"
#include "location/user_city_entry.h"
#include "location/user_city_file.h"
#include "location/world_zones_dialog.h"
#include "mainwindow/main_window.h"
#include "platform/message_box.h"
#include "resources/string_table.h"
#include "settings/preferences_dialog.h"
#include "settings/settings_file.h"

namespace mainwindow {

namespace {

// Shown when the home-location file could not be rewritten; the file keeps
// the city it held.
void ReportUserCityNotSaved(MainWindow& window, const std::string& why) {
  platform::MessageBox(&window,
                       std::string("The home-location file ") + location::kUserCityFileName +
                           " could not be written (" + why +
                           ").\n\nYour city has not been saved; the file keeps what it held.",
                       "Zodiax", platform::MB_ICONEXCLAMATION);
}

// The country of a city accepted with "&Use", then the home-location file.
// False when the file could not be written.
bool StoreAcceptedCity(MainWindow& window, const location::AcceptedUserCity& accepted) {
  settings::Settings& s = window.State().Settings;
  s.Country = location::ChooseUserCountry(&window, s.Country);
  std::string why;
  if (location::WriteUserCity(
          location::TypedCityRecord(accepted.city, accepted.north, accepted.west, s.Country),
          accepted.timeZoneName, &why)) {
    return true;
  }
  ReportUserCityNotSaved(window, why);
  return false;
}

}  // namespace

void PositionOnEarthCommand(MainWindow& window) {
  AppState& state = window.State();
  settings::Settings& s = state.Settings;
  if (s.UserCityDefined && s.HomeContinent == settings::kUserCityContinent &&
      !location::UserCityFileExists()) {
    window.EndWithFatalMessage(location::kUserCityFileMissing.text,
                               location::kUserCityFileMissing.caption);
    return;
  }
  // The values kept for Cancel are those of the place on show.
  const location::PositionSnapshot snapshot = location::TakePositionSnapshot(s, state.Home);
  const bool userCityDefined = s.UserCityDefined;

  if (platform::FindDialogTemplate(location::kEarthPositionTemplate) == nullptr) {
    location::RegisterEarthPositionTemplate();
  }
  location::PositionDialog dialog(&window, platform::ActiveStringTable(), s, state.Home);
  bool confirmed = dialog.Execute() == platform::IDOK;
  if (confirmed && dialog.AcceptedCity() && !StoreAcceptedCity(window, *dialog.AcceptedCity())) {
    // A city that could not be stored is not chosen: the settings would
    // name a file that does not hold it.
    location::RestorePositionSnapshot(snapshot, s, state.Home);
    s.UserCityDefined = userCityDefined;
    confirmed = false;
  }
  if (!confirmed && !state.Run.FirstRun) {
    location::RestorePositionSnapshot(snapshot, s, state.Home);
    return;
  }
  // A new place: another city, or a city of one's own accepted anew.
  const bool placeChanged = s.HomeContinent != snapshot.HomeContinent ||
                            s.HomeCityIndex != snapshot.HomeCityIndex ||
                            dialog.AcceptedCity().has_value();
  const bool written = location::ConfirmPositionChoice(s, state.Home, state.Run.FirstRun,
                                                       placeChanged, state.Run.Today.Year);
  window.RefreshAfterPlaceChange();
  if (!written) window.ReportSettingsNotSaved();
}

void PreferencesCommand(MainWindow& window) {
  settings::Settings& s = window.State().Settings;
  settings::PreferenceWords words = settings::PreferenceWordsOf(s);
  if (!settings::RunPreferencesDialog(&window, words)) return;
  settings::ApplyPreferenceWords(words, s);
  const bool written = settings::WriteSettingsFile(s, s.HomeZoneText);
  window.RefreshAfterSettingsChange();
  if (!written) window.ReportSettingsNotSaved();
}

// The table as it stands now: the program's clock read on the home
// place's legal clock.
void WorldZonesCommand(MainWindow& window) {
  const AppState& state = window.State();
  location::ShowWorldZones(
      &window, calendar::InstantOnLegalClock(calendar::PhaseInputsFrom(state.Settings, state.Home),
                                             state.ClockInUse().Now()));
}

}  // namespace mainwindow
