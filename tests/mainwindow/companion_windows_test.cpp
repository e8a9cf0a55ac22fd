// The companion windows on the offscreen platform with a set clock: the
// events window's lines as drawn, its colours and caption; the moon-phases
// window's rows and pictures; both following the calendar, their menu
// items and toolbar buttons, and where they are docked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QAction>
#include <QTest>
#include <QWidget>

#include "calendar/date_names.h"
#include "calendar/events_window.h"
#include "engine/real48.h"
#include "infowindows/moon_phases_window.h"
#include "platform/pictures_qt.h"
#include "resources/pictures.h"
#include "main_window_fixture.h"
#include "mainwindow/commands.h"
#include "mainwindow/companion_windows.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/toolbar_tools.h"
#include "mainwindow/window_arrangement.h"
#include "platform/menus.h"

namespace mainwindow {
namespace {

using platform::RGB;

// The colours an event line may have. Blue, for the next coming date, takes the place of red or
// black on that line.
constexpr platform::COLORREF kRed = RGB(255, 0, 0);
constexpr platform::COLORREF kBlue = RGB(0, 0, 255);
constexpr platform::COLORREF kBlack = RGB(0, 0, 0);

// Drives the main window by the messages its menu and scroll bars would send, then reads the
// companions back through their captions, recorded lines and back-buffer pixels, so that record
// and picture are checked against each other.
class CompanionWindowsTest : public MainWindowTest {
 protected:
  void SystemCommand(int item) {
    // The item id travels in WPARAM, as with a real choice from the system menu, so the menu's own
    // route to the command is tested too.
    platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND,
                          static_cast<platform::WPARAM>(item), 0);
    Settle();
  }
  // Gives null if no window opened, so callers assert on the result. If the window is already
  // open, the command leaves it alone and that same window is returned.
  calendar::EventsWindow* OpenEvents() {
    SystemCommand(kItemEvents);
    calendar::EventsWindow* events = OpenEventsWindowOf(*window_);
    // Paints now, because LastDrawn and the back buffer describe the last paint.
    if (events != nullptr) platform::UpdateWindow(events);
    return events;
  }
  infowindows::MoonPhasesWindow* OpenMoonPhases() {
    SystemCommand(kItemMoonPhases);
    infowindows::MoonPhasesWindow* moon = OpenMoonPhasesWindowOf(*window_);
    if (moon != nullptr) platform::UpdateWindow(moon);
    return moon;
  }
  static void Close(platform::Window* companion) {
    // Closes through the system command, as the title bar's close button would, so the main
    // window's menu item and toolbar button are brought up to date on the usual path.
    platform::SendMessage(companion, platform::WM_SYSCOMMAND, platform::SC_CLOSE, 0);
    Settle();
  }
  bool ToolEnabled(int command) const {
    for (const auto& tool : window_->ToolbarWindow()->Tools()) {
      if (const auto* button = dynamic_cast<const ToolbarButton*>(tool.get());
          button != nullptr && button->Command() == command) {
        return button->IsEnabled();
      }
    }
    // A missing button is recorded as a failure here. The returned false alone would let an
    // EXPECT_FALSE pass for a button that does not exist.
    ADD_FAILURE() << "no button " << command;
    return false;
  }
  int ItemState(int item) const {
    // Looks the item up by id, not by position. A result of 0 means neither checked nor grayed.
    return platform::GetMenuState(window_->SystemMenu(), item, platform::MF_BYCOMMAND);
  }
  // Minimizes the main window; false where the platform does not.
  bool Minimize() {
    platform::ShowWindow(window_.get(), platform::SW_MINIMIZE);
    Settle();
    // Asks the window instead of trusting the request, so that tests can skip where minimizing has
    // no effect.
    return platform::IsIconic(window_.get());
  }
  void ScrollYear(int code) {
    platform::ScrollBarControl* bar = window_->YearBar();
    // The bar is moved first and the message sent afterwards, with the bar's address in LPARAM.
    // SB_LINEUP goes one year back; any other code goes one forward.
    bar->DeltaPos(code == platform::SB_LINEUP ? -1 : 1);
    // No Settle follows, so a test that checks right after the scroll also proves that the
    // companions are updated within the message.
    platform::SendMessage(window_.get(), platform::WM_HSCROLL, static_cast<platform::WPARAM>(code),
                          reinterpret_cast<platform::LPARAM>(bar));
  }
  void ScrollMonth(int code) {
    platform::ScrollBarControl* bar = window_->MonthBar();
    // Works like ScrollYear, but the month bar is vertical and so reports through WM_VSCROLL.
    bar->DeltaPos(code == platform::SB_LINEUP ? -1 : 1);
    platform::SendMessage(window_.get(), platform::WM_VSCROLL, static_cast<platform::WPARAM>(code),
                          reinterpret_cast<platform::LPARAM>(bar));
  }
  platform::RECT RectOf(platform::Window* w) const {
    // The rectangle is in screen coordinates, so rectangles of different windows can be compared
    // directly.
    platform::RECT r{};
    platform::GetWindowRect(w, &r);
    return r;
  }
};

// The colours of the pixels of one drawn line, the white background left out.
std::set<platform::COLORREF> LineColours(const platform::Window& window, int top) {
  // Samples the 13 pixel rows that belong to one line, since lines stand 13 apart. A set of
  // exactly one colour means that the text was drawn without blended edges and that no
  // neighbouring line reaches in.
  std::set<platform::COLORREF> colours;
  const QImage& image = window.BackBuffer();
  for (int y = top; y < top + 13 && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const platform::COLORREF c = Pixel(window, x, y);
      // White is taken for background, so this suits the events window but not the moon-phases
      // window, whose text is white on black.
      if (c != RGB(255, 255, 255)) colours.insert(c);
    }
  }
  return colours;
}

// The texts are given as drawn: the weekday in three letters, the day in two digits and two blanks
// before the month.
struct ExpectedLine {
  std::string name, weekday, date;
  platform::COLORREF colour;
};

// The line of the event `name` (the first one, in drawing order).
const calendar::DrawnEventLine* LineOf(const calendar::EventsWindow& events,
                                       const std::string& name) {
  // The pointer leads into the window's own list of drawn lines, so it should be used before the
  // next paint replaces them.
  for (const calendar::DrawnEventLine& line : events.LastDrawn()) {
    const std::size_t start = line.Label.find_first_not_of(' ');
    // Skips the blanks that pad the label and compares the colon as well. That keeps "Juneteenth"
    // from matching "Juneteenth Holiday": the eleventh character must be a colon, not a blank.
    if (line.Label.compare(start, name.size() + 1, name + ":") == 0) return &line;
  }
  return nullptr;
}

// Checks each line twice, once as the window recorded it and once as it stands in the pixels.
// Lines not listed are not looked at.
void ExpectLines(const calendar::EventsWindow& events, const std::vector<ExpectedLine>& lines) {
  for (const ExpectedLine& e : lines) {
    const calendar::DrawnEventLine* line = LineOf(events, e.name);
    // Ends only this helper, not the calling test, so the remaining lines of the list go unchecked
    // after a missing one.
    ASSERT_NE(line, nullptr) << e.name;
    // The weekday is the last three characters of the label.
    EXPECT_EQ(line->Label.substr(line->Label.size() - 3), e.weekday) << e.name;
    EXPECT_EQ(line->DateText, e.date) << e.name;
    EXPECT_EQ(line->Colour, e.colour) << e.name;
    EXPECT_EQ(LineColours(events, line->Y), std::set<platform::COLORREF>{e.colour}) << e.name;
  }
}

TEST_F(CompanionWindowsTest, EnglandAndNewZealand1996SeenFromAnotherYear) {
  // Today lies in 1997, so no line of 1996 is the next coming date and the plain red and black can
  // be seen.
  Start(1997, 6, 1, 12, 0);
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(platform::GetWindowText(events), "Events (England): 1997");
  ScrollYear(platform::SB_LINEUP);  // the window follows the scroll at once
  EXPECT_EQ(platform::GetWindowText(events), "Events (England): 1996");
  const auto& drawn = events->LastDrawn();
  ASSERT_EQ(drawn.size(), 28u);
  // The first line stands at 5 and each further one 13 lower, so the 28th is at 5 + 13 * 27 = 356.
  EXPECT_EQ(drawn.front().Y, 5);
  EXPECT_EQ(drawn.back().Y, 5 + 13 * 27);
  // The padding differs from name to name: 13 blanks here, while 14 and 17 characters are cut off
  // below. Other checks therefore look for the first character that is not a blank.
  EXPECT_EQ(drawn[0].Label, "             New Year's Day:  Mon");
  EXPECT_EQ(drawn[1].Label.substr(14), "New Year Holiday:  Mon");
  EXPECT_EQ(drawn.back().Label.substr(17), "New Year's Eve:  Tue");
  EXPECT_EQ(drawn.back().DateText, "31  December");
  ExpectLines(*events, {{"New Year's Day", "Mon", "01  January", kRed},
                        {"New Year Holiday", "Mon", "01  January", kRed},
                        {"Shrove Tuesday", "Tue", "20  February", kBlack},
                        {"Mother's Day", "Sun", "17  March", kBlack},
                        {"BST Begins", "Sun", "31  March", kBlack},
                        {"Palm Sunday", "Sun", "31  March", kBlack},
                        {"Good Friday", "Fri", "05  April", kRed},
                        {"Easter Monday", "Mon", "08  April", kRed},
                        {"May Day Bank Holiday", "Mon", "06  May", kRed},
                        {"Spring Bank Holiday", "Mon", "27  May", kRed},
                        {"August Bank Holiday", "Mon", "26  August", kRed},
                        {"BST Ends", "Sun", "27  October", kBlack},
                        {"Advent Sunday", "Sun", "01  December", kBlack},
                        {"Boxing Day", "Thu", "26  December", kRed},
                        {"New Year's Eve", "Tue", "31  December", kBlack}});
  // Both fall on 31 March, so this fixes the order of two entries on one day.
  EXPECT_LT(LineOf(*events, "BST Begins")->Y, LineOf(*events, "Palm Sunday")->Y);

  // Another country is shown when the place changes; the clock changes are
  // the new place's own.
  state_.Settings.Country = 10;
  state_.Home.TimeZoneName = "Pacific/Auckland";
  // Changing the settings alone does not reach the open windows; this call does. The caption is
  // read straight after it, and the year stays at the 1996 scrolled to.
  CompanionsFollowPlace(*window_);
  EXPECT_EQ(platform::GetWindowText(events), "Events (New Zealand): 1996");
  ExpectLines(*events, {{"Waitangi Day", "Tue", "06  February", kRed},
                        {"Queen's Birthday", "Mon", "03  June", kRed},
                        {"DST Ends", "Sun", "17  March", kBlack},
                        {"DST Begins", "Sun", "06  October", kBlack},
                        {"Labour Day", "Mon", "28  October", kRed}});
  // In New Zealand the seasons are those of the southern half of the earth, so autumn begins in
  // March and spring in September.
  EXPECT_NE(LineOf(*events, "Autumn Begins")->DateText.find("March"), std::string::npos);
  EXPECT_NE(LineOf(*events, "Spring Begins")->DateText.find("September"), std::string::npos);
}

// A year whose law gives more than 28 entries: the window grows a line for
// each, keeps them all inside, and red marks the public holidays only.
TEST_F(CompanionWindowsTest, ALongYearShowsEveryEntry) {
  Start(2026, 6, 1, 12, 0);
  state_.Settings.Country = 5;  // U.S.A
  // The country chooses the list of events and the zone name the clock changes, so a test sets
  // both together.
  state_.Home.TimeZoneName = "America/New_York";
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  ScrollYear(platform::SB_LINEDOWN);
  Settle();
  EXPECT_EQ(platform::GetWindowText(events), "Events (U.S.A): 2027");
  const auto& drawn = events->LastDrawn();
  ASSERT_GT(drawn.size(), 28u);
  // Lines beyond the usual 28. Each adds 13 to the height of 395, so 30 entries would need 395 +
  // 26 = 421.
  const int extra = static_cast<int>(drawn.size()) - 28;
  EXPECT_EQ(RectOf(events).bottom - RectOf(events).top, 395 + 13 * extra);
  platform::RECT client{};
  platform::GetClientRect(events, &client);
  // The last line must fit with its full height of 13, not just with its top edge.
  EXPECT_LE(drawn.back().Y + 13, client.bottom);
  // 1 January 2028 is a Saturday: its holiday is the Friday before.
  EXPECT_EQ(drawn.back().Label.substr(drawn.back().Label.find_first_not_of(' ')),
            "New Year Holiday:  Fri");
  EXPECT_EQ(drawn.back().DateText, "31  December");
  EXPECT_EQ(drawn.back().Colour, kRed);
  // In 2027 a holiday on a Saturday gets a second line on the Friday before, as with 18 and 19
  // June, and one on a Sunday a second line on the Monday after, as with 4 and 5 July. Lincoln's
  // Birthday and Good Friday are listed but stay black.
  ExpectLines(*events, {{"Juneteenth Holiday", "Fri", "18  June", kRed},
                        {"Juneteenth", "Sat", "19  June", kRed},
                        {"USA Independence Day", "Sun", "04  July", kRed},
                        {"Independence Holiday", "Mon", "05  July", kRed},
                        {"Christmas Holiday", "Fri", "24  December", kRed},
                        {"Christmas Day", "Sat", "25  December", kRed},
                        {"Lincoln's Birthday", "Fri", "12  February", kBlack},
                        {"Good Friday", "Fri", "26  March", kBlack}});
  // Every entry is drawn, one line apart, in the list's order.
  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].Y, 5 + 13 * static_cast<int>(i)) << i;
  // Back to a year of 28 entries, the window is its usual height again.
  state_.Settings.Country = 0;
  state_.Home.TimeZoneName = "Europe/London";
  // Two steps back from 2027 lead to 2025.
  ScrollYear(platform::SB_LINEUP);
  ScrollYear(platform::SB_LINEUP);
  // The new country is passed on after the scrolling, so the height checked below belongs to
  // England's list for 2025.
  CompanionsFollowPlace(*window_);
  Settle();
  EXPECT_EQ(events->LastDrawn().size(), 28u);
  EXPECT_EQ(RectOf(events).bottom - RectOf(events).top, 395);
}

TEST_F(CompanionWindowsTest, TheNextComingDateIsBlueAndFollowsToday) {
  // Collects the labels of all blue lines, without their padding and in drawing order, so a test
  // sees at once if too many or too few are marked.
  auto blue = [](const calendar::EventsWindow& events) {
    std::vector<std::string> names;
    for (const auto& line : events.LastDrawn()) {
      if (line.Colour == kBlue) names.push_back(line.Label.substr(line.Label.find_first_not_of(' ')));
    }
    return names;
  };
  Start(1996, 3, 3, 14, 30);
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  // Today is 3 March, and the nearest later entry in the list is 17 March.
  EXPECT_EQ(blue(*events), std::vector<std::string>{"Mother's Day:  Sun"});
  // Across midnight to the 31st: both lines of that day are blue.
  clock_->Set(1996, 3, 31, 0, 0, 5);
  // The timer message is sent by hand, since changing the test's clock does not fire a timer. On
  // this tick the window has to notice the new day.
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  // The new day itself counts as coming, so entries on the 31st are marked during that day and not
  // passed over for Good Friday.
  EXPECT_EQ(blue(*events), (std::vector<std::string>{"BST Begins:  Sun", "Palm Sunday:  Sun"}));
  ExpectLines(*events, {{"BST Begins", "Sun", "31  March", kBlue},
                        {"Good Friday", "Fri", "05  April", kRed}});
  // Another year shows no next date.
  ScrollYear(platform::SB_LINEDOWN);
  // Today lies in 1996 while 1997 is on show, so nothing may be marked.
  EXPECT_TRUE(blue(*events).empty());
}

TEST_F(CompanionWindowsTest, OnNewYearsDayBothNewYearLinesAreBlue) {
  Start(1996, 1, 1, 9, 0);
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  // These two lines are red when seen from another year; here blue must win over red, while Good
  // Friday keeps its holiday colour.
  ExpectLines(*events, {{"New Year's Day", "Mon", "01  January", kBlue},
                        {"New Year Holiday", "Mon", "01  January", kBlue},
                        {"Good Friday", "Fri", "05  April", kRed}});
}

TEST_F(CompanionWindowsTest, EventsMenuItemAndButtonWhileOpen) {
  Start(1996, 3, 3, 14, 30);
  // Before opening, the item is neither checked nor grayed. While the window is open it is both:
  // the check shows that it is open, the gray prevents a second start.
  EXPECT_EQ(ItemState(kItemEvents), 0);
  EXPECT_TRUE(ToolEnabled(kCmdEvents));
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(state_.Run.EventsWindowOpen);
  EXPECT_TRUE(ItemState(kItemEvents) & platform::MF_CHECKED);
  EXPECT_TRUE(ItemState(kItemEvents) & platform::MF_GRAYED);
  // Checking and graying must leave the item's text, its shortcut letter and its key as they were.
  EXPECT_EQ(platform::GetMenuString(window_->SystemMenu(), kItemEvents, platform::MF_BYCOMMAND),
            "&Events...\tF3");
  EXPECT_EQ(ItemState(kItemMoonPhases), 0);
  EXPECT_FALSE(ToolEnabled(kCmdEvents));
  // The main window's next paint keeps the button gray.
  platform::InvalidateRect(window_.get(), nullptr, true);
  Settle();
  platform::UpdateWindow(window_.get());
  EXPECT_FALSE(ToolEnabled(kCmdEvents));
  // A second command leaves the open window alone.
  SystemCommand(kItemEvents);
  EXPECT_EQ(OpenEventsWindowOf(*window_), events);

  Close(events);
  // The flag, the lookup, the menu item and the button have to agree after closing; any of them
  // left behind would block or mislead the next opening.
  EXPECT_FALSE(state_.Run.EventsWindowOpen);
  EXPECT_EQ(OpenEventsWindowOf(*window_), nullptr);
  EXPECT_EQ(ItemState(kItemEvents), 0);
  EXPECT_TRUE(ToolEnabled(kCmdEvents));
  // It opens again.
  ASSERT_NE(OpenEvents(), nullptr);
  EXPECT_EQ(events->LastDrawn().size(), 28u);
}

TEST_F(CompanionWindowsTest, TheEventsWindowDocksRightOfTheMainWindow) {
  Start(1996, 3, 3, 14, 30);
  const int w = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int h = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  // Arranging first gives a known start position, with the main window centred on its own.
  SystemCommand(kItemArrangeWindows);
  EXPECT_EQ(RectOf(window_.get()).left, (w - 287) / 2);
  EXPECT_EQ(RectOf(window_.get()).top, (h - 247) / 2);
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  const platform::RECT main = RectOf(window_.get());
  const platform::RECT docked = RectOf(events);
  // The pair is centred by the sum of its widths, 287 + 260 = 547, without the gap of 4. On a
  // screen 800 wide the main window moves from 256 to 126.
  EXPECT_EQ(main.left, (w - 547) / 2);
  EXPECT_EQ(main.top, (h - 247) / 2);
  // 291 is the main window's width of 287 and the gap of 4.
  EXPECT_EQ(docked.left, main.left + 291);
  EXPECT_EQ(docked.top, main.top - 72);
  EXPECT_EQ(docked.right - docked.left, 260);
  EXPECT_EQ(docked.bottom - docked.top, 395);
  // Closing it centres the main window alone again.
  Close(events);
  EXPECT_EQ(RectOf(window_.get()).left, (w - 287) / 2);
}

// The disk of the phase pictures: the first and last lit column of rows
// 2 to 16.
bool OnDisk(int x, int y) {
  // Entry y - 2 holds the first column of the disk in row y. The table reads the same from both
  // ends, as the disk is symmetrical from top to bottom.
  static constexpr int kFrom[15] = {7, 5, 4, 3, 3, 2, 2, 2, 2, 2, 3, 3, 4, 5, 7};
  if (y < 2 || y > 16) return false;
  const int from = kFrom[y - 2];
  // The picture is 19 wide, columns 0 to 18, so 18 - from mirrors the left edge. Row 2 covers
  // columns 7 to 11, row 9 columns 2 to 16.
  return x >= from && x <= 18 - from;
}

// The picture of a phase as described: black around a disk whose lit part
// is white and the rest gray.
platform::COLORREF PicturePixel(const std::string& picture, int x, int y) {
  if (!OnDisk(x, y)) return RGB(0, 0, 0);
  bool lit = false;
  // Column 9, the middle, is lit in neither quarter: the first quarter starts at 10 and the last
  // quarter ends at 8.
  if (picture == "BITMAP_1") lit = x >= 10;       // first quarter
  else if (picture == "BITMAP_2") lit = x <= 8;   // last quarter
  else if (picture == "BITMAP_3") lit = true;     // full moon
  // BITMAP_4 matches none of the names above, so its whole disk stays gray.
  return lit ? RGB(255, 255, 255) : RGB(160, 160, 164);
}

TEST_F(CompanionWindowsTest, EscAndCtrlWCloseEitherCompanion) {
  Start(1996, 3, 3, 14, 30);
  struct Way {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Both windows are opened again for each way, so the second round also shows that they can be
  // reopened after being closed by a key.
  for (const Way& way : {Way{"Esc", Qt::Key_Escape, Qt::NoModifier},
                         Way{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
    SCOPED_TRACE(way.name);
    platform::Window* events = OpenEvents();
    platform::Window* moon = OpenMoonPhases();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(moon, nullptr);
    // The key closes the window from inside its own key event, so its
    // widgets go once that event is over; no event loop runs here to take
    // them down, so the test does.
    const auto press = [&way](platform::Window* companion) {
      QTest::keyClick(companion->Widget(), way.key, way.modifiers);
      Settle();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Closing one companion must not take the other with it, so the moon-phases flag is checked in
    // between.
    press(events);
    EXPECT_FALSE(state_.Run.EventsWindowOpen);
    EXPECT_TRUE(state_.Run.MoonPhasesWindowOpen);
    press(moon);
    EXPECT_FALSE(state_.Run.MoonPhasesWindowOpen);
  }
}

TEST_F(CompanionWindowsTest, TheRightButtonOffersCloseWithoutAWindowManager) {
  Start(1996, 3, 3, 14, 30);
  platform::Window* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  std::string items;
  // The timer has to be running before the click, so that it can answer a menu that keeps control
  // until it is dismissed.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    // The menu is handled only once; when items has been filled, later ticks leave it alone.
    if (QWidget* menu = QApplication::activePopupWidget(); menu != nullptr && items.empty()) {
      for (QAction* action : menu->actions()) items += action->text().toStdString() + ";";
      // C is the shortcut letter of "&Close", so the key both picks the entry and ends the menu.
      QTest::keyClick(menu, Qt::Key_C);
    }
  });
  watch.start(10);
  QTest::mouseClick(events->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  Settle();
  EXPECT_NE(items.find("&Close"), std::string::npos) << items;
  EXPECT_FALSE(state_.Run.EventsWindowOpen);
}

TEST(CompanionCommands, ItemsKeysAndHelpTopics) {
  struct Case {
    int key, item, command, topic;
  };
  for (const Case c : {Case{1, kItemMoonPhases, kCmdMoonPhases, 1002},
                       Case{2, kItemEvents, kCmdEvents, 1003},
                       Case{3, kItemOnThisDay, kCmdOnThisDay, 1004}}) {
    // The array counts from 0 and the function keys from 1, so index 1 belongs to F2.
    EXPECT_EQ(kAcceleratorItems[c.key], c.item) << "F" << c.key + 1;
    EXPECT_EQ(CommandOfMenuItem(c.item), c.command) << c.item;
    EXPECT_EQ(HelpTopicOfMenuItem(c.item), c.topic) << c.item;
    EXPECT_EQ(ProgramCommandTable().HelpTopicOf(c.command), c.topic) << c.command;
  }
}

TEST(PhasePictures, TheFourPicturesPixelForPixel) {
  // The pictures must be registered before LoadBitmap can find them by name.
  resources::RegisterPictures();
  for (const std::string name : {"BITMAP_1", "BITMAP_2", "BITMAP_3", "BITMAP_4"}) {
    const auto bitmap = platform::LoadBitmap(name);
    ASSERT_NE(bitmap, nullptr) << name;
    ASSERT_EQ(bitmap->image.size(), QSize(19, 19)) << name;
    for (int y = 0; y < 19; ++y) {
      for (int x = 0; x < 19; ++x) {
        const QRgb p = bitmap->image.pixel(x, y);
        // QRgb and COLORREF keep red and blue at opposite ends, so the pixel is taken apart and
        // rebuilt before comparing. The first wrong pixel ends the test, which avoids hundreds of
        // messages.
        ASSERT_EQ(RGB(qRed(p), qGreen(p), qBlue(p)), PicturePixel(name, x, y))
            << name << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(CompanionWindowsTest, MarchPhasesWithTheirPicturesAndCaption) {
  Start(1996, 3, 3, 14, 30);
  infowindows::MoonPhasesWindow* moon = OpenMoonPhases();
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(platform::GetWindowText(moon), "Moon Phases: 1996 (+00.0)");
  // The expected phases come from the same calculation with the same settings, so this checks that
  // the window shows them faithfully. The fixed texts below check the values themselves.
  const calendar::MonthPhases phases =
      calendar::CalcNextMoonPhases(state_.Engine, calendar::PhaseInputsFrom(state_.Settings, state_.Home), 3, 1996);
  const auto& rows = moon->LastDrawn().Rows;
  ASSERT_EQ(static_cast<int>(rows.size()), phases.PhaseCount);
  // The rows are read by index below, so too few of them must end the test here.
  ASSERT_GE(rows.size(), 4u);
  EXPECT_EQ(rows[0].Label, "Full Moon:  Tue  ");
  EXPECT_EQ(rows[0].DateText, "05  Mar  at  09:23 am");
  EXPECT_EQ(rows[1].Label, "Last Quarter:  Tue  ");
  EXPECT_EQ(rows[1].DateText.substr(0, 13), "12  Mar  at  ");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NE(rows[i].DateText.find(phases.PhaseTimes[i]), std::string::npos) << i;
    // The picture as drawn, pixel for pixel.
    for (int y = 0; y < 19; ++y) {
      for (int x = 0; x < 19; ++x) {
        // The picture starts at column 23 and at the row's own PictureY, and is drawn at its
        // natural size.
        ASSERT_EQ(Pixel(*moon, 23 + x, rows[i].PictureY + y), PicturePixel(rows[i].Picture, x, y))
            << i << " at " << x << "," << y;
      }
    }
  }
  // Black field, white separators at 21, 43, 65 and 87, white text.
  EXPECT_EQ(Pixel(*moon, 5, 10), RGB(0, 0, 0));
  // The separators are 22 apart and one pixel thick, which is why row 88 is checked to be black
  // again.
  for (const int y : {21, 43, 65, 87}) EXPECT_EQ(Pixel(*moon, 150, y), RGB(255, 255, 255)) << y;
  EXPECT_EQ(Pixel(*moon, 150, 88), RGB(0, 0, 0));
  // Looks for any white pixel where the first row's text stands. The exact shapes depend on the
  // font, so they are not compared.
  bool whiteText = false;
  for (int x = 63; x < 140 && !whiteText; ++x) {
    for (int y = 3; y < 17; ++y) whiteText = whiteText || Pixel(*moon, x, y) == RGB(255, 255, 255);
  }
  EXPECT_TRUE(whiteText);
}

TEST_F(CompanionWindowsTest, BothWindowsFollowTheMonthTheYearAndThePlace) {
  Start(1996, 3, 3, 14, 30);
  calendar::EventsWindow* events = OpenEvents();
  infowindows::MoonPhasesWindow* moon = OpenMoonPhases();
  ASSERT_NE(events, nullptr);
  ASSERT_NE(moon, nullptr);
  ScrollMonth(platform::SB_LINEDOWN);  // April, drawn at once
  const calendar::MonthPhases april =
      calendar::CalcNextMoonPhases(state_.Engine, calendar::PhaseInputsFrom(state_.Settings, state_.Home), 4, 1996);
  // The number of rows changes with the month, so it is checked before the first row is read.
  ASSERT_EQ(static_cast<int>(moon->LastDrawn().Rows.size()), april.PhaseCount);
  EXPECT_NE(moon->LastDrawn().Rows[0].DateText.find("Apr"), std::string::npos);
  EXPECT_EQ(moon->LastDrawn().Rows[0].DateText.substr(0, 2),
            calendar::TwoDigitText(april.PhaseDays[0]));
  ScrollYear(platform::SB_LINEDOWN);
  EXPECT_EQ(platform::GetWindowText(moon), "Moon Phases: 1997 (+00.0)");
  EXPECT_EQ(platform::GetWindowText(events), "Events (England): 1997");
  const std::string londonTime = moon->LastDrawn().Rows[0].DateText;
  // Another place ten hours east: the clock times move, the caption names
  // the zone.
  state_.Settings.HomeZoneText = "+10.0";
  // The zone is kept as a number, a text and a name in separate fields. They are set together so
  // that the caption and the clock times speak of the same place.
  state_.Home.Zone = real48::Make(10);
  state_.Home.TimeZoneName = "Australia/Brisbane";
  CompanionsFollowPlace(*window_);
  Settle();
  platform::UpdateWindow(moon);
  EXPECT_EQ(platform::GetWindowText(moon), "Moon Phases: 1997 (+10.0)");
  // The first row must differ from the London text saved above, which shows that the times were
  // worked out again and not only the caption.
  EXPECT_NE(moon->LastDrawn().Rows[0].DateText, londonTime);
}

TEST_F(CompanionWindowsTest, MoonPhasesMenuItemAndButtonWhileOpen) {
  Start(1996, 3, 3, 14, 30);
  infowindows::MoonPhasesWindow* moon = OpenMoonPhases();
  ASSERT_NE(moon, nullptr);
  EXPECT_TRUE(state_.Run.MoonPhasesWindowOpen);
  EXPECT_TRUE(ItemState(kItemMoonPhases) & platform::MF_CHECKED);
  EXPECT_TRUE(ItemState(kItemMoonPhases) & platform::MF_GRAYED);
  EXPECT_EQ(ItemState(kItemEvents), 0);
  EXPECT_FALSE(ToolEnabled(kCmdMoonPhases));
  // The timer keeps the button gray while the window is open.
  clock_->Set(1996, 3, 3, 14, 30, 1);
  platform::SendMessage(window_.get(), platform::WM_TIMER, kTimerId, 0);
  // The timer tick must not enable the button again while its window is open.
  EXPECT_FALSE(ToolEnabled(kCmdMoonPhases));
  // With both open, closing one leaves the other's item as it is.
  ASSERT_NE(OpenEvents(), nullptr);
  Close(moon);
  EXPECT_FALSE(state_.Run.MoonPhasesWindowOpen);
  EXPECT_EQ(OpenMoonPhasesWindowOf(*window_), nullptr);
  EXPECT_EQ(ItemState(kItemMoonPhases), 0);
  EXPECT_TRUE(ItemState(kItemEvents) & platform::MF_CHECKED);
  EXPECT_TRUE(ToolEnabled(kCmdMoonPhases));
  EXPECT_FALSE(ToolEnabled(kCmdEvents));
}

TEST_F(CompanionWindowsTest, OpeningWhileMinimizedGraysTheOtherItemToo) {
  Start(1996, 3, 3, 14, 30);
  // Skips instead of failing, since the case cannot be set up without a minimized window.
  if (!Minimize()) GTEST_SKIP() << "this platform does not minimize";
  ASSERT_NE(OpenMoonPhases(), nullptr);
  // While the main window is minimized, opening one companion grays the other's item too. It gets
  // no check, because its window is not open.
  EXPECT_TRUE(ItemState(kItemEvents) & platform::MF_GRAYED);
  EXPECT_FALSE(ItemState(kItemEvents) & platform::MF_CHECKED);
  Close(OpenMoonPhasesWindowOf(*window_));
  // Closing the only open companion gives both items back, including the one grayed without being
  // open.
  EXPECT_EQ(ItemState(kItemEvents), 0);
  EXPECT_EQ(ItemState(kItemMoonPhases), 0);
}

// Shown again, the main window gives back the item of the companion that is
// still closed; the open one keeps its gray check.
TEST_F(CompanionWindowsTest, TheOtherItemComesBackWhenTheMainWindowIsShownAgain) {
  Start(1996, 3, 3, 14, 30);
  if (!Minimize()) GTEST_SKIP() << "this platform does not minimize";
  ASSERT_NE(OpenMoonPhases(), nullptr);
  ASSERT_TRUE(ItemState(kItemEvents) & platform::MF_GRAYED);
  platform::ShowWindow(window_.get(), platform::SW_RESTORE);
  Settle();
  // Makes sure the main window really is up again, so the checks below test the restored state.
  ASSERT_FALSE(platform::IsIconic(window_.get()));
  EXPECT_EQ(ItemState(kItemEvents), 0);
  EXPECT_TRUE(ItemState(kItemMoonPhases) & platform::MF_CHECKED);
  EXPECT_TRUE(ItemState(kItemMoonPhases) & platform::MF_GRAYED);
  EXPECT_TRUE(ToolEnabled(kCmdEvents));
  EXPECT_FALSE(ToolEnabled(kCmdMoonPhases));
}

// The two windows and their back buffers were once kept after the main
// window had gone, until the program's end, and then left to the system.
TEST_F(CompanionWindowsTest, BothGoWithTheMainWindowBackBuffersIncluded) {
  Start(1996, 3, 3, 14, 30);
  calendar::EventsWindow* events = OpenEvents();
  infowindows::MoonPhasesWindow* moon = OpenMoonPhases();
  ASSERT_NE(events, nullptr);
  ASSERT_NE(moon, nullptr);
  // Copies share the buffers' pixels for as long as the windows hold them.
  const QImage eventsPixels = events->BackBuffer();
  // QImage shares its pixels until a copy is written to. The copies are const and only looked at,
  // so they never separate by themselves.
  const QImage moonPixels = moon->BackBuffer();
  // Sharing has to be proved first; if a copy were already alone, the check at the end would pass
  // without showing anything.
  ASSERT_FALSE(eventsPixels.isDetached());
  ASSERT_FALSE(moonPixels.isDetached());
  window_->Destroy();
  window_.reset();
  Settle();
  // Detached now means that this copy is the last holder, so the window's own buffer is gone.
  EXPECT_TRUE(eventsPixels.isDetached());
  EXPECT_TRUE(moonPixels.isDetached());
}

TEST_F(CompanionWindowsTest, ArrangeWindowsWithNoneOneAndBothOpen) {
  Start(1996, 3, 3, 14, 30);
  const int w = platform::GetSystemMetrics(platform::SM_CXSCREEN);
  const int h = platform::GetSystemMetrics(platform::SM_CYSCREEN);
  struct Expected {
    int mainX, mainY;
  };
  // Runs the arrange command each time and checks where the main window lands; the companions are
  // checked separately after it.
  auto expectMain = [&](Expected e, const char* what) {
    SystemCommand(kItemArrangeWindows);
    EXPECT_EQ(RectOf(window_.get()).left, e.mainX) << what;
    EXPECT_EQ(RectOf(window_.get()).top, e.mainY) << what;
  };
  expectMain({(w - 287) / 2, (h - 247) / 2}, "none");
  infowindows::MoonPhasesWindow* moon = OpenMoonPhases();
  ASSERT_NE(moon, nullptr);
  // 391 is 261, the main window height used in the move below, and the 130 of the moon-phases
  // window; the gap is not counted. On a screen 600 high the main window's top is at 104.
  expectMain({(w - 287) / 2, (h - 391) / 2}, "moon phases");
  // Below the main window's bottom edge, its menu bar included.
  const int menuBar = window_->TopWidget()->height() - window_->Widget()->height();
  EXPECT_GT(menuBar, 0);
  EXPECT_EQ(RectOf(moon).left, (w - 287) / 2);
  EXPECT_EQ(RectOf(moon).top, (h - 391) / 2 + 265 + menuBar);
  // The same rule in Qt's frame coordinates: the moon-phases window may not overlap the main
  // window's frame.
  EXPECT_GE(moon->TopWidget()->geometry().top(), window_->TopWidget()->frameGeometry().bottom());
  EXPECT_EQ(RectOf(moon).right - RectOf(moon).left, 287);
  EXPECT_EQ(RectOf(moon).bottom - RectOf(moon).top, 130);
  calendar::EventsWindow* events = OpenEvents();
  ASSERT_NE(events, nullptr);
  expectMain({(w - 547) / 2, (h - 391) / 2}, "both");
  EXPECT_EQ(RectOf(moon).left, (w - 547) / 2);
  EXPECT_EQ(RectOf(moon).top, (h - 391) / 2 + 265 + menuBar);
  EXPECT_EQ(RectOf(events).left, (w - 547) / 2 + 291);
  // With both companions open, the events window lines up with the main window's top instead of
  // standing 72 above it.
  EXPECT_EQ(RectOf(events).top, (h - 391) / 2);
  // A double click on the calendar arranges them too.
  platform::MoveWindow(window_.get(), 0, 0, 287, 261, true);
  // The main window was moved to the corner first, so its return to the computed place can only
  // come from the double click.
  platform::SendMessage(window_.get(), platform::WM_LBUTTONDBLCLK, platform::MK_LBUTTON, At(100, 100));
  EXPECT_EQ(RectOf(window_.get()).left, (w - 547) / 2);
  EXPECT_EQ(RectOf(events).left, (w - 547) / 2 + 291);
  // The main window restored from its icon puts them back in place.
  platform::MoveWindow(events, 0, 0, 260, 395, true);
  // The events window was moved away beforehand, so the restore has something to put right.
  platform::ShowWindow(window_.get(), platform::SW_MINIMIZE);
  Settle();
  platform::ShowWindow(window_.get(), platform::SW_RESTORE);
  Settle();
  EXPECT_EQ(RectOf(events).left, (w - 547) / 2 + 291);
  EXPECT_EQ(RectOf(events).top, (h - 391) / 2);
}

}  // namespace
}  // namespace mainwindow
