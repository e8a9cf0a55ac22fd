// The main window, its toolbar and its companions as a screen reader sees
// them: Qt's accessibility tree of the running windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <string>
#include <vector>

#include "calendar/events_window.h"
#include "infowindows/moon_phases_window.h"
#include "main_window_fixture.h"
#include "mainwindow/commands.h"
#include "mainwindow/companion_windows.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/toolbar_tools.h"
#include "platform/qt_text.h"

namespace mainwindow {
namespace {

// A name in the program's character set, as the bands keep their texts.
std::string Name(QAccessibleInterface* node) {
  // Texts are compared in the program's 8-bit character set rather than in Qt's Unicode, so a
  // node's name can be held directly against the strings in Bands().
  return platform::ToAnsi(node->text(QAccessible::Name));
}

// The first node of `role` below `node`, depth first.
QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role) {
  // A null node counts as not found, so the recursion can pass on whatever child(i) gives it.
  if (node == nullptr) return nullptr;
  if (node->role() == role) return node;
  for (int i = 0; i < node->childCount(); ++i) {
    // The search goes to the bottom of one child before it tries the next, and the start node
    // itself may be the match.
    if (QAccessibleInterface* found = FindRole(node->child(i), role)) return found;
  }
  return nullptr;
}

// Looks at direct children only and keeps their order, unlike FindRole. The tests compare the
// whole list, so a missing, extra or reordered child fails as surely as a wrong text.
std::vector<std::string> ChildNames(QAccessibleInterface* node, QAccessible::Role role) {
  std::vector<std::string> names;
  for (int i = 0; i < node->childCount(); ++i) {
    if (node->child(i)->role() == role) names.push_back(Name(node->child(i)));
  }
  return names;
}

// Reaches the main window's accessible node from its widget. The nodes belong to Qt's
// accessibility cache, so the tests only borrow the pointers and must not delete them.
class AccessibilityTest : public MainWindowTest {
 protected:
  // Needs a running window, which is why each test here calls Start first. The result can be null,
  // and what hangs below it reflects the moment of asking, so it is fetched again after a key
  // press.
  QAccessibleInterface* Calendar() const {
    return QAccessible::queryAccessibleInterface(window_->Widget());
  }
};

TEST_F(AccessibilityTest, TheBandsReadAsTheirTextsAndTheGridAsATableOfDays) {
  Start(1996, 3, 3, 14, 30);
  QAccessibleInterface* calendar = Calendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(Name(calendar), "Zodiax");
  // The three bands must be the only static texts directly below the calendar, in this order from
  // top to event band.
  EXPECT_EQ(ChildNames(calendar, QAccessible::StaticText),
            (std::vector<std::string>{Bands().Top, Bands().Sun, Bands().Event}));
  // Worked out for 3 March 1996: 31 + 29 + 3 = day 63, and 366 - 63 leaves 303 days of the leap
  // year.
  EXPECT_EQ(ChildNames(calendar, QAccessible::StaticText)[0],
            "Sun, 3 Mar, 1996, 2:30 pm, Week: 9, Day: 63-303");

  QAccessibleInterface* grid = FindRole(calendar, QAccessible::Table);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Name(grid), "March 1996");
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  // Always six weeks of seven days are expected, so the table also holds days of the neighbouring
  // months.
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnCount(), 7);
  // Row and column count from 0 here, with Monday as column 0. Row 0 starts on 26 February, so row
  // 3, column 1 is 26 February + 22 days = 19 March.
  struct Case {
    int row, column;
    const char* name;
  };
  // March 1996 begins on a Friday; the new moon is on the 19th, Mother's
  // Day (England) on the 17th, the full moon on the 5th.
  const Case cases[] = {
      {0, 0, "Monday 26 February 1996"},
      {0, 6, "Sunday 3 March 1996"},
      {1, 1, "Tuesday 5 March 1996, full moon"},
      {2, 6, "Sunday 17 March 1996, Mother's Day"},
      {3, 1, "Tuesday 19 March 1996, new moon"},
      {5, 6, "Sunday 7 April 1996, Easter Sunday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* cell = table->cellAt(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(Name(cell), c.name);
    // The cell must also know its own place, so the way from table to cell and back is checked for
    // the row.
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
  }
}

TEST_F(AccessibilityTest, AKeyMoveIsWhatTheGridAndTheBandsSay) {
  Start(1996, 3, 3, 14, 30);
  // Page Down is the first key, so the selection starts from today, 3 March, and moves one month
  // on to 3 April.
  QTest::keyClick(window_->Widget(), Qt::Key_PageDown);
  QAccessibleInterface* calendar = Calendar();
  QAccessibleInterface* grid = FindRole(calendar, QAccessible::Table);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Name(grid), "April 1996");
  const QList<QAccessibleInterface*> selected = grid->tableInterface()->selectedCells();
  // Stops here unless exactly one cell is selected, because selected[0] is read next.
  ASSERT_EQ(selected.size(), 1);
  EXPECT_EQ(Name(selected[0]), "Wednesday 3 April 1996");
  // Only the first 16 characters, the date, are compared; the time, week and day numbers after
  // them are not the subject here.
  EXPECT_EQ(ChildNames(calendar, QAccessible::StaticText)[0].substr(0, 16), "Wed, 3 Apr, 1996");
}

TEST_F(AccessibilityTest, TheElevenToolbarButtonsAreNamedLikeTheirMenuItems) {
  Start(1996, 3, 3, 14, 30);
  QAccessibleInterface* toolbar =
      QAccessible::queryAccessibleInterface(window_->ToolbarWindow()->Widget());
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->role(), QAccessible::ToolBar);
  // The list follows the order of the buttons on the bar, and the fixed positions 1 and 10 used
  // below rest on it.
  EXPECT_EQ(ChildNames(toolbar, QAccessible::Button),
            (std::vector<std::string>{"Help", "Moon phases", "Events", "On this day",
                                      "Astro data", "Save reports", "World time zones",
                                      "Preferences", "Position on Earth", "System info",
                                      "Context help"}));
  // The same names and keys are the tooltips; pressing runs the command.
  QAccessibleInterface* moon = toolbar->child(1);
  EXPECT_EQ(moon->text(QAccessible::Description).toStdString(), "Moon phases (F2)");
  EXPECT_EQ(toolbar->child(10)->text(QAccessible::Description).toStdString(),
            "Context help (Shift+F1)");
  int opened = 0;
  state_.Commands.SetHandler(kCmdMoonPhases, [&](MainWindow&) { ++opened; });
  // The press goes through the accessible action, as a screen reader would do it, with a counting
  // handler for the command.
  moon->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(opened, 1);
}

TEST_F(AccessibilityTest, ToolbarTooltipsGiveTheNameAndTheKey) {
  Start(1996, 3, 3, 14, 30);
  QWidget* toolbar = window_->ToolbarWindow()->Widget();
  // Button rectangles are in client coordinates, while the help event wants widget coordinates;
  // the origin is the offset between them. With an origin of 2, a button from 10 to 34 is hit at
  // 22 + 2 = 24.
  const int origin = window_->ToolbarWindow()->ClientOrigin();
  struct Case {
    int command;
    const char* tip;
  };
  const Case cases[] = {{kCmdHelpIndex, "Help (F1)"},
                        {kCmdMoonPhases, "Moon phases (F2)"},
                        {kCmdAstroData, "Astro data (F5)"},
                        {kCmdSystemInfo, "System info (F10)"},
                        {kCmdContextHelp, "Context help (Shift+F1)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    const ToolbarButton* button = nullptr;
    for (const auto& tool : window_->ToolbarWindow()->Tools()) {
      // Tools that are no ToolbarButton give a null cast and are passed over.
      if (auto* b = dynamic_cast<const ToolbarButton*>(tool.get()); b && b->Command() == c.command) {
        button = b;
      }
    }
    ASSERT_NE(button, nullptr);
    const QPoint at((button->Rect().left + button->Rect().right) / 2 + origin,
                    (button->Rect().top + button->Rect().bottom) / 2 + origin);
    // The event is sent directly, so the test need not wait for the hover delay.
    QHelpEvent help(QEvent::ToolTip, at, toolbar->mapToGlobal(at));
    QApplication::sendEvent(toolbar, &help);
    // QToolTip::text() is one value for the whole application. Since each case expects a different
    // tip, one left over from the case before would fail.
    EXPECT_EQ(QToolTip::text().toStdString(), c.tip);
  }
}

TEST_F(AccessibilityTest, TheCompanionsReadAsLists) {
  Start(1996, 3, 3, 14, 30);
  // Opens the companions by the system menu's item ids, the same way the menu does.
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemEvents, 0);
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemMoonPhases, 0);
  Settle();
  calendar::EventsWindow* events = OpenEventsWindowOf(*window_);
  infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(*window_);
  ASSERT_NE(events, nullptr);
  ASSERT_NE(moon, nullptr);
  // Both windows are painted before their lists are read.
  platform::UpdateWindow(events);
  platform::UpdateWindow(moon);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(events->Widget());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  const std::vector<std::string> lines = ChildNames(list, QAccessible::ListItem);
  ASSERT_EQ(lines.size(), 28u);
  // The spoken line is tidier than the drawn one: the leading blanks are gone and double blanks
  // are single, so "Mother's Day:  Sun" and "17  March" become one text.
  EXPECT_EQ(lines[4], "Mother's Day: Sun 17 March");
  EXPECT_EQ(lines[27], "New Year's Eve: Tue 31 December");
  QAccessibleInterface* phases = QAccessible::queryAccessibleInterface(moon->Widget());
  EXPECT_EQ(phases->role(), QAccessible::List);
  EXPECT_EQ(Name(phases), "Moon Phases: 1996 (+00.0)");
  EXPECT_EQ(ChildNames(phases, QAccessible::ListItem),
            (std::vector<std::string>{"Full Moon: Tue 05 Mar at 09:23 am",
                                      "Last Quarter: Tue 12 Mar at 05:15 pm",
                                      "New Moon: Tue 19 Mar at 10:46 am",
                                      "First Quarter: Wed 27 Mar at 01:30 am"}));
}

}  // namespace
}  // namespace mainwindow
