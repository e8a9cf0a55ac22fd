// The dialogs a calendar day opens, on the offscreen platform with a set
// clock: "On this day" for today (command 204) and for a Shift press on a
// day, and what its check box writes; the calendar statistics of an Alt
// press, from a two-date selection's start or from today.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "calendar/daily_entries.h"
#include "mainwindow/commands.h"
#include "platform/dialog.h"
#include "resources/string_table.h"
#include "settings/settings_file.h"
#include "window_fixture.h"

namespace mainwindow {
namespace {

// What a modal dialog showed: the texts of the controls asked for.
struct Shown {
  std::vector<std::string> texts;
  bool checked = false;
};

class DayDialogsTest : public MainWindowTest {
 protected:
  // Reads the open dialog's controls `ids`, then lets `finish` end it.
  void WhenDialogShows(std::vector<int> ids, std::function<void(platform::Window*)> finish) {
    platform::WhenShown(platform::ModalWidget, [this, ids, finish](QWidget* modal) {
      platform::Window* dialog = platform::WindowFromWidget(modal);
      shown_.texts.clear();
      for (const int id : ids) shown_.texts.push_back(platform::GetDlgItemText(dialog, id));
      shown_.checked = platform::IsDlgButtonChecked(dialog, 809) != 0;
      finish(dialog);
    });
  }
  static void PressOk(platform::Window* dialog) {
    platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK);
  }
  static void PressEscape(platform::Window* dialog) {
    QTest::keyClick(dialog->TopWidget(), Qt::Key_Escape);
  }
  // A press on the day at the grid cell, with the keys held; the release
  // goes to the dialog the press opens, as the window system gives it.
  void PressDay(int column, int row, Qt::KeyboardModifiers keys) {
    const QPoint at(11 + 32 * (column - 1) + 4, 89 + 16 * (row - 1) + 4);
    QTest::mousePress(window_->Widget(), Qt::LeftButton, keys, at);
    Settle();
  }
  static std::vector<std::string> EntriesFrom(int first) {
    std::vector<std::string> entries;
    for (int id = first; id < first + 8; ++id) entries.push_back(platform::LoadString(id, 110));
    return entries;
  }

  Shown shown_;
};

const std::vector<int> kHistoryIds = {810, 801, 802, 803, 804, 805, 806, 807, 808};

TEST_F(DayDialogsTest, OnThisDayForTodayFirstOfJanuary) {
  Start(1996, 1, 1, 9, 0);
  WhenDialogShows(kHistoryIds, PressEscape);
  window_->RunCommand(kCmdOnThisDay);
  ASSERT_EQ(shown_.texts.size(), 9u);
  EXPECT_EQ(shown_.texts[0], "1 January ");
  const std::vector<std::string> entries = EntriesFrom(366);
  EXPECT_EQ(std::vector<std::string>(shown_.texts.begin() + 1, shown_.texts.end()), entries);
  EXPECT_EQ(entries[0].substr(0, 6), "1785: ");
  EXPECT_FALSE(shown_.checked);  // the fixture starts without it
}

TEST_F(DayDialogsTest, AShiftPressShowsTheLeapDaysEntries) {
  Start(1996, 2, 10, 12, 0);
  WhenDialogShows(kHistoryIds, PressOk);
  PressDay(4, 5, Qt::ShiftModifier);  // Thursday 29 February 1996
  ASSERT_EQ(shown_.texts.size(), 9u);
  EXPECT_EQ(shown_.texts[0], "29 February ");
  EXPECT_EQ(std::vector<std::string>(shown_.texts.begin() + 1, shown_.texts.end()),
            EntriesFrom(838));
  // The press ended with the dialog: today's bands are back and the next
  // press is taken.
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(Bands().Top.substr(0, 17), "Sat, 10 Feb, 1996");
  QTest::mousePress(window_->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(11 + 4, 89 + 4));
  EXPECT_TRUE(state_.Calendar.CalendarButtonDown);
  EXPECT_EQ(state_.Calendar.SelectedDate.Day, 29);  // Monday 29 January
  QTest::mouseRelease(window_->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(11 + 4, 89 + 4));
}

TEST_F(DayDialogsTest, TheCheckBoxIsWrittenOnlyWhenChangedWithOk) {
  Start(1996, 3, 3, 14, 30);
  state_.Settings.ShowOnThisDayAtStartup = true;
  ASSERT_TRUE(settings::WriteSettingsFile(state_.Settings, state_.Settings.HomeZoneText));
  const std::string before = zx_test::FileBytes(settings::kSettingsFileName);
  // Esc after clearing it changes nothing.
  WhenDialogShows({810}, [](platform::Window* dialog) {
    platform::CheckDlgButton(dialog, 809, 0);
    PressEscape(dialog);
  });
  window_->RunCommand(kCmdOnThisDay);
  EXPECT_TRUE(shown_.checked);
  EXPECT_TRUE(state_.Settings.ShowOnThisDayAtStartup);
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);
  // OK with it unchanged writes nothing either.
  WhenDialogShows({810}, PressOk);
  window_->RunCommand(kCmdOnThisDay);
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);
  // Cleared and OK: the file says so, and this run's start-up showing is done.
  WhenDialogShows({810}, [](platform::Window* dialog) {
    platform::CheckDlgButton(dialog, 809, 0);
    PressOk(dialog);
  });
  window_->RunCommand(kCmdOnThisDay);
  EXPECT_FALSE(state_.Settings.ShowOnThisDayAtStartup);
  EXPECT_TRUE(state_.Run.OnThisDayShown);
  EXPECT_FALSE(settings::ReadSettingsFile().settings.ShowOnThisDayAtStartup);
  EXPECT_NE(zx_test::FileBytes(settings::kSettingsFileName), before);
}

// The statistics lines in the order they stand on screen.
const std::vector<int> kStatisticsIds = {15000, 15001, 15002, 15003, 15004, 15005,
                                         15006, 15007, 15008, 15009, 15010, 15011};

TEST_F(DayDialogsTest, StatisticsAcrossTheLeapDayFromATwoDateStart) {
  Start(1996, 2, 10, 12, 0);
  // Alt+Ctrl on Wednesday 28 February, confirmed; then Alt on Friday
  // 1 March, shown among February's trailing days.
  WhenDialogShows({100}, PressOk);
  PressDay(3, 5, Qt::AltModifier | Qt::ControlModifier);
  ASSERT_TRUE(state_.Calendar.TwoDateStartSet);
  WhenDialogShows(kStatisticsIds, PressOk);
  PressDay(5, 5, Qt::AltModifier);
  EXPECT_EQ(shown_.texts,
            (std::vector<std::string>{"Start Date: Wednesday, 28 February 1996",
                                      "End Date: Friday, 1 March 1996", "Days: 2 (0 Weeks, 2 Days)",
                                      "Weekends: 0", "Working Days: 3 (0 Weeks, 3 Days)",
                                      "Mondays: 0", "Tuesdays: 0", "Wednesdays: 1", "Thursdays: 1",
                                      "Fridays: 1", "Saturdays: 0", "Sundays: 0"}));
  EXPECT_FALSE(state_.Calendar.TwoDateStartSet);
  EXPECT_FALSE(state_.Calendar.CalendarButtonDown);
}

TEST_F(DayDialogsTest, StatisticsFromTodayToTodayOnASunday) {
  Start(1996, 3, 3, 14, 30);
  WhenDialogShows(kStatisticsIds, PressEscape);
  PressDay(7, 1, Qt::AltModifier);  // Sunday 3 March 1996, today
  EXPECT_EQ(shown_.texts,
            (std::vector<std::string>{"Start Date: Sunday, 3 March 1996",
                                      "End Date: Sunday, 3 March 1996", "Days: 0 (0 Weeks, 0 Days)",
                                      "Weekends: 0", "Working Days: 0 (0 Weeks, 0 Days)",
                                      "Mondays: 0", "Tuesdays: 0", "Wednesdays: 0", "Thursdays: 0",
                                      "Fridays: 0", "Saturdays: 0", "Sundays: 1"}));
}

TEST_F(DayDialogsTest, DaysBetweenDatesAsksForBothAndRefusesWhatIsNoDate) {
  Start(1996, 3, 3, 14, 30);
  std::vector<std::string> boxTexts, refusals;
  // The box opens with today twice; a date it cannot read is refused with
  // a message and the box stays, the corrected one counts.
  platform::WhenShown(platform::ModalWidget, [&](QWidget* modal) {
    platform::Window* box = platform::WindowFromWidget(modal);
    boxTexts = {platform::GetDlgItemText(box, 101), platform::GetDlgItemText(box, 102)};
    platform::SetDlgItemText(box, 101, "28 2 1996");
    platform::SetDlgItemText(box, 102, "31 2 1996");
    platform::WhenShown(platform::ModalWidget, [&, box](QWidget* message) {
      if (message == box->TopWidget()) return;
      refusals.push_back("shown");
      message->close();
      platform::SetDlgItemText(box, 102, "1.3.1996");
      WhenDialogShows(kStatisticsIds, PressOk);
      PressOk(box);
    });
    PressOk(box);
  });
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemDaysBetweenDates, 0);
  Settle();
  EXPECT_EQ(boxTexts, (std::vector<std::string>{"3 3 1996", "3 3 1996"}));
  EXPECT_EQ(refusals.size(), 1u);
  ASSERT_EQ(shown_.texts.size(), kStatisticsIds.size());
  EXPECT_EQ(shown_.texts[0], "Start Date: Wednesday, 28 February 1996");
  EXPECT_EQ(shown_.texts[1], "End Date: Friday, 1 March 1996");
  EXPECT_EQ(shown_.texts[4], "Working Days: 3 (0 Weeks, 3 Days)");
  EXPECT_FALSE(state_.Calendar.TwoDateStartSet);
}

TEST_F(DayDialogsTest, CtrlCCopiesTheStatisticsAndOnThisDayAsPlainLines) {
  Start(1996, 3, 3, 14, 30);
  std::string copied;
  const auto copyAndClose = [&copied](platform::Window* dialog) {
    QApplication::clipboard()->clear();
    QTest::keyClick(dialog->TopWidget(), Qt::Key_C, Qt::ControlModifier);
    copied = QApplication::clipboard()->text().toStdString();
    PressEscape(dialog);
  };
  WhenDialogShows({}, copyAndClose);
  PressDay(7, 1, Qt::AltModifier);  // Sunday 3 March 1996, today
  EXPECT_EQ(copied,
            "Start Date: Sunday, 3 March 1996\nEnd Date: Sunday, 3 March 1996\n"
            "Days: 0 (0 Weeks, 0 Days)\nWeekends: 0\nWorking Days: 0 (0 Weeks, 0 Days)\n"
            "Mondays: 0\nTuesdays: 0\nWednesdays: 0\nThursdays: 0\nFridays: 0\n"
            "Saturdays: 0\nSundays: 1");
  WhenDialogShows({}, copyAndClose);
  window_->RunCommand(kCmdOnThisDay);
  const std::vector<std::string> entries = EntriesFrom(calendar::OnThisDayFirstNumber(3, 3, 1996));
  EXPECT_EQ(copied.substr(0, copied.find('\n')), "3 March");
  EXPECT_NE(copied.find("On this day:\n" + entries[0] + "\n"), std::string::npos) << copied;
  EXPECT_NE(copied.find("Born this day:\n"), std::string::npos) << copied;
}

TEST_F(DayDialogsTest, StatisticsLinesStandInScreenOrder) {
  Start(1996, 3, 3, 14, 30);
  std::vector<int> tops;
  platform::WhenShown(platform::ModalWidget, [&tops](QWidget* modal) {
    platform::Window* dialog = platform::WindowFromWidget(modal);
    for (const int id : kStatisticsIds) {
      tops.push_back(platform::GetDlgItem(dialog, id)->Widget()->geometry().top());
    }
    PressOk(dialog);
  });
  PressDay(7, 1, Qt::AltModifier);
  ASSERT_EQ(tops.size(), 12u);
  EXPECT_TRUE(std::is_sorted(tops.begin(), tops.end()));
  EXPECT_LT(tops[0], tops[11]);
}

}  // namespace
}  // namespace mainwindow
