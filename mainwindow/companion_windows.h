// The main window's companion windows (the events window and the
// moon-phases window) and the calendar's modal companions (On this day,
// calendar statistics): the commands that open them and the moments at
// which the open windows follow the calendar.
#pragma once

namespace calendar {
class EventsWindow;
}
namespace infowindows {
class MoonPhasesWindow;
}

namespace mainwindow {

class MainWindow;

// Command 203: opens the events window unless it is open.
void OpenEventsWindow(MainWindow& main);
// Command 202: opens the moon-phases window unless it is open.
void OpenMoonPhasesWindow(MainWindow& main);

// The main window is shown again after being minimized: the items of the
// closed companions, grayed while it was minimized, are given back.
void CompanionItemsAfterRestore(MainWindow& main);

// The displayed month or year changed: the open windows draw again at once.
void CompanionsFollowMonth(MainWindow& main);
// Today changed: the open windows show the new date.
void CompanionsFollowDate(MainWindow& main);
// The home place or a setting changed: the open windows show it.
void CompanionsFollowPlace(MainWindow& main);
// The main window took its arranged place: the open windows dock to it.
void PlaceCompanionWindows(MainWindow& main);

// The open companion windows of `main`, or nullptr.
// Takes the companion windows of `main` down with their back buffers, while
// Qt is still there to take their widgets: when the main window goes. They
// were once kept until the program's end and then left to the system.
void ReleaseCompanionWindows(const MainWindow& main);

calendar::EventsWindow* OpenEventsWindowOf(MainWindow& main);
infowindows::MoonPhasesWindow* OpenMoonPhasesWindowOf(MainWindow& main);

}  // namespace mainwindow
