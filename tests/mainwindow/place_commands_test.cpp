// Position on Earth, the country dialog, Preferences and World Time Zones
// driven through the main window's commands on the offscreen platform, with
// a set clock, in a scratch directory: what the user sees, what is saved and
// what the main window shows afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "engine/real48.h"
#include "location/user_city_file.h"
#include "mainwindow/application.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window.h"
#include "platform/dialog.h"
#include "platform/menus.h"
#include "platform/pictures_qt.h"
#include "platform/message_box.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "platform/text_file.h"

namespace mainwindow {
namespace {

using platform::Settle;

// A destroyed main window asks the message loop to end; run a loop once so
// that the request does not end the next test's modal loops at once.
void AbsorbQuitRequest() {
  // The zero-delay timer fires once exec() has its loop running, and exit(0) then ends that loop.
  // Called before exec(), exit() would find no loop to end, so the timer has to be set first.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
}

// Runs `act` on the dialog made from template `name` once it is shown.
void WhenDialog(std::string name, std::function<void(platform::Dialog&)> act) {
  // Both `name` and `act` are captured by value because the callbacks run after this function has
  // returned. The callers' own lambdas may capture locals by reference: the command that opens the
  // dialog comes back after the dialog has closed, while those locals still exist.
  platform::WhenShown(
      [name]() -> QWidget* {
        QWidget* modal = QApplication::activeModalWidget();
        // The cast gives null for a window that is not a Dialog, and the null test below comes
        // first so that Template() is not called through it. Comparing names lets several waits
        // stand at once, each for its own dialog.
        auto* dialog = dynamic_cast<platform::Dialog*>(platform::WindowFromWidget(modal));
        // Acted on once it is the active window, as for a user, so that the
        // focus it sets is the application's.
        return dialog != nullptr && dialog->Template().name == name && modal->isActiveWindow()
                   ? modal
                   : nullptr;
      },
      [act](QWidget* modal) {
        act(*dynamic_cast<platform::Dialog*>(platform::WindowFromWidget(modal)));
      });
}

QWidget* Widget(platform::Dialog& d, int id) { return d.Item(id)->Widget(); }
// click() goes through the button's signals as a mouse click does, so the dialog's handlers run.
// On a disabled button it does nothing, so a button in the wrong state shows up as a missing
// effect later in the test.
void Click(platform::Dialog& d, int id) { qobject_cast<QAbstractButton*>(Widget(d, id))->click(); }
bool Checked(platform::Dialog& d, int id) {
  return qobject_cast<QAbstractButton*>(Widget(d, id))->isChecked();
}
bool Enabled(platform::Dialog& d, int id) { return Widget(d, id)->isEnabled(); }
// setText() replaces the whole text at once, without key presses: Qt emits textChanged but not
// textEdited. The cast needs a plain line edit, which is why the zone name, a combo box, is set
// with SetDlgItemText instead.
void Type(platform::Dialog& d, int id, const char* text) {
  qobject_cast<QLineEdit*>(Widget(d, id))->setText(text);
}
std::string Text(platform::Dialog& d, int id) { return platform::GetDlgItemText(&d, id); }
// The user picks entry `index` of the city list.
void ChooseCity(platform::Dialog& d, int index) {
  auto* list = qobject_cast<QComboBox*>(Widget(d, 104));
  list->setCurrentIndex(index);
  // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so it is
  // emitted by hand after the index is in place.
  emit list->activated(index);
}
int ChosenCity(platform::Dialog& d) { return qobject_cast<QComboBox*>(Widget(d, 104))->currentIndex(); }

// The hemisphere and continent buttons, the list and the push buttons.
constexpr int kNorth = 6001, kSouth = 6002, kWest = 7001, kEast = 7002;
constexpr int kEdit = 304, kUse = 301, kPrompt = 7777, kZoneName = 5006;
// These are button ids, not the continent numbers that are saved. In the tests below kGbAndEire is
// saved as 2, kAustralasia as 4, kAsia as 6, kEurope as 9 and kOther as 10.
constexpr int kGbAndEire = 721, kEurope = 722, kAsia = 727, kAustralasia = 728, kOther = 730;

// Records message boxes, beeps and place changes instead of showing them, and builds the state and
// the main window in Start(). A test queues its dialog actions with WhenDialog, runs the command,
// and then compares the state, the saved lines and the painted bands.
class PlaceCommandsTest : public zx_test::InScratchDirectory {
 protected:
  void SetUp() override {
    InScratchDirectory::SetUp();
    // The sink answers OK at once, so a message box does not hold up a test in a loop of its own.
    // The caption is kept with the text, as in "Input error: Invalid zone entered!".
    platform::SetMessageBoxSink([this](std::string_view text, std::string_view caption,
                                       std::uint32_t) {
      boxes.push_back(std::string(caption) + ": " + std::string(text));
      return platform::IDOK;
    });
    platform::SetBeepSink([this](std::uint32_t type) { beeps.push_back(type); });
  }
  // The program starting in the scratch directory; `prepare` may change
  // the settings read before the window is made.
  void Start(bool firstRun, std::function<void(AppState&)> prepare = nullptr) {
    RegisterProgramParts();
    // 3 March 1996 was a Sunday. The date, the 2:30 pm and the sunrise and sunset times expected
    // below all follow from this moment.
    clock_ = std::make_unique<platform::FixedClock>(1996, 3, 3, 14, 30);
    state_.Clock = clock_.get();
    LoadSettingsAtStart(state_);
    // Set after the settings are loaded so that the load cannot replace it. `prepare` comes later
    // still, so it has the last word, yet it runs before the home location is loaded from those
    // settings.
    state_.Run.FirstRun = firstRun;
    state_.Settings.ShowOnThisDayAtStartup = false;
    if (prepare) prepare(state_);
    // Hooked up before the window exists, so changes made while starting are counted too. A test
    // that cares about one command therefore notes the count just before it and compares
    // afterwards.
    state_.Commands.SetHook(Hook::kPlaceChanged, [this](MainWindow&) { ++placeChanges; });
    // A failed ASSERT returns from Start() and not from the test that called it. That can leave
    // window_ null, a case TearDown() allows for.
    ASSERT_TRUE(LoadHomeLocationAtStart(state_));
    window_ = std::make_unique<MainWindow>(state_);
    ASSERT_TRUE(window_->Create());
    ASSERT_TRUE(window_->EngineLoaded());
    Settle();
    Repaint();
  }
  // The band texts are those of the last painting, so the window is marked stale, pending events
  // are run, and the painting is forced before anything is read from Bands(). Start() ends with
  // this, so a test needs it again only after a later change.
  void Repaint() {
    platform::InvalidateRect(window_.get(), nullptr, true);
    Settle();
    platform::UpdateWindow(window_.get());
    Settle();
  }
  void TearDown() override {
    // Both sinks hold a pointer to this fixture and would outlive it, since they are set for the
    // whole platform layer.
    platform::SetMessageBoxSink(nullptr);
    platform::SetBeepSink(nullptr);
    if (window_) window_->Destroy();
    window_.reset();
    // Has to follow the destruction of the window, which is what asks the loop to end.
    AbsorbQuitRequest();
    InScratchDirectory::TearDown();
  }
  std::vector<std::string> SettingsLines() const {
    return platform::ReadTextLines(settings::kSettingsFileName, 50);
  }
  std::vector<std::string> PlaceLines() const {
    // The settings file must have at least 25 lines before the place part. That part is 13 lines:
    // home continent, city index and a flag for a city of the user's own, then five recent places
    // as continent and city pairs, with -2 and -2 for an empty one. The lines "2", "135", "0" mean
    // London, no own city.
    const std::vector<std::string> lines = SettingsLines();
    return std::vector<std::string>(lines.begin() + 25, lines.end());
  }
  const CalendarView::BandTexts& Bands() const { return window_->Calendar().LastBandTexts(); }
  // Types a city of the user's own into a dialog in the entry state.
  static void TypeCity(platform::Dialog& d, const char* name, const char* latDeg,
                       const char* latMin, const char* lonDeg, const char* lonMin,
                       const char* zone) {
    // The dialog must be in its entry state, reached through kOther or kEdit, where these fields
    // are enabled. Degrees and minutes carry no sign: the hemisphere comes from the North, South,
    // West and East buttons, which are left as they stand.
    Type(d, 103, name);
    Type(d, 5001, latDeg);
    Type(d, 5002, latMin);
    Type(d, 5003, lonDeg);
    Type(d, 5004, lonMin);
    Type(d, 5005, zone);
  }

  // state_ holds a bare pointer to this clock. Members are destroyed in reverse order, so being
  // declared first keeps the clock alive until the state and the window are gone.
  std::unique_ptr<platform::FixedClock> clock_;
  AppState state_;
  std::unique_ptr<MainWindow> window_;
  std::vector<std::string> boxes;
  std::vector<std::uint32_t> beeps;
  int placeChanges = 0;
};

TEST_F(PlaceCommandsTest, TheNameComesBeforeUseAndTheCityListIsAboutTwentyRowsHigh) {
  Start(false);
  // The values are gathered here and checked after the command, because the dialog's widgets can
  // be read only while it is open.
  std::vector<int> stops;
  int rows = 0, popupHeight = 0, rowHeight = 0;
  std::string nameOfName, nameOfZoneName;
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kEurope);
    auto* list = qobject_cast<QComboBox*>(Widget(d, 104));
    // The popup has its real height only while it is shown, so it is opened for the measurement
    // and closed again before the Tab keys are sent.
    list->showPopup();
    rows = list->count();
    popupHeight = list->view()->window()->height();
    rowHeight = list->view()->sizeHintForRow(0);
    list->hidePopup();
    // A city of one's own: Tab goes from the zone and its name to the
    // city's name, then to Use.
    Click(d, kOther);
    Widget(d, 5005)->setFocus();
    // The id is noted before each Tab, so the first stop is the field that was given the focus. 0
    // stands for a focus that belongs to no window of the platform layer. Four rounds cover zone,
    // zone name, city name and Use.
    for (int i = 0; i < 4; ++i) {
      platform::Window* focused = platform::WindowFromWidget(QApplication::focusWidget());
      stops.push_back(focused != nullptr ? focused->Id() : 0);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    nameOfName = Widget(d, 103)->accessibleName().toStdString();
    // The zone name is an editable combo box whose inner line edit takes the typing, so the
    // accessible name is read from that line edit.
    nameOfZoneName =
        qobject_cast<QComboBox*>(Widget(d, 5006))->lineEdit()->accessibleName().toStdString();
    platform::SendMessage(&d, platform::WM_COMMAND, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  // More than twenty cities are needed here, or the height limit below would prove nothing.
  EXPECT_GT(rows, 20);
  EXPECT_GT(rowHeight, 0);
  // Twenty rows are wanted; the twenty-first row height leaves room for the popup's frame.
  EXPECT_LE(popupHeight, 21 * rowHeight);
  EXPECT_EQ(stops, (std::vector<int>{5005, 5006, 103, kUse}));
  EXPECT_EQ(nameOfName, "City name");
  EXPECT_EQ(nameOfZoneName, "Zone name");
}

TEST_F(PlaceCommandsTest, FirstRunCancelSavesLondonAndSeedsTheRecentPlaces) {
  std::vector<std::string> seen;
  // Both actions are queued before Start() because on a first run the two dialogs open inside it,
  // and it returns only when they have been closed.
  WhenDialog("WELCOME", [&](platform::Dialog& d) {
    seen.push_back(d.Template().caption);
    Click(d, platform::IDOK);
  });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    seen.push_back(d.Template().caption);
    EXPECT_EQ(ChosenCity(d), 135);
    EXPECT_TRUE(Checked(d, kGbAndEire));
    EXPECT_EQ(Text(d, 5001), "51");
    Click(d, platform::IDCANCEL);
  });
  Start(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"Configuration", "Your Position on Earth"}));
  EXPECT_FALSE(state_.Run.FirstRun);
  // Cancel on a first run still saves a home: London, 2 and 135, which also leads the recent
  // places. The four other seeds follow it: 9/108, 1/83, 6/38 and 4/5.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"2", "135", "0", "2", "135", "9", "108", "1",
                                                    "83", "6", "38", "4", "5"}));
  // The literals are split after \xB0 because a hex escape takes in as many hex digits as follow:
  // "\xB030" would be read as one character code.
  EXPECT_EQ(Bands().Sun, "[51\xB0" "30'N] Sunrise: 6:41 am, Sunset: 5:45 pm [000\xB0" "10'W]");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlaceCommandsTest, RecentPlacesHoldFiveDifferentPlacesNewestFirst) {
  WhenDialog("WELCOME", [&](platform::Dialog& d) { Click(d, platform::IDOK); });
  // This Paris is picked by its place in the Europe list, so the list has to be switched to Europe
  // before index 108 means anything.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kEurope);
    ChooseCity(d, 108);  // Paris, one of the places a first run seeds
    Click(d, platform::IDOK);
  });
  Start(true);
  // London, the default home, stands in for Paris among the seeds.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"9", "108", "0", "9", "108", "1", "83", "6",
                                                    "38", "4", "5", "2", "135"}));
  // Tokyo, listed already, comes first and leaves its other entry.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kAsia);
    ChooseCity(d, 38);
    Click(d, platform::IDOK);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  // The list before was 9/108, 1/83, 6/38, 4/5, 2/135. Tokyo, 6/38, moves from third to first, the
  // two above it slide down by one, and nothing drops off the end.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"6", "38", "0", "6", "38", "9", "108", "1",
                                                    "83", "4", "5", "2", "135"}));
  // A list with a repeat, as an older file may hold it, is cleaned when the
  // settings are next saved.
  state_.Settings.RecentPlaces = {{{6, 38}, {6, 38}, {9, 108}, {9, 108}, {1, 83}}};
  // OK without a new choice is enough to save. Home stays 6/38, the repeats of 6/38 and 9/108 are
  // dropped, and the two slots this frees are written as -2.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) { Click(d, platform::IDOK); });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"6", "38", "0", "6", "38", "9", "108", "1",
                                                    "83", "-2", "-2", "-2", "-2"}));
}

TEST_F(PlaceCommandsTest, FirstRunCancelDuringANewCityKeepsTheCityShownBefore) {
  WhenDialog("WELCOME", [&](platform::Dialog& d) { Click(d, platform::IDOK); });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    // An index in the list of Great Britain and Eire, where a first run opens. It differs from
    // London's 135, so the saved lines show that the city picked last is kept and not the default.
    ChooseCity(d, 3);
    Click(d, kOther);  // a new city begun, never accepted
    TypeCity(d, "Nowhere", "1", "2", "3", "4", "+05.0");
    Click(d, platform::IDCANCEL);
  });
  bool preferencesShown = false;
  // Replaces the real command, so that Preferences opening by mistake would set the flag and not
  // leave the test waiting in a dialog nobody closes.
  state_.Commands.SetHandler(kCmdPreferences, [&](MainWindow&) { preferencesShown = true; });
  Start(true);
  // Not continent 10 without a city file, which the next start could not load.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"2", "3", "0", "2", "3", "9", "108", "1", "83",
                                                    "6", "38", "4", "5"}));
  EXPECT_FALSE(preferencesShown);
  // A city file is written on Use, and Use was not clicked here.
  EXPECT_FALSE(location::UserCityFileExists());
}

TEST_F(PlaceCommandsTest, FirstRunWithACityOfOnesOwnGoesOnToThePreferences) {
  std::vector<std::string> seen;
  // The whole chain runs inside Start(): welcome, position, country after Use, then Preferences.
  // An action left unqueued would leave its dialog open and the start waiting.
  WhenDialog("WELCOME", [&](platform::Dialog& d) { Click(d, platform::IDOK); });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kOther);
    // The entry state of a new city.
    EXPECT_TRUE(Enabled(d, 5001));
    EXPECT_TRUE(Enabled(d, 103));
    EXPECT_TRUE(Enabled(d, kUse));
    // A new city is taken with Use, which checks the fields, so OK is closed until then. Cancel
    // remains as the other way out.
    EXPECT_FALSE(Enabled(d, platform::IDOK));
    EXPECT_FALSE(Enabled(d, 104));
    EXPECT_TRUE(Widget(d, kPrompt)->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(d, kPrompt))->text().toStdString(),
              "Enter city name and click Use");
    EXPECT_EQ(Text(d, 5001), "");
    EXPECT_EQ(Text(d, kZoneName), "");
    EXPECT_TRUE(Enabled(d, kZoneName));
    TypeCity(d, "Hereville, Nowhere", "41", "17", "174", "47", "+12.0");
    // The hemispheres count for the nearest city, so the offered zone name is read after these two
    // clicks and not straight after the typing.
    Click(d, kSouth);
    Click(d, kEast);
    EXPECT_FALSE(Checked(d, kNorth));
    // The zone of the nearest city keeping +12, Wellington's, is offered.
    EXPECT_EQ(Text(d, kZoneName), "Pacific/Auckland");
    // Queued inside the outer action and before Use is clicked: that click opens the country
    // dialog and returns when it has closed.
    WhenDialog("USER_COUNTRY", [&](platform::Dialog& c) {
      seen.push_back(c.Template().caption);
      EXPECT_TRUE(Checked(c, 917));  // England, the Country until now
      // The saved country number is the button id less 917 here and less 721 in Preferences. So
      // 927 and 731 both stand for 10, the number found in the city file and in the settings
      // below.
      Click(c, 927);                 // New Zealand
      Click(c, platform::IDOK);
    });
    Click(d, kUse);
  });
  WhenDialog("PREFERENCES_2", [&](platform::Dialog& d) {
    seen.push_back(d.Template().caption);
    EXPECT_TRUE(Checked(d, 731));  // New Zealand, chosen just before
    Click(d, 701);                 // the 24-hour clock
    Click(d, platform::IDOK);
  });
  Start(true);
  // The country dialog carries the caption "Preferences" as well, so the two equal entries are two
  // different dialogs, in the order they opened.
  EXPECT_EQ(seen, (std::vector<std::string>{"Preferences", "Preferences"}));
  // The file holds one value a line with CR LF ends: name, latitude degrees and minutes, the two
  // hemisphere letters together, longitude degrees and minutes, country, zone and zone name. A
  // comma in the name needs no quoting.
  EXPECT_EQ(zx_test::FileBytes(location::kUserCityFileName),
            "Hereville, Nowhere\r\n41\r\n17\r\nSE\r\n174\r\n47\r\n10\r\n+12.0\r\n"
            "Pacific/Auckland\r\n");
  EXPECT_EQ(state_.Home.TimeZoneName, "Pacific/Auckland");
  const std::vector<std::string> lines = SettingsLines();
  // 25 general lines and the 13 place lines read by PlaceLines().
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"+", "1", "2", ".", "0", "1"}));
  EXPECT_EQ(lines[19], "10");
  // A city of the user's own is in no list, so it has index -1 with continent 10, both as home and
  // among the recent places. The flag 1 says that a city file exists for it.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"10", "-1", "1", "10", "-1", "9", "108", "1",
                                                    "83", "6", "38", "4", "5"}));
  EXPECT_EQ(state_.Settings.HomeZoneText, "+12.0");
  EXPECT_EQ(real48::ToLongDouble(state_.Home.Zone), 12.0L);
  Repaint();
  // The 24 characters reach the comma after the time, so a stray "pm" would fail the test. The
  // hour stays 14:30 although the zone has moved to +12: the clock is read as the home place's own
  // time.
  EXPECT_EQ(Bands().Top.substr(0, 24), "Sun, 3 Mar, 1996, 14:30,");
  // Nine characters cover the whole bracket because the degree sign is one byte in these texts. In
  // UTF-8 it would be two and the closing bracket would be cut off.
  EXPECT_EQ(Bands().Sun.substr(0, 9), "[41\xB0" "17'S]");
  EXPECT_NE(Bands().Sun.find("[174\xB0" "47'E]"), std::string::npos);
}

TEST_F(PlaceCommandsTest, DisableDstStaysTheUsersOwnAndAPlaceWithSummerTimeClearsIt) {
  // Set for the place before; Perth keeps no summer time by its own zone,
  // so the setting is left as it was.
  Start(false, [](AppState& s) { s.Settings.DisableDst = true; });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kAustralasia);
    // A continent that does not hold the opening city starts at the first entry of its list.
    EXPECT_EQ(ChosenCity(d), 0);
    ChooseCity(d, 19);
    EXPECT_EQ(Text(d, 5005), "+08.0");
    EXPECT_EQ(Text(d, kZoneName), "Australia/Perth");
    EXPECT_TRUE(Checked(d, kSouth));
    EXPECT_TRUE(Checked(d, kEast));
    Click(d, platform::IDOK);
  });
  const int changesBefore = placeChanges;
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_TRUE(state_.Settings.DisableDst);
  EXPECT_EQ(state_.Settings.Country, 9);
  EXPECT_EQ(state_.Settings.HomeZoneText, "+08.0");
  EXPECT_GT(placeChanges, changesBefore);
  std::vector<std::string> lines = SettingsLines();
  EXPECT_EQ(lines[19], "9");
  EXPECT_EQ(lines[23], "1");
  // Only a first run seeds the recent places, so here Perth stands alone and four pairs are empty.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"4", "19", "0", "4", "19", "-2", "-2", "-2",
                                                    "-2", "-2", "-2", "-2", "-2"}));
  Repaint();
  EXPECT_EQ(Bands().Sun.substr(0, 9), "[31\xB0" "57'S]");
  // Confirmed again, the same place keeps the user's choice.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) { Click(d, platform::IDOK); });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_TRUE(state_.Settings.DisableDst);
  // Moving on to London, which keeps summer time, clears it: London's
  // clocks are not held on winter time.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kGbAndEire);
    ChooseCity(d, 135);
    Click(d, platform::IDOK);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_FALSE(state_.Settings.DisableDst);
  lines = SettingsLines();
  EXPECT_EQ(lines[23], "0");
  // London goes in front and Perth moves to the second pair; the last three stay empty.
  EXPECT_EQ(PlaceLines(), (std::vector<std::string>{"2", "135", "0", "2", "135", "4", "19", "-2",
                                                    "-2", "-2", "-2", "-2", "-2"}));
}

TEST_F(PlaceCommandsTest, ContinentsComeBackToTheOpeningCity) {
  Start(false, [](AppState& s) {
    s.Settings.HomeContinent = 9;  // Paris, Europe 108
    s.Settings.HomeCityIndex = 108;
  });
  std::vector<std::string> shown;
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    // Notes the chosen entry, the latitude degrees shown and the home held in the settings. The
    // expected "0 24 6/0" shows that looking at a city changes the settings while the dialog is
    // still open, which is why Cancel has to restore them.
    const auto note = [&] {
      shown.push_back(std::to_string(ChosenCity(d)) + " " + Text(d, 5001) + " " +
                      std::to_string(state_.Settings.HomeContinent) + "/" +
                      std::to_string(state_.Settings.HomeCityIndex));
    };
    EXPECT_TRUE(Checked(d, kEurope));
    // A listed city cannot be edited or put to use as one's own, so OK and Cancel are what
    // remains.
    EXPECT_FALSE(Enabled(d, kEdit));
    EXPECT_FALSE(Enabled(d, kUse));
    EXPECT_TRUE(Enabled(d, platform::IDOK));
    note();
    Click(d, kAsia);
    note();
    Click(d, kEurope);
    note();
    Click(d, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_EQ(shown, (std::vector<std::string>{"108 48 9/108", "0 24 6/0", "108 48 9/108"}));
}

TEST_F(PlaceCommandsTest, CancelPutsEverythingBackAndWritesNothing) {
  Start(false);
  const std::string before = zx_test::FileBytes(settings::kSettingsFileName);
  // Full copies, because browsing in the dialog changes state_ itself. References would follow
  // those changes and the comparison would always succeed.
  const settings::Settings settingsBefore = state_.Settings;
  const location::HomeLocation homeBefore = state_.Home;
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kAustralasia);
    ChooseCity(d, 19);
    Click(d, kOther);
    TypeCity(d, "Nowhere", "1", "2", "3", "4", "+05.0");
    Click(d, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_EQ(state_.Settings, settingsBefore);
  EXPECT_EQ(state_.Home.LatitudeText, homeBefore.LatitudeText);
  EXPECT_EQ(state_.Home.LongitudeText, homeBefore.LongitudeText);
  EXPECT_EQ(state_.Home.PickedZoneText, homeBefore.PickedZoneText);
  EXPECT_EQ(state_.Home.TimeZoneName, "Europe/London");  // not Perth's, looked at and left
  EXPECT_EQ(real48::ToLongDouble(state_.Home.Zone), 0.0L);
  // 51 degrees 30 minutes is 51.5, which a binary fraction holds exactly, so an exact comparison
  // is right here.
  EXPECT_EQ(real48::ToLongDouble(state_.Home.Latitude), 51.5L);
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);
  // The directory listing would also show a city file, or a temporary file left behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{settings::kSettingsFileName}));
}

TEST_F(PlaceCommandsTest, UseSaysWhatIsWrongAndKeepsTheInput) {
  Start(false);
  std::vector<bool> focusRight;
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kOther);
    // One field is wrong at each click of Use. Each step mends the last mistake and makes one new
    // one, so each message and the focus after it belong to a single field.
    TypeCity(d, "Hereville", "91", "0", "0", "0", "+00.0");
    Click(d, kUse);
    focusRight.push_back(platform::GetFocus() == d.Item(5001));
    // Past the pole, a word for a number, past the date line.
    Type(d, 5001, "90");
    // 90 degrees is allowed, but only with 0 minutes, so 90 and 59 is blamed on the minutes and
    // the focus goes there. 180 and 30 for the longitude works the same way.
    Type(d, 5002, "59");
    Click(d, kUse);
    focusRight.push_back(platform::GetFocus() == d.Item(5002));
    Type(d, 5002, "0");
    // Text that is no number gets the same message as a number out of range.
    Type(d, 5003, "abc");
    Click(d, kUse);
    focusRight.push_back(platform::GetFocus() == d.Item(5003));
    Type(d, 5003, "180");
    Type(d, 5004, "30");
    Click(d, kUse);
    focusRight.push_back(platform::GetFocus() == d.Item(5004));
    Type(d, 5004, "0");
    Type(d, 5005, "+13.5");
    Click(d, kUse);
    focusRight.push_back(platform::GetFocus() == d.Item(5005));
    EXPECT_EQ(Text(d, 5005), "+13.5");  // as typed
    // Five refusals leave the dialog open, so the user can go on correcting.
    EXPECT_TRUE(d.IsCreated());
    Click(d, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "Input error: Latitude degrees must be between 0 and 90",
                       "Input error: Latitude minutes must be 0 at 90 degrees",
                       "Input error: Longitude degrees must be between 0 and 180",
                       "Input error: Longitude minutes must be 0 at 180 degrees",
                       "Input error: Invalid zone entered!"}));
  EXPECT_EQ(beeps, std::vector<std::uint32_t>(5, platform::MB_ICONHAND));
  EXPECT_EQ(focusRight, std::vector<bool>(5, true));
  EXPECT_FALSE(location::UserCityFileExists());
}

TEST_F(PlaceCommandsTest, AStoredUserCityIsShownAndCanBeEdited) {
  // Written before Start(), which reads the city file when the settings name continent 10 as home.
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Hereville", "5", "3", "NW", "2", "0", "4", "-01.0"}));
  Start(false, [](AppState& s) {
    s.Settings.HomeContinent = 10;
    s.Settings.HomeCityIndex = -1;
    s.Settings.UserCityDefined = true;
  });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    EXPECT_TRUE(Checked(d, kOther));
    EXPECT_EQ(Text(d, 103), "Hereville");
    EXPECT_EQ(Text(d, 5005), "-01.0");
    EXPECT_EQ(Text(d, kZoneName), "");  // an eight-line file names no zone
    EXPECT_FALSE(Enabled(d, 104));
    EXPECT_FALSE(Enabled(d, kUse));
    Click(d, kEdit);
    EXPECT_TRUE(Enabled(d, 5003));
    EXPECT_FALSE(Enabled(d, kEdit));
    EXPECT_EQ(qobject_cast<QLabel*>(Widget(d, kPrompt))->text().toStdString(),
              "Enter the city name and click Use");
    EXPECT_EQ(Text(d, kZoneName), "");  // nothing offered until a field changes
    // Changing 2 to 3 is what sets off the offer of a zone name; the click on Edit alone leaves it
    // empty.
    Type(d, 5003, "3");
    // The nearest city keeping -1 is Praia's, on the Cape Verde islands.
    EXPECT_EQ(Text(d, kZoneName), "Atlantic/Cape_Verde");
    WhenDialog("USER_COUNTRY", [&](platform::Dialog& c) {
      // 921 less 917 is 4, the country in the seventh line of the file above.
      EXPECT_TRUE(Checked(c, 921));  // Eire, from the stored city
      Click(c, platform::IDOK);
    });
    Click(d, kUse);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  // The longitude is the one old value that changes, and the offered zone name is added as a ninth
  // line.
  EXPECT_EQ(zx_test::FileBytes(location::kUserCityFileName),
            zx_test::CrLfLines(
                {"Hereville", "5", "3", "NW", "3", "0", "4", "-01.0", "Atlantic/Cape_Verde"}));
  EXPECT_EQ(state_.Home.LongitudeText, "[003\xB0" "00'W]");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlaceCommandsTest, AStoredZoneIsKeptAndAZoneOutsideTheDatabaseIsRefused) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Pokhara", "28", "13", "NE", "83", "59", "8", "+06.0",
                                            "Asia/Kathmandu"}));
  Start(false, [](AppState& s) {
    s.Settings.HomeContinent = 10;
    s.Settings.HomeCityIndex = -1;
    s.Settings.UserCityDefined = true;
  });
  EXPECT_EQ(state_.Home.TimeZoneName, "Asia/Kathmandu");
  EXPECT_TRUE(boxes.empty());
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    EXPECT_EQ(Text(d, kZoneName), "Asia/Kathmandu");
    EXPECT_FALSE(Enabled(d, kZoneName));
    Click(d, kEdit);
    EXPECT_TRUE(Enabled(d, kZoneName));
    Type(d, 5005, "+05.75");  // Nepal's own offset, which only its zone allows
    EXPECT_EQ(Text(d, kZoneName), "Asia/Kathmandu");  // the user's choice stays
    // A name missing from the time-zone database is refused with the focus on its field, and
    // nothing is saved yet.
    platform::SetDlgItemText(&d, kZoneName, "Asia/Katmandoo");
    Click(d, kUse);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Input error: Choose the zone name from the list, or leave it empty");
    EXPECT_EQ(platform::GetFocus(), d.Item(kZoneName));
    // Blanks around the name are dropped before it is looked up, and the file below holds it
    // without them.
    platform::SetDlgItemText(&d, kZoneName, " Asia/Kathmandu ");
    WhenDialog("USER_COUNTRY", [&](platform::Dialog& c) { Click(c, platform::IDOK); });
    Click(d, kUse);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  // The zone typed as +05.75 is saved as +06.0, so the file comes out as it went in. The exact
  // offset rests on the zone name in the last line.
  EXPECT_EQ(zx_test::FileBytes(location::kUserCityFileName),
            zx_test::CrLfLines({"Pokhara", "28", "13", "NE", "83", "59", "8", "+06.0",
                                "Asia/Kathmandu"}));
  EXPECT_EQ(state_.Home.TimeZoneName, "Asia/Kathmandu");
}

TEST_F(PlaceCommandsTest, AZoneTheDatabaseLacksKeepsTheOldClockAndIsToldOnce) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Hereville", "5", "3", "NW", "2", "0", "4", "-01.0",
                                            "Mars/Olympus"}));
  const std::string before = zx_test::FileBytes(location::kUserCityFileName);
  Start(false, [](AppState& s) {
    s.Settings.HomeContinent = 10;
    s.Settings.HomeCityIndex = -1;
    s.Settings.UserCityDefined = true;
  });
  Repaint();
  EXPECT_EQ(state_.Home.TimeZoneName, "Mars/Olympus");
  // With no usable zone name the offset comes from the eighth line of the file, -01.0.
  EXPECT_EQ(real48::ToLongDouble(state_.Home.Zone), -1.0L);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Zodiax: The time zone \"Mars/Olympus\" of your city is not in this computer's "
            "time-zone database, so Zodiax keeps the city's zone -01.0 and its country's "
            "summer-time rule.\n\nA newer tzdata package may have it; for a city of your own, "
            "you can choose another zone in Position on Earth.");
  // Opened and left, the city is applied again: nothing more is said, and
  // the file is as it was.
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    EXPECT_EQ(Text(d, kZoneName), "Mars/Olympus");
    Click(d, platform::IDOK);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  Repaint();
  // Applying the city a second time and painting again add no box: the count is still the one from
  // the start.
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(zx_test::FileBytes(location::kUserCityFileName), before);
}

TEST_F(PlaceCommandsTest, ADamagedStoredCityIsCheckedBeforeItIsShown) {
  zx_test::PutFileBytes(location::kUserCityFileName,
                        zx_test::CrLfLines({"Hereville", "95", "3", "NW", "2", "0", "4", "-01.0"}));
  // Home is left at continent 2, so the start does not need the damaged city; it is read when
  // kOther is clicked.
  Start(false, [](AppState& s) {
    s.Settings.HomeContinent = 2;
    s.Settings.UserCityDefined = true;
  });
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kOther);
    // The entry state, with the fields as read, so that the user can mend them.
    EXPECT_TRUE(Enabled(d, 5001));
    EXPECT_TRUE(Enabled(d, kUse));
    EXPECT_FALSE(Enabled(d, platform::IDOK));
    EXPECT_EQ(Text(d, 5001), "95");
    EXPECT_EQ(state_.Home.LatitudeText, "[51\xB0" "30'N]");  // nothing applied
    Click(d, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPositionOnEarth);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Input error: The city stored in ZX_ALMAN.ZON cannot be used as it is:\n"
            "Latitude degrees must be between 0 and 90\n\nPlease correct it and click Use.");
  // Opening on that city says the same once the dialog is up.
  state_.Settings.HomeContinent = 10;
  state_.Settings.HomeCityIndex = -1;
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    // The message comes once the dialog is up, so the checks wait 50 ms for it to have been given.
    // `d` may be held by reference because the dialog stays open until this same timer clicks
    // Cancel.
    QTimer::singleShot(50, [&d] {
      EXPECT_TRUE(Enabled(d, kUse));
      EXPECT_FALSE(Enabled(d, platform::IDOK));
      Click(d, platform::IDCANCEL);
    });
  });
  // Emptied so that the count of one below belongs to the second opening alone.
  boxes.clear();
  window_->RunCommand(kCmdPositionOnEarth);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(PlaceCommandsTest, AHomeLocationFileThatCannotBeWrittenKeepsWhatItHeld) {
  const std::string old =
      zx_test::CrLfLines({"Oldtown", "10", "0", "NE", "20", "0", "6", "+01.0"});
  zx_test::PutFileBytes(location::kUserCityFileName, old);
  Start(false);
  const std::string settingsBefore = zx_test::FileBytes(settings::kSettingsFileName);
  WhenDialog("EARTH_POSITION", [&](platform::Dialog& d) {
    Click(d, kOther);
    // The long name makes the new file too big for the limit: 33 characters and CR LF make 35
    // bytes, the two latitude lines bring it to 43, and 40 are allowed.
    TypeCity(d, "Newtown, Far Away From Everywhere", "41", "17", "174", "47", "+12.0");
    WhenDialog("USER_COUNTRY", [&](platform::Dialog& c) { Click(c, platform::IDOK); });
    Click(d, kUse);
  });
  {
    // Lives in its own block so that the limit is lifted before the files are read back and the
    // window is torn down.
    zx_test::FileSizeLimit limit(40);
    window_->RunCommand(kCmdPositionOnEarth);
  }
  ASSERT_EQ(boxes.size(), 1u);
  // rfind() with position 0 tests whether the text starts this way. The reason in the brackets is
  // checked separately, by a part of it.
  EXPECT_EQ(boxes[0].rfind("Zodiax: The home-location file ZX_ALMAN.ZON could not be written (", 0),
            0u)
      << boxes[0];
  EXPECT_NE(boxes[0].find("cannot write"), std::string::npos) << boxes[0];
  EXPECT_EQ(zx_test::FileBytes(location::kUserCityFileName), old);
  // The failed city file stops the whole change: the settings are not written, and home in memory
  // goes back to London, 2 and 135.
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), settingsBefore);
  EXPECT_EQ(state_.Settings.HomeContinent, 2);
  EXPECT_EQ(state_.Settings.HomeCityIndex, 135);
  EXPECT_FALSE(state_.Settings.UserCityDefined);
  EXPECT_EQ(state_.Home.LatitudeText, "[51\xB0" "30'N]");
}

TEST_F(PlaceCommandsTest, PreferencesTakeEffectAtOnceAndCancelChangesNothing) {
  Start(false);
  EXPECT_EQ(Bands().Top.substr(0, 25), "Sun, 3 Mar, 1996, 2:30 pm");
  const std::string before = zx_test::FileBytes(settings::kSettingsFileName);
  WhenDialog("PREFERENCES_2", [&](platform::Dialog& d) {
    for (int id = 700; id <= 734; ++id) Click(d, id);  // every button once
    Click(d, platform::IDCANCEL);
  });
  window_->RunCommand(kCmdPreferences);
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);

  WhenDialog("PREFERENCES_2", [&](platform::Dialog& d) {
    // The cancelled round clicked these buttons too, so their old state here shows that Cancel
    // also left the settings in memory alone.
    EXPECT_TRUE(Checked(d, 700));
    EXPECT_TRUE(Checked(d, 705));
    EXPECT_FALSE(Checked(d, 706));
    Click(d, 701);  // 24-hour clock
    Click(d, 706);  // always on top
    // Ids belong to their dialog: 727 is Europe as a country here but the Asia button in Position
    // on Earth. It is saved as 727 less 721, which is 6.
    Click(d, 727);  // Europe
    Click(d, platform::IDOK);
  });
  const int changesBefore = placeChanges;
  window_->RunCommand(kCmdPreferences);
  EXPECT_TRUE(state_.Settings.Use24HourClock);
  EXPECT_TRUE(state_.Settings.AlwaysOnTop);
  EXPECT_EQ(state_.Settings.Country, 6);
  EXPECT_TRUE(platform::IsTopmost(window_.get()));
  EXPECT_GT(placeChanges, changesBefore);
  const std::vector<std::string> lines = SettingsLines();
  EXPECT_EQ(lines[5], "1");
  EXPECT_EQ(lines[10], "1");
  EXPECT_EQ(lines[19], "6");
  Repaint();
  EXPECT_EQ(Bands().Top.substr(0, 23), "Sun, 3 Mar, 1996, 14:30");
  // F11 turns always on top back off; the check mark follows both.
  EXPECT_EQ(platform::GetMenuState(window_->SystemMenu(), kItemAlwaysOnTop, platform::MF_BYCOMMAND) &
                platform::MF_CHECKED,
            platform::MF_CHECKED);
  // Sent as the system-menu command, so the window and the check mark are both changed without the
  // Preferences dialog.
  platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND, kItemAlwaysOnTop);
  EXPECT_FALSE(platform::IsTopmost(window_.get()));
  EXPECT_EQ(platform::GetMenuState(window_->SystemMenu(), kItemAlwaysOnTop, platform::MF_BYCOMMAND) &
                platform::MF_CHECKED,
            0);

  // With every kind of event switched off the event band is empty; without
  // the moon in the icon the program's own icon comes back.
  EXPECT_NE(window_->ClassAttr().icon, platform::LoadIcon("icon_1"));
  WhenDialog("PREFERENCES_2", [&](platform::Dialog& d) {
    // These boxes are on at this point, so one click each turns them off. The same holds for 705,
    // the moon in the icon.
    for (int id = 707; id <= 710; ++id) Click(d, id);
    Click(d, 705);
    Click(d, platform::IDOK);
  });
  window_->RunCommand(kCmdPreferences);
  Repaint();
  EXPECT_EQ(Bands().Event, "");
  EXPECT_FALSE(state_.Settings.IconShowsMoon);
  EXPECT_EQ(window_->ClassAttr().icon, platform::LoadIcon("icon_1"));
}

// The texts of a dialog's labels in the order they were made: each name of
// the World Time Zones table is followed by its zone, if it shows one.
std::vector<std::string> LabelTexts(platform::Dialog& d) {
  std::vector<std::string> texts;
  for (const QLabel* label : d.Widget()->findChildren<QLabel*>()) {
    texts.push_back(label->text().toStdString());
  }
  return texts;
}

// The text after `name`, or "(none)".
std::string After(const std::vector<std::string>& texts, const std::string& name) {
  const auto at = std::find(texts.begin(), texts.end(), name);
  // A missing name and a name that is the last label both give "(none)", so the test fails with a
  // readable text and does not read past the end.
  return at == texts.end() || at + 1 == texts.end() ? "(none)" : *(at + 1);
}

// World Time Zones shows the offsets in force at the program's clock, read
// on the home place's clock (London): summer time in July, Sydney's in
// January, Phoenix apart from Colorado only while Colorado keeps summer time.
TEST_F(PlaceCommandsTest, WorldTimeZonesShowTheOffsetsInForceAtTheClock) {
  Start(false);
  const struct {
    int month, hour;
    const char* unitedKingdom;
    const char* sydney;
    const char* colorado;
    const char* phoenix;  // the text after the name: its zone, or the next name
  } cases[] = {{1, 12, "+00.0", "+11.0", "-07.0", "Santa Fe"},
               {7, 13, "+01.0", "+10.0", "-06.0", "-07.0"}};
  for (const auto& c : cases) {
    clock_->Set(2026, c.month, 15, c.hour, 0);
    std::vector<std::string> labels;
    WhenDialog("WORLD_ZONES", [&](platform::Dialog& d) {
      labels = LabelTexts(d);
      Click(d, platform::IDOK);
    });
    window_->RunCommand(kCmdWorldZones);
    EXPECT_EQ(After(labels, "United Kingdom"), c.unitedKingdom) << c.month;
    EXPECT_EQ(After(labels, "Sydney"), c.sydney) << c.month;
    EXPECT_EQ(After(labels, "Colorado"), c.colorado) << c.month;
    EXPECT_EQ(After(labels, "Phoenix"), c.phoenix) << c.month;
    // Turkey keeps one offset all year, so a single value serves both cases. The month streamed
    // after each check names the case that failed.
    EXPECT_EQ(After(labels, "Turkey"), "+03.0") << c.month;
    EXPECT_NE(std::find(labels.begin(), labels.end(),
                        "All time zones are shown in hours relative to Greenwich Mean Time (GMT)."),
              labels.end());
  }
}

TEST_F(PlaceCommandsTest, TheFunctionKeysOpenTheirDialogs) {
  Start(false);
  std::vector<std::string> opened;
  const struct {
    int item;
    const char* name;
  } keys[] = {{kItemWorldZones, "WORLD_ZONES"},
              {kItemPreferences, "PREFERENCES_2"},
              {kItemPositionOnEarth, "EARTH_POSITION"}};
  for (const auto& key : keys) {
    WhenDialog(key.name, [&](platform::Dialog& d) {
      opened.push_back(d.Template().caption);
      // Cancel is preferred so that nothing is saved, and OK closes a dialog that has no Cancel
      // button.
      Click(d, d.Item(platform::IDCANCEL) != nullptr ? platform::IDCANCEL : platform::IDOK);
    });
    // Goes through the system-menu item and not RunCommand(), so the link from item to command is
    // tested as well as the dialog.
    platform::SendMessage(window_.get(), platform::WM_SYSCOMMAND,
                          static_cast<platform::WPARAM>(key.item));
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"World Time Zones", "Preferences",
                                              "Your Position on Earth"}));
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdWorldZones), 1007);
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdPreferences), 1008);
  EXPECT_EQ(ProgramCommandTable().HelpTopicOf(kCmdPositionOnEarth), 1009);
}

}  // namespace
}  // namespace mainwindow
