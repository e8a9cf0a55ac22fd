// The main window on the offscreen platform with a set clock: start-up,
// the month grid, the three bands, presses on the calendar, the scroll
// bars and the engine missing.
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QSystemTrayIcon>
#include "platform/menus.h"
#include <filesystem>

#include "engine/real48.h"
#include "mainwindow/application.h"
#include "mainwindow/calendar_mouse_rules.h"
#include "mainwindow/clock_year_text.h"
#include "mainwindow/commands.h"
#include "platform/controls.h"
#include "platform/file_chooser.h"
#include "mainwindow/main_window.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/tray_icon.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "main_window_fixture.h"

namespace mainwindow {
namespace {

using platform::RGB;

TEST_F(MainWindowTest, FirstStartWritesTheDefaultSettingsFile) {
  Start(1996, 3, 3, 14, 30);
  EXPECT_TRUE(std::filesystem::exists(settings::kSettingsFileName));
  const std::string bytes = zx_test::FileBytes(settings::kSettingsFileName);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 38);
  EXPECT_EQ(bytes.substr(0, 15), "+\r\n0\r\n0\r\n.\r\n0\r\n");
}

TEST_F(MainWindowTest, TodaysBandsInLondon) {
  Start(1996, 3, 3, 14, 30);
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
  EXPECT_EQ(Bands().Sun, "[51\xB0" "30'N] Sunrise: 6:41 am, Sunset: 5:45 pm [000\xB0" "10'W]");
  EXPECT_EQ(Bands().Event, "Liberation Day (Bulgaria - 1878)");  // entry 62 in a leap year
  // The bands' colours.
  EXPECT_EQ(Pixel(*window_, 5, 45), RGB(255, 255, 128));   // top band
  EXPECT_EQ(Pixel(*window_, 5, 200), RGB(255, 255, 128));  // sun band
  EXPECT_EQ(Pixel(*window_, 2, 238), RGB(0, 255, 128));    // event band
}

TEST_F(MainWindowTest, MarchGridTodayWeekendsWeekNumbers) {
  Start(1996, 3, 3, 14, 30);
  // 3 March 1996 is the Sunday of row 1: today's box at column 6.
  const int x = 25 + 32 * 6, y = 87;
  EXPECT_EQ(Pixel(*window_, x - 2, y + 2), RGB(0, 0, 0));        // the box's border
  EXPECT_EQ(Pixel(*window_, x + 17, y + 16), RGB(255, 255, 128));  // its inside
  // Leap year: the line over "Sa" and "Su".
  EXPECT_EQ(Pixel(*window_, 210, 69), RGB(0, 0, 0));
  // Red Saturday numbers, blue week numbers, teal phase marks, gray days of
  // the next month somewhere in their columns.
  auto anyPixel = [&](int left, int top, int right, int bottom, platform::COLORREF colour) {
    for (int py = top; py < bottom; ++py) {
      for (int px = left; px < right; ++px) {
        if (Pixel(*window_, px, py) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(anyPixel(25 + 32 * 5, 87 + 16, 25 + 32 * 5 + 24, 87 + 32, RGB(255, 0, 0)));
  EXPECT_TRUE(anyPixel(236, 87, 256, 187, RGB(0, 0, 255)));
  EXPECT_TRUE(anyPixel(0, 87, 256, 187, RGB(0, 128, 128)));
  EXPECT_TRUE(anyPixel(25, 87 + 16 * 5, 256, 187, RGB(128, 128, 128)));
}

// The public holidays of the country's law are red like the weekend:
// April 1996 in England begins on a Monday; Good Friday is the 5th and
// Easter Monday the 8th; the Thursday before Good Friday stays black.
TEST_F(MainWindowTest, PublicHolidaysAreRedInTheGrid) {
  Start(1996, 4, 20, 12, 0);
  const auto colours = [&](int column, int row) {
    std::set<platform::COLORREF> found;
    const int x = 25 + 32 * column, y = 87 + 16 * row;
    for (int py = y + 3; py < y + 16; ++py)
      for (int px = x; px < x + 24; ++px) found.insert(Pixel(*window_, px, py));
    return found;
  };
  EXPECT_TRUE(colours(4, 0).count(RGB(255, 0, 0)));  // Good Friday
  EXPECT_FALSE(colours(4, 0).count(RGB(0, 0, 0)));
  EXPECT_TRUE(colours(0, 1).count(RGB(255, 0, 0)));  // Easter Monday
  EXPECT_TRUE(colours(3, 0).count(RGB(0, 0, 0)));    // Thursday 4 April
  EXPECT_FALSE(colours(3, 0).count(RGB(255, 0, 0)));
}

TEST_F(MainWindowTest, FebruaryOfAnOrdinaryYearHasNoLeapLine) {
  Start(1995, 2, 10, 9, 0);
  EXPECT_EQ(Pixel(*window_, 210, 69), RGB(255, 255, 255));
}

TEST_F(MainWindowTest, PressOnChristmasDayShowsItUntilRelease) {
  Start(1996, 3, 3, 14, 30);
  for (int i = 0; i < 9; ++i) Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
  // December 1996 begins on a Sunday: the 25th is Wednesday of row 5.
  Press(25 + 32 * 2 + 5, 89 + 16 * 4 + 5);
  EXPECT_EQ(state_.Calendar.SelectedDate.Day, 25);
  EXPECT_EQ(Bands().Top, "Wed, 25 Dec, 1996, Week: 52, Day: 360-6 (297)");
  EXPECT_EQ(Bands().Event, "Christmas Day");
  EXPECT_EQ(Bands().Sun, "Sunrise: 8:06 am, Sunset: 3:56 pm (7h 50m 35s)");
  // The double border of a selected day's band.
  EXPECT_EQ(Pixel(*window_, 100, 32), RGB(0, 0, 0));
  Release();
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
}

TEST_F(MainWindowTest, FebruaryPressesAndLeavingTheCalendar) {
  Start(1996, 2, 10, 12, 0);
  struct Case {
    int column, row, day, month;
  };
  for (const Case c : {Case{1, 1, 29, 1}, Case{4, 5, 29, 2}, Case{7, 6, 10, 3}}) {
    Press(11 + 32 * (c.column - 1) + 4, 89 + 16 * (c.row - 1) + 4);
    EXPECT_EQ(state_.Calendar.SelectedDate.Day, c.day);
    EXPECT_EQ(state_.Calendar.SelectedDate.Month, c.month);
    // Moving above y 34 ends the press at once.
    platform::SendMessage(window_.get(), platform::WM_MOUSEMOVE, platform::MK_LBUTTON, At(50, 33));
    EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  }
  // The leap day's own band.
  Press(11 + 32 * 3 + 4, 89 + 16 * 4 + 4);
  EXPECT_EQ(Bands().Event, "Leap Year Day");
  Release();
}

TEST_F(MainWindowTest, MonthBarCrossesYearsAndStopsAtTheEnds) {
  Start(1999, 12, 1, 12, 0);
  Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 1);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2000);
  EXPECT_EQ(window_->YearBar()->GetPosition(), 2000);
  Scroll(window_->MonthBar(), platform::SB_LINEUP);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1999);
  window_->YearBar()->SetPosition(2153);
  Scroll(window_->YearBar(), platform::SB_THUMBTRACK);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2153);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
  Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2153);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
}

TEST_F(MainWindowTest, RightButtonGoesBackToTodaysMonth) {
  Start(1996, 3, 3, 14, 30);
  Scroll(window_->YearBar(), platform::SB_PAGEDOWN);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2001);
  int preferences = 0;
  ASSERT_TRUE(state_.Commands.SetHandler(kCmdPreferences, [&](MainWindow&) { ++preferences; }));
  platform::SendMessage(window_.get(), platform::WM_RBUTTONDOWN, platform::MK_RBUTTON, At(50, 100));
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1996);
  EXPECT_EQ(window_->YearBar()->GetPosition(), 1996);
  EXPECT_EQ(preferences, 0);
  // On today's month the right button opens the preferences.
  platform::SendMessage(window_.get(), platform::WM_RBUTTONDOWN, platform::MK_RBUTTON, At(50, 100));
  EXPECT_EQ(preferences, 1);
}

TEST_F(MainWindowTest, MenuToolbarAndKeysRunTheTablesHandlers) {
  Start(1996, 3, 3, 14, 30);
  std::vector<int> ran;
  for (int command : {kCmdAstroData, kCmdEvents}) {
    ASSERT_TRUE(state_.Commands.SetHandler(
        command, [&ran, command](MainWindow&) { ran.push_back(command); }));
  }
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemAstroData, 0);
  platform::SendMessage(window_.get(), platform::WM_COMMAND, kCmdEvents, 0);
  window_->RunCommand(kCmdAstroData);
  EXPECT_EQ(ran, (std::vector<int>{kCmdAstroData, kCmdEvents, kCmdAstroData}));
  // An id without an entry is refused, and so is setting its handler.
  EXPECT_FALSE(state_.Commands.SetHandler(12345, [&ran](MainWindow&) { ran.push_back(0); }));
  EXPECT_FALSE(state_.Commands.Run(12345, *window_));
  // An entry whose handler is taken away runs nothing.
  ASSERT_TRUE(state_.Commands.SetHandler(kCmdSystemInfo, nullptr));
  EXPECT_FALSE(state_.Commands.Run(kCmdSystemInfo, *window_));
  int arranged = 0;
  state_.Commands.SetHook(Hook::kWindowsArranged, [&arranged](MainWindow&) { ++arranged; });
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemArrangeWindows, 0);
  EXPECT_EQ(arranged, 1);
  EXPECT_EQ(ran.size(), 3u);
}

// "Save as calendar file..." writes the calendar of the year on show at the
// place the chooser answers.
TEST_F(MainWindowTest, SaveAsCalendarFileWritesTheDisplayedYear) {
  Start(1996, 3, 3, 14, 30);
  Scroll(window_->YearBar(), platform::SB_LINEDOWN);
  std::string suggested;
  const std::string chosen = (std::filesystem::current_path() / "year.ics").string();
  platform::SetSaveFileNameSink(
      [&suggested, chosen](std::string_view, std::string_view path, std::string_view) {
        suggested = path;
        return chosen;
      });
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemSaveCalendar, 0);
  platform::SetSaveFileNameSink(nullptr);
  EXPECT_TRUE(suggested.ends_with("/Zodiax-1997.ics")) << suggested;
  const std::string file = zx_test::FileBytes(chosen);
  EXPECT_EQ(file.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  EXPECT_NE(file.find("DTSTART;VALUE=DATE:19970101\r\n"), std::string::npos);
  EXPECT_EQ(file.find("1996"), std::string::npos);
}

TEST_F(MainWindowTest, SunNeverSetsAt70North) {
  Start(1996, 6, 21, 12, 0);
  state_.Home.Latitude = real48::Make(70);
  state_.Sun = {};
  state_.Sun.AlwaysAbove = true;
  platform::InvalidateRect(window_.get(), nullptr, true);
  Settle();
  platform::UpdateWindow(window_.get());
  EXPECT_NE(Bands().Sun.find(" Sun constantly above the horizon!"), std::string::npos);
}

TEST_F(MainWindowTest, TimerKeepsTheClockLine) {
  Start(1996, 3, 3, 14, 30);
  clock_->Set(1996, 3, 3, 14, 31, 0);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:31 pm, Week: 9, Day: 63-303");
  // Across midnight the date follows.
  clock_->Set(1996, 3, 4, 0, 0, 5);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  Settle();
  platform::UpdateWindow(window_.get());
  EXPECT_EQ(state_.Run.Today.Day, 4);
  EXPECT_EQ(Bands().Top.substr(0, 16), "Mon, 4 Mar, 1996");
}

// The tray icon waits until the window has been shown: the window's first
// appearance never waits for the desktop's tray.
TEST_F(MainWindowTest, TheTrayIconComesAfterTheWindow) {
  Make(1996, 3, 3, 14, 30);
  EXPECT_TRUE(window_->TopWidget()->isVisible());
  EXPECT_EQ(window_->Tray(), nullptr);
  Settle();
  ASSERT_NE(window_->Tray(), nullptr);
  EXPECT_EQ(window_->Tray()->Icon()->toolTip(), window_->TopWidget()->windowTitle());
}

// The mouse and keys as a user gives them: real Qt events on the window's
// client widget, carrying their own modifiers.
class MainWindowInputTest : public MainWindowTest {
 protected:
  QPoint ClientPoint(int x, int y) const {
    const int origin = window_->ClientOrigin();
    return QPoint(x + origin, y + origin);
  }
  void PressWith(Qt::KeyboardModifiers modifiers, int x, int y) {
    QTest::mousePress(window_->Widget(), Qt::LeftButton, modifiers, ClientPoint(x, y));
  }
  void ReleaseWith(Qt::KeyboardModifiers modifiers, int x, int y) {
    QTest::mouseRelease(window_->Widget(), Qt::LeftButton, modifiers, ClientPoint(x, y));
  }
  void Wheel(QWidget* widget, int delta) {
    const QPoint at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }
  // Day `day` of December 1996 (which begins on a Sunday) in the grid.
  static QPoint DecemberDay(int column, int row) {
    return QPoint(11 + 32 * (column - 1) + 4, 89 + 16 * (row - 1) + 4);
  }
};

TEST_F(MainWindowInputTest, AnEmptyRecentPlacesPressShowsNoMenuAndTheNextPressCounts) {
  Start(1996, 3, 3, 14, 30);
  bool popupSeen = false;
  // Should a menu open, close it so that the test ends, and note it.
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popupSeen = true;
      popup->close();
    }
  });
  watchdog.start(10);
  PressWith(Qt::NoModifier, 50, 200);  // the sun band
  ReleaseWith(Qt::NoModifier, 50, 200);
  Settle();
  EXPECT_FALSE(popupSeen);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The next press on a day selects it at once: 6 March 1996, Wednesday of row 2.
  PressWith(Qt::NoModifier, 11 + 32 * 2 + 4, 89 + 16 + 4);
  EXPECT_TRUE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(state_.Calendar.SelectedDate.Day, 6);
  ReleaseWith(Qt::NoModifier, 11 + 32 * 2 + 4, 89 + 16 + 4);
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
}

TEST_F(MainWindowInputTest, TheTwoDateDialogEndsThePressSoTheNextAltPressCounts) {
  Start(1996, 3, 3, 14, 30);
  int statistics = 0;
  state_.Commands.SetHook(Hook::kStatistics, [&](MainWindow&) { ++statistics; });
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    QTimer::singleShot(0, [ok] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ok ? dialog->accept() : dialog->reject();
      }
    });
    PressWith(Qt::AltModifier | Qt::ControlModifier, 11 + 4, 89 + 16 + 4);  // 4 March
    // The release reached the dialog, not the window.
    Settle();
    EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
    // The start day's bracket is gone: its top line was drawn in black.
    const SelectionBracket bracket = SelectionBracketAt(1, 2);
    EXPECT_EQ(Pixel(*window_, bracket.Top[0].X + 4, bracket.Top[0].Y), RGB(255, 255, 255));
    const int before = statistics;
    PressWith(Qt::AltModifier, 11 + 32 * 3 + 4, 89 + 16 + 4);  // the end day, 7 March
    EXPECT_EQ(statistics, before + 1);
    ReleaseWith(Qt::AltModifier, 11 + 32 * 3 + 4, 89 + 16 + 4);
  }
  state_.Commands.SetHook(Hook::kStatistics, nullptr);
}

TEST_F(MainWindowInputTest, AlwaysOnTopKeepsTheWindowAndItsMinimizedState) {
  Start(1996, 3, 3, 14, 30);
  QWidget* top = window_->TopWidget();
  const WId id = top->winId();
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemAlwaysOnTop, 0);
  Settle();
  EXPECT_TRUE(state_.Settings.AlwaysOnTop);
  EXPECT_TRUE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(top->winId(), id);
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, platform::SC_MINIMIZE, 0);
  Settle();
  ASSERT_TRUE(platform::IsIconic(window_.get()));
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemAlwaysOnTop, 0);
  Settle();
  EXPECT_FALSE(state_.Settings.AlwaysOnTop);
  EXPECT_FALSE(top->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(platform::IsIconic(window_.get()));
  EXPECT_EQ(top->winId(), id);
}

TEST_F(MainWindowInputTest, TheWheelStepsMonthsAcrossYearEndsAndStopsAtTheEnd) {
  Start(1996, 12, 3, 12, 0);
  // Over the calendar: one month a notch, into the next year.
  Wheel(window_->Widget(), -120);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 1);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1997);
  Wheel(window_->Widget(), 240);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 11);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1996);
  // Over the month bar, the same path as its arrows: across December.
  QWidget* monthBar = nullptr;
  QWidget* yearBar = nullptr;
  for (auto* bar : window_->Widget()->findChildren<QScrollBar*>()) {
    (bar->orientation() == Qt::Vertical ? monthBar : yearBar) = bar;
  }
  ASSERT_NE(monthBar, nullptr);
  ASSERT_NE(yearBar, nullptr);
  Wheel(monthBar, -240);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 1);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1997);
  EXPECT_EQ(window_->YearBar()->GetPosition(), 1997);
  // Over the year bar, a year a notch.
  Wheel(yearBar, -120);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 1998);
  // And never past December 2153.
  window_->YearBar()->SetPosition(2153);
  Scroll(window_->YearBar(), platform::SB_THUMBTRACK);
  Scroll(window_->MonthBar(), platform::SB_BOTTOM);
  while (state_.Calendar.DisplayedMonth != 12) Wheel(window_->Widget(), -120);
  Wheel(window_->Widget(), -120);
  Wheel(monthBar, -120);
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 12);
  EXPECT_EQ(state_.Calendar.DisplayedYear, 2153);
}

TEST_F(MainWindowInputTest, CalendarKeysTurnMonthsMoveTheDayAndComeBackToToday) {
  Start(1996, 3, 3, 14, 30);
  QWidget* calendar = window_->Widget();
  const auto shown = [&] {
    return std::pair(state_.Calendar.DisplayedMonth, state_.Calendar.DisplayedYear);
  };
  QTest::keyClick(calendar, Qt::Key_PageDown);
  EXPECT_EQ(shown(), std::pair(4, 1996));
  EXPECT_EQ(window_->MonthBar()->GetPosition(), 4);
  EXPECT_EQ(Bands().Top.substr(0, 16), "Wed, 3 Apr, 1996");
  QTest::keyClick(calendar, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(shown(), std::pair(4, 1997));
  EXPECT_EQ(window_->YearBar()->GetPosition(), 1997);
  QTest::keyClick(calendar, Qt::Key_Home);
  EXPECT_EQ(shown(), std::pair(3, 1996));
  EXPECT_EQ(state_.Calendar.KeyboardDay, (calendar::CalendarDate{3, 3, 1996}));
  // Four weeks and a day on, then two days: over the end of March.
  for (int i = 0; i < 4; ++i) QTest::keyClick(calendar, Qt::Key_Down);
  EXPECT_EQ(state_.Calendar.KeyboardDay, (calendar::CalendarDate{31, 3, 1996}));
  EXPECT_EQ(shown(), std::pair(3, 1996));
  QTest::keyClick(calendar, Qt::Key_Right);
  EXPECT_EQ(shown(), std::pair(4, 1996));
  EXPECT_EQ(Bands().Top.substr(0, 16), "Mon, 1 Apr, 1996");
  // The day is outlined as a pressed day is: 1 April 1996 is the Monday
  // of row 1.
  const SelectionBracket bracket = SelectionBracketAt(1, 1);
  EXPECT_EQ(Pixel(*window_, bracket.Top[0].X + 4, bracket.Top[0].Y), RGB(0, 0, 0));
  QTest::keyClick(calendar, Qt::Key_Left);
  EXPECT_EQ(shown(), std::pair(3, 1996));
  EXPECT_EQ(Pixel(*window_, bracket.Top[0].X + 4, bracket.Top[0].Y), RGB(255, 255, 255));
  // Esc lets the day go: today's bands again.
  QTest::keyClick(calendar, Qt::Key_Escape);
  EXPECT_FALSE(state_.Calendar.KeyboardSelection);
  EXPECT_EQ(Bands().Top, "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");
}

TEST_F(MainWindowInputTest, EnterOpensTheSelectedDayAsAModifiedPressDoes) {
  Start(1996, 3, 3, 14, 30);
  QWidget* calendar = window_->Widget();
  std::vector<calendar::CalendarDate> astro, onThisDay;
  int statistics = 0;
  state_.Commands.SetHandler(kCmdAstroData, [&](MainWindow& w) {
    EXPECT_TRUE(w.State().Calendar.CalendarButtonDown);
    astro.push_back(w.State().Calendar.SelectedDate);
  });
  state_.Commands.SetHandler(kCmdOnThisDay, [&](MainWindow& w) {
    onThisDay.push_back(w.State().Calendar.SelectedDate);
  });
  state_.Commands.SetHook(Hook::kStatistics, [&](MainWindow& w) {
    ++statistics;
    EXPECT_EQ(w.State().Calendar.TwoDateStart, (calendar::CalendarDate{4, 3, 1996}));
    EXPECT_EQ(w.State().Calendar.SelectedDate, (calendar::CalendarDate{7, 3, 1996}));
  });
  QTest::keyClick(calendar, Qt::Key_Right);
  QTest::keyClick(calendar, Qt::Key_Return);
  QTest::keyClick(calendar, Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_EQ(astro.size(), 1u);
  EXPECT_EQ(astro[0], (calendar::CalendarDate{4, 3, 1996}));
  ASSERT_EQ(onThisDay.size(), 1u);
  EXPECT_EQ(onThisDay[0], (calendar::CalendarDate{4, 3, 1996}));
  // The day stays selected after the dialog.
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(Bands().Top.substr(0, 16), "Mon, 4 Mar, 1996");
  // Alt+Enter starts a count (the two-date box, answered OK), a second
  // one on another day ends it.
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
  });
  QTest::keyClick(calendar, Qt::Key_Return, Qt::AltModifier);
  Settle();
  EXPECT_TRUE(state_.Calendar.TwoDateStartSet);
  for (int i = 0; i < 3; ++i) QTest::keyClick(calendar, Qt::Key_Right);
  QTest::keyClick(calendar, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(statistics, 1);
  state_.Commands.SetHook(Hook::kStatistics, nullptr);
}

TEST_F(MainWindowInputTest, TheSystemMenuIgnoresAKeyHeldBeforeItOpened) {
  Start(1996, 3, 3, 14, 30);
  auto keyToMenu = [](bool autoRepeat) {
    QWidget* menu = QApplication::activePopupWidget();
    if (menu == nullptr) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, "n", autoRepeat);
    QApplication::sendEvent(menu, &press);
  };
  // "Mi&nimize": the repeats of an N held since before the menu opened do
  // nothing; the menu then closes with Escape.
  QTimer::singleShot(0, [&] {
    keyToMenu(true);
    keyToMenu(true);
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  platform::ShowSystemMenu(window_.get(), {100, 100});
  Settle();
  EXPECT_FALSE(platform::IsIconic(window_.get()));
  // A fresh press of N chooses Minimize.
  QTimer::singleShot(0, [&] { keyToMenu(false); });
  platform::ShowSystemMenu(window_.get(), {100, 100});
  Settle();
  EXPECT_TRUE(platform::IsIconic(window_.get()));
}

TEST_F(MainWindowTest, TheMoonIconIsReplacedOnlyWhenThePictureChanges) {
  // First quarter of 27 January 1996: a minute later the picture is the
  // same and the window keeps its icon; a week later it is new.
  Start(1996, 1, 27, 11, 0);
  window_->RefreshIcon();
  const qint64 first = window_->TopWidget()->windowIcon().cacheKey();
  clock_->Set(1996, 1, 27, 11, 1, 0);
  window_->RefreshIcon();
  EXPECT_EQ(window_->TopWidget()->windowIcon().cacheKey(), first);
  state_.Run.Today = {1996, 2, 3, calendar::Weekday::kSaturday};
  clock_->Set(1996, 2, 3, 11, 1, 0);
  window_->RefreshIcon();
  EXPECT_NE(window_->TopWidget()->windowIcon().cacheKey(), first);
  // The icon draws its picture at any size it is asked for.
  const QImage large = window_->TopWidget()->windowIcon().pixmap(72, 72).toImage();
  ASSERT_EQ(large.width(), 72);
  EXPECT_EQ(large.pixelColor(36, 36).alpha(), 255);
}

// The window's icon, which the tray shows too, has the moon on the panel's
// own colour: the black square around the disc is clear, the disc and its
// black outline are not.
TEST_F(MainWindowTest, TheMoonIconIsClearAroundTheDisc) {
  Start(1996, 1, 27, 11, 0);
  window_->RefreshIcon();
  const QImage icon = window_->TopWidget()->windowIcon().pixmap(36, 36).toImage();
  ASSERT_EQ(icon.width(), 36);
  for (const QPoint clear : {QPoint(0, 0), QPoint(35, 0), QPoint(0, 35), QPoint(35, 35), QPoint(2, 18)}) {
    EXPECT_EQ(icon.pixelColor(clear).alpha(), 0) << clear.x() << "," << clear.y();
  }
  EXPECT_EQ(icon.pixelColor(18, 18).alpha(), 255);     // the disc
  EXPECT_EQ(icon.pixelColor(3, 18), QColor(0, 0, 0));  // its outline
}

TEST_F(MainWindowTest, AClockThatLeavesTheCalendarEndsTheProgram) {
  Start(2153, 12, 31, 23, 59);
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  clock_->Set(2154, 1, 1, 0, 0, 5);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], ClockYearText(2154));
  EXPECT_EQ(state_.Run.Today.Year, 2153);  // today was not moved into 2154
  window_.reset();  // destroyed by the fatal message
}

class EngineMissingTest : public zx_test::InScratchDirectory {};

TEST_F(EngineMissingTest, TheProgramSaysSoAndFails) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  state.EngineFile = "libephem_missing.so";
  state.InstanceDirectory = std::filesystem::current_path().string();
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t type) {
    EXPECT_EQ(type, platform::MB_ICONSTOP);
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  EXPECT_EQ(RunZodiax(state), 1);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("libephem_missing.so"), std::string::npos);
  AbsorbQuitRequest();
  EXPECT_NE(EngineLoadFailureText(state.Engine).find("libephem_missing.so"), std::string::npos);
}

// A clock year outside the calendar once gave a calendar of year 1700 or
// 9999, and from 32767 on a loop for ever.
TEST_F(EngineMissingTest, AClockYearOutsideTheCalendarEndsTheProgram) {
  for (int year : {1752, 2154, 32767}) {
    AppState state;
    platform::FixedClock clock(year, 3, 3, 14, 30);
    state.Clock = &clock;
    LoadSettingsAtStart(state);
    state.InstanceDirectory = std::filesystem::current_path().string();
    std::vector<std::string> boxes;
    platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
    EXPECT_EQ(RunZodiax(state), 1) << year;
    platform::SetMessageBoxSink(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], ClockYearText(year));
    EXPECT_NE(boxes[0].find(std::to_string(year)), std::string::npos);
  }
}

// A zone of 1e35 hours once ended the program with "Runtime error 205" and
// two stacked error boxes at every start.
// Starts the program with the user's own city as the home city; returns its
// exit code and, in `boxes`, the boxes it showed ("caption: text").
int StartWithTheUserCity(std::vector<std::string>& boxes) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  PrepareAStart(state, clock);
  state.Settings.HomeContinent = 10;
  state.Settings.HomeCityIndex = -1;
  state.Settings.UserCityDefined = true;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view caption, std::uint32_t) {
    boxes.push_back(std::string(caption) + ": " + std::string(text));
    // The ending program's window is gone before its box appears.
    for (const QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->windowTitle() == "Zodiax") boxes.push_back("window still shown");
    }
    return platform::IDOK;
  });
  const int code = RunZodiax(state);
  platform::SetMessageBoxSink(nullptr);
  return code;
}

TEST_F(EngineMissingTest, ADamagedHomeLocationFileEndsTheProgramWithOneMessage) {
  zx_test::PutFileBytes("ZX_ALMAN.ZON",
                        zx_test::CrLfLines({"Big", "51", "30", "NW", "0", "10", "0",
                                            "+99999999999999999999999999999999999.0"}));
  std::vector<std::string> boxes;
  EXPECT_EQ(StartWithTheUserCity(boxes), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Fatal Error: File: " + std::filesystem::current_path().string() +
                          "/ZX_ALMAN.ZON is damaged (line 8: Invalid zone entered!). Correct "
                          "that line or re-install Zodiax");
}

TEST_F(EngineMissingTest, ATruncatedEngineIsRefusedBeforeItIsLoaded) {
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  const std::string engine = platform::PreferredEngineFile();
  std::filesystem::copy_file(platform::ExecutableDirectory() + "/" + engine, engine);
  std::filesystem::resize_file(engine, std::filesystem::file_size(engine) / 2);
  state.EngineDirectory = std::filesystem::current_path().string();
  state.InstanceDirectory = state.EngineDirectory;
  std::vector<std::string> boxes;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view, std::uint32_t) {
    boxes.emplace_back(text);
    return platform::IDOK;
  });
  EXPECT_EQ(RunZodiax(state), 1);
  platform::SetMessageBoxSink(nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("it is cut short"), std::string::npos) << boxes[0];
  AbsorbQuitRequest();
}

}  // namespace
}  // namespace mainwindow

namespace mainwindow {
namespace {

TEST_F(MainWindowTest, MoonIconAtNewHalfAndFull) {
  struct Case {
    int day, hour;
    platform::COLORREF left, right;
  };
  // New moon of 20 January 1996, first quarter of the 27th, full moon of
  // 5 January, in London.
  const platform::COLORREF gray = RGB(128, 128, 128), white = RGB(255, 255, 255);
  for (const Case c : {Case{20, 13, gray, gray}, Case{27, 11, gray, white}, Case{5, 21, white, white}}) {
    Start(1996, 1, c.day, c.hour, 0);
    window_->RefreshIcon();
    const QImage& icon = window_->MoonIconImage();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(RGB(qRed(icon.pixel(0, 0)), qGreen(icon.pixel(0, 0)), qBlue(icon.pixel(0, 0))),
              RGB(0, 0, 0))
        << c.day;
    auto at = [&](int x, int y) {
      const QRgb p = icon.pixel(x, y);
      return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    EXPECT_EQ(at(10, 18), c.left) << c.day;
    EXPECT_EQ(at(26, 18), c.right) << c.day;
    window_->Destroy();
    window_.reset();
  }
}

}  // namespace
}  // namespace mainwindow

namespace mainwindow {
namespace {

TEST_F(EngineMissingTest, AMissingHomeLocationFileEndsTheProgram) {
  std::vector<std::string> boxes;
  EXPECT_EQ(StartWithTheUserCity(boxes), 1);  // the user's own city, whose file is gone
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Fatal Error: File: ZX_ALMAN.ZON missing! Please re-install Zodiax");
}

}  // namespace
}  // namespace mainwindow

#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <regex>

#include "mainwindow/commands.h"
#include "platform/accelerator_keys.h"
#include "platform/help.h"
#include "platform/help_pages.h"
#include "platform/menus.h"
#include "resources/help_pages.h"

namespace mainwindow {
namespace {

// Context help: the next command shows its topic instead of running.
class HelpModeTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Start(1996, 3, 3, 14, 30);
    platform::InstallAccelerators(platform::FindAccelerators("accelerators_1"), window_.get());
    state_.Commands.SetHandler(kCmdAstroData, [this](MainWindow&) { ++astroDataRuns_; });
  }
  void TearDown() override {
    platform::InstallAccelerators(nullptr, nullptr);
    platform::WinHelp(nullptr, "ZX_HELP.HLP", platform::HELP_QUIT, 0);
    MainWindowTest::TearDown();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->Widget(), key, modifiers);
    Settle();
  }
  // The first line of the page the help window shows; "" when it is closed.
  std::string ShownTitle() const {
    QTextBrowser* browser = platform::HelpBrowser();
    if (browser == nullptr || !platform::HelpWindow()->isVisible()) return "";
    return browser->toPlainText().section('\n', 0, 0).toStdString();
  }

  int astroDataRuns_ = 0;
};

TEST_F(HelpModeTest, ShiftF1ThenF5ShowsTheAstronomicalDataTopic) {
  Key(Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_TRUE(window_->HelpMode());
  EXPECT_EQ(ShownTitle(), "");
  Key(Qt::Key_F5);
  EXPECT_EQ(astroDataRuns_, 0);
  EXPECT_FALSE(window_->HelpMode());
  EXPECT_EQ(ShownTitle(), "Astronomical data");
  // Out of help mode F5 runs the command again.
  Key(Qt::Key_F5);
  EXPECT_EQ(astroDataRuns_, 1);
}

TEST_F(HelpModeTest, F1AloneOpensTheIndex) {
  Key(Qt::Key_F1);
  EXPECT_FALSE(window_->HelpMode());
  EXPECT_EQ(ShownTitle(), "Zodiax Help");
}

TEST_F(HelpModeTest, TheHelpButtonThenToolbarCommandsAndTheCalendar) {
  struct Case {
    int command;
    const char* title;
  };
  for (const Case c : {Case{kCmdAstroData, "Astronomical data"}, Case{kCmdReports, "Reports"},
                       Case{kCmdPositionOnEarth, "Position on Earth"},
                       Case{kCmdMoonPhases, "Moon phases"}, Case{kCmdHelpIndex, "Zodiax Help"}}) {
    platform::SendMessage(window_.get(), platform::WM_COMMAND, kCmdContextHelp);
    EXPECT_TRUE(window_->HelpMode());
    // The help button itself does nothing more while help mode is on.
    platform::SendMessage(window_.get(), platform::WM_COMMAND, kCmdContextHelp);
    EXPECT_TRUE(window_->HelpMode());
    platform::SendMessage(window_.get(), platform::WM_COMMAND, c.command);
    EXPECT_FALSE(window_->HelpMode());
    EXPECT_EQ(ShownTitle(), c.title);
  }
  EXPECT_EQ(astroDataRuns_, 0);
  // A press on the calendar shows the main window's topic and presses no day.
  window_->EnterHelpMode();
  Press(25 + 32 * 2 + 5, 89 + 16 * 4 + 5);
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(ShownTitle(), "The calendar and its bands");
  // So does a calendar key, which moves no day.
  window_->EnterHelpMode();
  Key(Qt::Key_PageDown);
  EXPECT_FALSE(window_->HelpMode());
  EXPECT_FALSE(state_.Calendar.KeyboardSelection);
  EXPECT_EQ(ShownTitle(), "The calendar and its bands");
  // Esc ends help mode; so does a scroll, which scrolls as ever.
  window_->EnterHelpMode();
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window_->HelpMode());
  window_->EnterHelpMode();
  Scroll(window_->MonthBar(), platform::SB_LINEDOWN);
  EXPECT_FALSE(window_->HelpMode());
  EXPECT_EQ(state_.Calendar.DisplayedMonth, 4);
}

// The standard window commands have no topic: in help mode they do
// nothing, but for Close.
TEST_F(HelpModeTest, SystemMenuItemsShowTheirTopics) {
  for (const auto& [item, title] : {std::pair{kItemRestartComputer, "Restart Computer"},
                                    std::pair{kItemLogOut, "Log Out"},
                                    std::pair{kItemAbout, "About Zodiax"},
                                    std::pair{kItemAlwaysOnTop, "Always on top"}}) {
    window_->EnterHelpMode();
    platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, item);
    EXPECT_FALSE(window_->HelpMode());
    EXPECT_EQ(ShownTitle(), title);
  }
  EXPECT_FALSE(state_.Settings.AlwaysOnTop);
  window_->EnterHelpMode();
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, platform::SC_MINIMIZE);
  Settle();
  EXPECT_TRUE(window_->HelpMode());
  EXPECT_FALSE(platform::IsIconic(window_.get()));
  // The close box still closes the window.
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, platform::SC_CLOSE);
  EXPECT_FALSE(window_->IsCreated());
}

TEST_F(HelpModeTest, F1OnAnOpenMenuItemShowsItsTopic) {
  // Once the menu is open: highlight "Events" and press F1.
  std::function<void()> whenOpen = [&whenOpen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      QTimer::singleShot(10, whenOpen);
      return;
    }
    for (QAction* action : menu->actions()) {
      if (action->data().toInt() == kItemEvents) menu->setActiveAction(action);
    }
    QTest::keyPress(menu, Qt::Key_F1);
  };
  QTimer::singleShot(10, whenOpen);
  platform::ShowSystemMenu(window_.get(), {10, 10});
  Settle();
  EXPECT_FALSE(window_->HelpMode());
  EXPECT_EQ(ShownTitle(), "Events");
}

// Every topic the program can ask for has its page, and every link of a
// page leads to a page.
TEST(HelpPages, EveryTopicHasAPageAndEveryLinkAPage) {
  resources::RegisterHelpPages();
  std::vector<int> asked = {platform::kHelpIndexTopic, kMainWindowHelpTopic};
  for (int topic = 1001; topic <= 1018; ++topic) asked.push_back(topic);
  for (const MenuEntry& e : SystemMenuEntries()) asked.push_back(e.helpTopic);
  for (const MenuEntry& e : OptionsMenuEntries()) asked.push_back(e.helpTopic);
  for (int command : {kCmdHelpIndex, kCmdMoonPhases, kCmdEvents, kCmdOnThisDay, kCmdReports,
                      kCmdPositionOnEarth, kCmdAstroData, kCmdWorldZones, kCmdSystemInfo,
                      kCmdPreferences}) {
    const int topic = ProgramCommandTable().HelpTopicOf(command);
    asked.push_back(topic == kHelpIndexPage ? platform::kHelpIndexTopic : topic);
  }
  // A separator's topic 0 is the index's.
  for (const int topic : asked) {
    EXPECT_NE(platform::FindHelpPage(topic), nullptr) << topic;
  }
  EXPECT_EQ(resources::CompiledHelpPages().size(), 19u);
  const std::regex link("href=\"topic:([0-9]+)\"");
  for (const resources::HelpPageSource& page : resources::CompiledHelpPages()) {
    const std::string html = page.html;
    EXPECT_EQ(html.rfind("<h1>", 0), 0u) << page.file;
    for (std::sregex_iterator at(html.begin(), html.end(), link), end; at != end; ++at) {
      EXPECT_NE(platform::FindHelpPage(std::stoi((*at)[1])), nullptr) << page.file << " " << at->str();
    }
  }
}

}  // namespace
}  // namespace mainwindow

#include <QFileInfo>

#include "mainwindow/hourly_chime.h"
#include "platform/sound.h"
#include "resources/sounds.h"

namespace mainwindow {
namespace {

// The chime on the full hour, through a test sound sink: what plays, or
// the beep, or nothing.
TEST_F(MainWindowTest, HourlyChimeAtMinuteZeroSecondZero) {
  struct Case {
    const char* name;
    bool chimeOn;
    unsigned devices;
    bool capsReadable;
    bool ownFile;
    std::vector<std::string> played;
    int beeps;
  };
  const Case cases[] = {
      {"built-in bell", true, 2, true, false, {resources::kBuiltInChime}, 0},
      {"the user's CHIME.WAV", true, 1, true, true, {kChimeFile}, 0},
      {"chime off", false, 1, true, false, {}, 0},
      {"no sound device: a beep", true, 0, true, false, {}, 1},
      {"device not readable: silence", true, 1, false, false, {}, 0},
  };
  EXPECT_TRUE(QFileInfo(resources::kBuiltInChime).isFile());
  for (const Case& c : cases) {
    Start(1996, 3, 3, 12, 59);
    state_.Settings.HourlyChime = c.chimeOn;
    if (c.ownFile) zx_test::PutFileBytes(kChimeFile, zx_test::FileBytes(resources::kBuiltInChime));
    std::vector<std::string> played;
    int beeps = 0;
    platform::SetSoundSink({c.devices, c.capsReadable,
                            [&](std::string_view file) { played.emplace_back(file); }});
    platform::SetBeepSink([&](std::uint32_t) { ++beeps; });
    for (const int second : {59, 0, 1}) {
      clock_->Set(1996, 3, 3, second == 59 ? 12 : 13, second == 59 ? 59 : 0, second);
      platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
    }
    platform::SetSoundSink({});
    platform::SetBeepSink(nullptr);
    EXPECT_EQ(played, c.played) << c.name;
    EXPECT_EQ(beeps, c.beeps) << c.name;
    std::filesystem::remove(kChimeFile);
    window_->Destroy();
    window_.reset();
  }
}

}  // namespace
}  // namespace mainwindow

#include "mainwindow/session_end.h"
#include "platform/session.h"

namespace mainwindow {
namespace {

// Both ask first, always, and the session is asked only on Yes: a refused
// box ends nothing. Where no session manager takes the request the user is
// told and the program, engine and all, runs on.
TEST_F(MainWindowTest, RestartComputerAndLogOutAskFirst) {
  Start(1996, 3, 3, 14, 30);
  // Named for what they do, in the one menu the window and the tray show.
  QStringList items;
  for (QAction* action : platform::GetSystemMenu(window_.get())->qmenu()->actions()) {
    items << action->text();
  }
  EXPECT_TRUE(items.contains("&Restart Computer...")) << items.join("|").toStdString();
  EXPECT_TRUE(items.contains("&Log Out...")) << items.join("|").toStdString();
  std::vector<unsigned> asked;
  bool answers = true;
  platform::SetSessionEnder([&](unsigned code) {
    asked.push_back(code);
    return answers;
  });
  std::vector<std::string> boxes;
  int reply = platform::IDNO;
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view caption,
                                  std::uint32_t type) {
    boxes.push_back(std::string(caption) + ": " + std::string(text) + " " + std::to_string(type));
    return reply;
  });
  std::vector<std::uint32_t> beeps;
  platform::SetBeepSink([&](std::uint32_t type) { beeps.push_back(type); });
  const std::string yesNo = std::to_string(platform::MB_YESNO | platform::MB_ICONQUESTION);
  struct Case {
    int item;
    unsigned code;
    std::string question;
  };
  for (const Case& c : {Case{kItemRestartComputer, platform::EW_RESTARTWINDOWS,
                             "Restart Computer: Are you sure?  " + yesNo},
                        Case{kItemLogOut, platform::EW_EXITWINDOWS, "Log Out: Are you sure?  " + yesNo}}) {
    boxes.clear();
    beeps.clear();
    asked.clear();
    reply = platform::IDNO;
    platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, c.item);
    EXPECT_EQ(boxes, std::vector<std::string>{c.question});
    EXPECT_EQ(beeps, std::vector<std::uint32_t>{platform::MB_ICONQUESTION});
    EXPECT_TRUE(asked.empty()) << c.question;

    reply = platform::IDYES;
    platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, c.item);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(asked, std::vector<unsigned>{c.code});
  }

  boxes.clear();
  answers = false;
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemLogOut);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].rfind("Log Out: No session manager answered", 0), 0u) << boxes[1];
  EXPECT_TRUE(window_->EngineLoaded());
  EXPECT_TRUE(window_->IsCreated());

  platform::SetSessionEnder(nullptr);
  platform::SetMessageBoxSink(nullptr);
  platform::SetBeepSink(nullptr);
}

}  // namespace
}  // namespace mainwindow

#include <functional>

#include "location/user_city_file.h"
#include "platform/clock.h"
#include "platform/window.h"

namespace mainwindow {
namespace {

// A paint draws what the start, the timer, the scroll bars, the keys, the
// place and the settings left behind: it asks the engine nothing, in any
// of the situations the calendar can be in.
TEST_F(MainWindowTest, PaintingAsksTheEngineNothing) {
  Start(1996, 3, 3, 14, 30);
  const auto lookupsOfAPaint = [&] {
    const std::size_t before = state_.Engine.LookupCount();
    auto dc = platform::GetDC(window_.get());
    window_->Paint(*dc, true, platform::RECT{0, 0, kMainWindowWidth, kMainWindowHeight});
    return state_.Engine.LookupCount() - before;
  };
  struct Case {
    const char* situation;
    std::function<void()> reach;
    bool asksTheEngine;  // reaching the situation does
  };
  const Case cases[] = {
      {"today's month", [] {}, false},
      {"another month", [&] { Scroll(window_->MonthBar(), platform::SB_LINEDOWN); }, true},
      {"a day chosen with the keys", [&] { QTest::keyClick(window_->Widget(), Qt::Key_Right); },
       true},
      {"a new day", [&] {
         clock_->Set(1996, 3, 4, 0, 0, 1);
         platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
       }, true},
      {"the moon-phases window open", [&] { window_->RunCommand(kCmdMoonPhases); }, true},
      {"minimized", [&] {
         platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, platform::SC_MINIMIZE, 0);
       }, false},
  };
  for (const Case& c : cases) {
    const std::size_t before = state_.Engine.LookupCount();
    c.reach();
    Settle();
    EXPECT_EQ(state_.Engine.LookupCount() > before, c.asksTheEngine) << c.situation;
    EXPECT_EQ(lookupsOfAPaint(), 0u) << c.situation;
  }
  ASSERT_TRUE(platform::IsIconic(window_.get()));
}

// The main window of a running start, once its loop runs.
MainWindow* RunningMainWindow() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == "Zodiax") {
      if (auto* main = dynamic_cast<MainWindow*>(platform::WindowFromWidget(top))) return main;
    }
  }
  return nullptr;
}

// A start through RunZodiax in the scratch directory; the boxes it shows
// and the moments the case marks, in order, and its exit code.
struct StartRun {
  int code = 0;
  std::vector<std::string> seen;
};

StartRun RunAStart(bool firstRun, const std::function<void(AppState&, StartRun&)>& prepare) {
  StartRun run;
  AppState state;
  platform::FixedClock clock(1996, 3, 3, 14, 30);
  state.Clock = &clock;
  LoadSettingsAtStart(state);
  EXPECT_EQ(state.Run.FirstRun, firstRun);
  state.Settings.ShowOnThisDayAtStartup = false;
  state.InstanceDirectory = std::filesystem::current_path().string();
  prepare(state, run);
  platform::SetMessageBoxSink([&](std::string_view text, std::string_view caption, std::uint32_t) {
    MainWindow* main = RunningMainWindow();
    run.seen.push_back(std::string(caption) + ": " + std::string(text) +
                       (state.Engine.IsLoaded() ? " (engine loaded)" : "") +
                       (main != nullptr ? " (over the window)" : ""));
    // A box over the running window is the last thing a case waits for.
    if (main != nullptr) platform::PostMessage(main, platform::WM_CLOSE);
    return platform::IDOK;
  });
  run.code = RunZodiax(state);
  platform::SetMessageBoxSink(nullptr);
  return run;
}

class StartOrderTest : public zx_test::InScratchDirectory {};

TEST_F(StartOrderTest, AFirstStartGreetsThenAsksForThePlaceOfTheLoadedHome) {
  const StartRun run = RunAStart(true, [](AppState& state, StartRun& r) {
    state.Commands.SetHook(Hook::kWelcome, [&r](MainWindow& w) {
      r.seen.push_back("Welcome at " + w.State().Home.LatitudeText);
    });
    state.Commands.SetHandler(kCmdPositionOnEarth, [&r](MainWindow& w) {
      r.seen.push_back("Position on Earth");
      platform::PostMessage(&w, platform::WM_CLOSE);
    });
    state.Commands.SetHandler(kCmdPreferences, [&r](MainWindow&) { r.seen.push_back("Preferences"); });
  });
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.seen, (std::vector<std::string>{"Welcome at [51\xB0" "30'N]", "Position on Earth"}));
  AbsorbQuitRequest();
}

TEST_F(StartOrderTest, ADamagedHomeLocationFileEndsTheStartBeforeAnyWindow) {
  zx_test::PutFileBytes("ZX_ALMAN.ZON", zx_test::CrLfLines({"Big", "51", "30", "NW", "0", "10"}));
  {
    AppState earlier;
    LoadSettingsAtStart(earlier);
  }
  const StartRun run = RunAStart(false, [](AppState& state, StartRun& r) {
    state.Settings.HomeContinent = 10;
    state.Settings.HomeCityIndex = -1;
    state.Settings.UserCityDefined = true;
    state.Commands.SetHook(Hook::kWelcome, [&r](MainWindow&) { r.seen.push_back("Welcome"); });
  });
  EXPECT_EQ(run.code, 1);
  ASSERT_EQ(run.seen.size(), 1u);
  EXPECT_EQ(run.seen[0].rfind("Fatal Error: File: ", 0), 0u) << run.seen[0];
  EXPECT_EQ(run.seen[0].find("engine loaded"), std::string::npos) << run.seen[0];
}

TEST_F(StartOrderTest, ANormalStartShowsTheHomePlaceInItsFirstPaint) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Hereville", "5", "3", "NW", "2", "0", "4", "-01.0"}));
  {
    AppState earlier;  // an earlier start left its settings file
    LoadSettingsAtStart(earlier);
  }
  std::string sunBand;
  const StartRun run = RunAStart(false, [&sunBand](AppState& state, StartRun&) {
    state.Settings.HomeContinent = 10;
    state.Settings.HomeCityIndex = -1;
    state.Settings.UserCityDefined = true;
    state.Commands.SetHook(Hook::kWelcome, [](MainWindow&) { ADD_FAILURE() << "greeted again"; });
    QTimer::singleShot(0, [&sunBand] {
      Settle();
      MainWindow* main = RunningMainWindow();
      ASSERT_NE(main, nullptr);
      sunBand = main->Calendar().LastBandTexts().Sun;
      platform::PostMessage(main, platform::WM_CLOSE);
    });
  });
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(run.seen.empty()) << run.seen[0];
  EXPECT_EQ(sunBand.rfind("[05\xB0" "03'N]", 0), 0u) << sunBand;
  AbsorbQuitRequest();
}

// A clock fallback of the home place loaded at the start is told once the
// window is up, as before the load moved out of the first paint.
TEST_F(StartOrderTest, AnUnknownZoneOfTheHomePlaceIsToldOverTheShownWindow) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Hereville", "5", "3", "NW", "2", "0", "4", "-01.0",
                                            "Mars/Olympus_Mons"}));
  {
    AppState earlier;
    LoadSettingsAtStart(earlier);
  }
  const StartRun run = RunAStart(false, [](AppState& state, StartRun&) {
    state.Settings.HomeContinent = 10;
    state.Settings.HomeCityIndex = -1;
    state.Settings.UserCityDefined = true;
    // Without the box the window closes after a while, and the case fails.
    QTimer::singleShot(0, [] {
      if (MainWindow* main = RunningMainWindow()) {
        QTimer::singleShot(2000, main->TopWidget(),
                           [main] { platform::PostMessage(main, platform::WM_CLOSE); });
      }
    });
  });
  EXPECT_EQ(run.code, 0);
  ASSERT_EQ(run.seen.size(), 1u);
  EXPECT_EQ(run.seen[0].rfind("Zodiax: The time zone \"Mars/Olympus_Mons\"", 0), 0u) << run.seen[0];
  EXPECT_NE(run.seen[0].find("(engine loaded) (over the window)"), std::string::npos) << run.seen[0];
  AbsorbQuitRequest();
}

}  // namespace
}  // namespace mainwindow
