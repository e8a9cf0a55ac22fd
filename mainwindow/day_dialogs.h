// The modal dialogs a day of the calendar opens: "On this day" (command
// 204, and a Shift press on a day) and the calendar statistics (an Alt
// press on a day).
#pragma once

namespace mainwindow {

class MainWindow;

// The pressed day's entries while a press is held, else today's. A change
// of the start-up choice is written to the settings file at once.
void ShowOnThisDay(MainWindow& main);

// The counts from the start of a two-date selection (or today) to the
// pressed day. The selection's start is used up either way.
void ShowCalendarStatistics(MainWindow& main);

// "Days between dates": asks for two dates (a started two-date count and
// the keyboard's day fill it in) and shows the counts between them.
void CountDaysBetweenDates(MainWindow& main);

}  // namespace mainwindow
