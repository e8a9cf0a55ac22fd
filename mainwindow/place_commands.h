// The commands that change where the user lives and how the almanac looks:
// Position on Earth (206), Preferences (303) and World Time Zones (301).
#pragma once

namespace mainwindow {

class MainWindow;

// Position on Earth: the dialog, then for a typed city the country dialog
// and the home-location file; on OK (and on the first run even on Cancel)
// the choice is saved and everything that depends on the place is
// recomputed; on Cancel the values from before come back.
void PositionOnEarthCommand(MainWindow& window);

// Preferences: on OK the settings are taken over, the settings file is
// rewritten and every view that depends on them refreshed.
void PreferencesCommand(MainWindow& window);

void WorldZonesCommand(MainWindow& window);

}  // namespace mainwindow
