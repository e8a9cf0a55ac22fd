/*
 * Carries the dialog's choice through to its end: a snapshot taken before it opens is put back on
 * Cancel, while confirming adjusts the settings and saves them. The dialog may thus change the
 * live settings and home location directly.
 */
#include "location/position_choice.h"

#include "location/australian_dst_rule.h"
#include "location/recent_places.h"
#include "settings/settings_file.h"

namespace location {

PositionSnapshot TakePositionSnapshot(const settings::Settings& settings, const HomeLocation& home) {
  // Filled by position, so the order must match the struct's members; swapping Latitude and
  // Longitude would still compile.
  return {home.Zone,           home.Latitude,          home.Longitude,
          home.LatitudeText,   home.LongitudeText,     home.PickedZoneText,
          home.TimeZoneName,   settings.HomeContinent, settings.HomeCityIndex,
          settings.Country};
}

void RestorePositionSnapshot(const PositionSnapshot& snapshot, settings::Settings& settings,
                             HomeLocation& home) {
  home.Zone = snapshot.Zone;
  home.Latitude = snapshot.Latitude;
  home.Longitude = snapshot.Longitude;
  home.LatitudeText = snapshot.LatitudeText;
  home.LongitudeText = snapshot.LongitudeText;
  home.PickedZoneText = snapshot.PickedZoneText;
  home.TimeZoneName = snapshot.TimeZoneName;
  settings.HomeContinent = snapshot.HomeContinent;
  settings.HomeCityIndex = snapshot.HomeCityIndex;
  settings.Country = snapshot.Country;
}

bool ConfirmPositionChoice(settings::Settings& settings, const HomeLocation& home,
                           bool firstRun, bool placeChanged, int year) {
  // This and the recent-places update come before the write, so that the file holds the new
  // DisableDst and list. The first run counts as a new place even if placeChanged is false.
  ApplyDaylightSavingOfNewPlace(home, settings, placeChanged || firstRun, year);
  UpdateRecentPlaces(settings.RecentPlaces, settings.HomeContinent, settings.HomeCityIndex,
                     firstRun);
  const bool written = settings::WriteSettingsFile(settings, home.PickedZoneText);
  // Done even when the write failed, so the zone text in memory agrees with the place in use.
  settings.HomeZoneText = home.PickedZoneText;
  return written;
}

}  // namespace location
