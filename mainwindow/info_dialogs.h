// The information dialogs as the main window opens them: astronomical data
// (command 300, also a Ctrl press on a day), moon data (a press on the
// event band) and system information (command 302). Each builds what its
// dialog shows from the program's state.
#pragma once

namespace infowindows {
struct AstroDataInputs;
}

namespace mainwindow {

class MainWindow;
struct AppState;

// The settings and home-location fields the astronomical and moon data read.
infowindows::AstroDataInputs AstroInputsOf(const AppState& state);

// The present moment, or the pressed day at 12:00 while a press on the
// calendar is in progress.
void ShowAstronomicalData(MainWindow& window);

// The Moon as it is now.
void ShowMoonData(MainWindow& window);

// This machine's figures.
void ShowSystemInformation(MainWindow& window);

}  // namespace mainwindow
