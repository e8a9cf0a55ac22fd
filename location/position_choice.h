// What confirming or cancelling the Position-on-Earth dialog does to the
// settings and the home location. (Recomputing the day's event, sun and moon
// phases and redrawing are the main window's part.)
#pragma once

#include <cstdint>
#include <string>

#include "model/home_location.h"
#include "settings/settings.h"

namespace location {

// The values the dialog's command keeps before it opens, to put back on
// Cancel.
struct PositionSnapshot {
  Real48 Zone, Latitude, Longitude;
  std::string LatitudeText, LongitudeText;
  // The zone text of the place on show when the dialog opened: a Cancel
  // puts it back, so that a place looked at and abandoned in the dialog is
  // never saved later with another place's zone.
  std::string PickedZoneText;
  // The tz zone that ruled the clock when the dialog opened.
  std::string TimeZoneName;
  int32_t HomeContinent, HomeCityIndex;
  int16_t Country;
};

PositionSnapshot TakePositionSnapshot(const settings::Settings& settings, const HomeLocation& home);

// Cancel (not on the first run): the kept values come back; nothing is
// written. DisableDst is left alone.
void RestorePositionSnapshot(const PositionSnapshot& snapshot, settings::Settings& settings,
                             HomeLocation& home);

// OK, or any close on the first run: "Disable DST" for the place when it
// is a new one (`placeChanged`, always on the first run; see
// ApplyDaylightSavingOfNewPlace, with the clock's `year`), the recent-places
// update for (HomeContinent, HomeCityIndex), the settings file rewritten
// with PickedZoneText, and PickedZoneText committed as HomeZoneText.
// Returns false when the file could not be written; the in-memory choice
// stands either way.
[[nodiscard]] bool ConfirmPositionChoice(settings::Settings& settings, const HomeLocation& home,
                                         bool firstRun, bool placeChanged, int year);

}  // namespace location
