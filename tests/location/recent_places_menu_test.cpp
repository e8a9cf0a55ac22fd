/*
 * Checks the recent places menu and switching home through the list. LoadHomeLocation fills home
 * from the settings; BuildRecentPlacesMenu then gives each filled entry a command id and a text
 * with the place's clock time and a mark. SwitchToRecentPlace moves home to a list entry and saves
 * the settings. A user city in the list is read from its own file, so that file has to be present
 * and readable before the menu is built.
 */
#include "location/recent_places_menu.h"

#include <gtest/gtest.h>

#include "fixture_cities.h"
#include "location/home_city.h"
#include "location/recent_place_switch.h"
#include "location/user_city_file.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "platform/text_file.h"

namespace location {
namespace {

using settings::RecentPlace;

// The place's time is the home clock, less an hour if home is in saving time, plus the zone
// difference, plus an hour if the place is. Tokyo from summer London: 14:05 - 1:00 + 9:00 = 22:05.
// The day shift comes from the final sum: 8:30 - 9:00 + 1:00 = 0:30 stays on the same day, and
// 23:30 + 25:00 = 48:30 is two days on.
TEST(PlaceClockTimeTest, ZoneDifferenceSavingTimeAndDayShift) {
  const struct {
    const char* name;
    int hour, minute;
    long double placeZone, homeZone;
    bool homeInSaving, placeInSaving;
    PlaceTime expected;
  } cases[] = {
      {"5.5 hours east at 20:40", 20, 40, 5.5L, 0, false, false, {2, 10, +1}},
      {"Tokyo from summer London", 14, 5, 9, 0, true, false, {22, 5, 0}},
      {"half an hour back past the hour", 10, 10, -3.5L, 0, false, false, {6, 40, 0}},
      {"a day behind", 3, 30, 0, 9, false, false, {18, 30, -1}},
      {"saving brings it back to the same day", 8, 30, 0, 9, false, true, {0, 30, 0}},
      {"saving pushes it into yesterday", 0, 15, 0, 0, true, false, {23, 15, -1}},
      {"saving pushes it into tomorrow", 23, 15, 0, 0, false, true, {0, 15, +1}},
      {"more than a day apart", 23, 30, 13, -12, false, false, {0, 30, +2}},
  };
  for (const auto& c : cases) {
    const PlaceTime t =
        PlaceClockTime(c.hour, c.minute, c.placeZone, c.homeZone, c.homeInSaving, c.placeInSaving);
    EXPECT_EQ(t.hour, c.expected.hour) << c.name;
    EXPECT_EQ(t.minute, c.expected.minute) << c.name;
    EXPECT_EQ(t.dayShift, c.expected.dayShift) << c.name;
  }
}

// One mark follows the name: a blank for the same day, the day shift in brackets, or a star for
// home.
TEST(RecentPlaceItemTextTest, ClockNameAndMark) {
  EXPECT_EQ(RecentPlaceItemText({22, 5, 0}, "Tokyo, Japan", false), "(22:05)  Tokyo, Japan ");
  EXPECT_EQ(RecentPlaceItemText({2, 10, 1}, "Delhi", false), "(02:10)  Delhi [+1]");
  EXPECT_EQ(RecentPlaceItemText({0, 0, -1}, "Lima", false), "(00:00)  Lima [-1]");
  EXPECT_EQ(RecentPlaceItemText({9, 3, 0}, "London", true), "(09:03)  London*");
}

// The second argument is a limit in degrees south: Brisbane at 27 is below 29 but not below 23,
// Cairns at 16 is below both and Canberra at 35 below neither. Perth and Darwin give the same
// answer with either limit. The last two cases fail on the hemisphere and on the country.
TEST(KeepsNoDaylightSavingTest, AustralianRegionsWithTheirThresholds) {
  const zx_test::FixtureCities cities;
  const struct {
    const char* name;
    CityRecord record;
    bool home, place;  // with 23 and with 29 degrees for Queensland
  } cases[] = {
      {"Perth", CityRecordAt(cities, 4, 7), true, true},
      {"Darwin", CityRecordAt(cities, 4, 6), true, true},
      {"Brisbane, 27 degrees south", CityRecordAt(cities, 4, 8), false, true},
      {"Canberra", CityRecordAt(cities, 4, 5), false, false},
      {"Cairns, 16 degrees south", {"Cairns", "16", "55", "SE", "145", "46", "9", "+10.0"}, true,
       true},
      {"9.5 but north", {"X", "12", "0", "NE", "130", "0", "9", "+09.5"}, false, false},
      {"8.0 outside Australia", {"X", "31", "0", "SE", "115", "0", "8", "+08.0"}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeepsNoDaylightSaving(c.record, 23), c.home) << c.name;
    EXPECT_EQ(KeepsNoDaylightSaving(c.record, 29), c.place) << c.name;
  }
}

class RecentPlacesMenuTest : public zx_test::InScratchDirectory {
 protected:
  // One engine is loaded for the whole suite, while settings, home and cities are new for each
  // test.
  static void SetUpTestSuite() {
    engine_ = new platform::EngineLibrary;
    ASSERT_TRUE(engine_->Load()) << engine_->LoadError();
  }
  static void TearDownTestSuite() {
    delete engine_;
    engine_ = nullptr;
  }

  // Home at (continent, index), then the menu for the list `places` at the
  // clock reading `now`.
  RecentPlacesMenu Menu(int continent, int index, std::vector<RecentPlace> places,
                        const calendar::ClockReading& now) {
    // Sets just the position and the list, so a test can put DisableDst or UserCityDefined into s
    // beforehand. The places overwrite the list from the front: more than five would run past its
    // end, and a shorter list keeps what an earlier call left behind it.
    s.HomeContinent = continent;
    s.HomeCityIndex = index;
    std::copy(places.begin(), places.end(), s.RecentPlaces.begin());
    EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
    return BuildRecentPlacesMenu(cities, s, home, now, *engine_);
  }

  static platform::EngineLibrary* engine_;
  zx_test::FixtureCities cities;
  settings::Settings s;
  HomeLocation home;
};
platform::EngineLibrary* RecentPlacesMenuTest::engine_ = nullptr;

std::vector<std::string> Texts(const RecentPlacesMenu& menu) {
  std::vector<std::string> texts;
  for (const auto& item : menu.items) texts.push_back(item.text);
  return texts;
}

constexpr calendar::ClockReading kSummer{{15, 7, 1996}, 14, 5};
constexpr calendar::ClockReading kWinter{{15, 1, 1996}, 20, 40};

TEST_F(RecentPlacesMenuTest, TokyoFromLondonOnASummerAfternoon) {
  const RecentPlacesMenu menu = Menu(2, 135, {{2, 135}, {6, 38}}, kSummer);
  ASSERT_EQ(menu.items.size(), 2u);  // never-filled entries give no item
  EXPECT_EQ(menu.items[0].commandId, 2000);
  EXPECT_EQ(menu.items[0].text, "(14:05)  London, England*");
  EXPECT_EQ(menu.items[1].commandId, 2001);
  EXPECT_EQ(menu.items[1].text, "(22:05)  Tokyo, Japan ");
}

// The id is 2000 plus the index in the list, not in the menu: two empty entries give no item, yet
// Tokyo at index 2 still gets 2002. The id therefore identifies the list entry.
TEST_F(RecentPlacesMenuTest, CommandIdsFollowListPositions) {
  const RecentPlacesMenu menu = Menu(2, 135, {{}, {}, {6, 38}}, kSummer);
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0].commandId, 2002);
}

// With saving time off at home, 14:05 counts as London's standard time, and Tokyo is 9 hours on at
// 23:05 instead of 22:05.
TEST_F(RecentPlacesMenuTest, HomeDisableDstCountsAsNoSaving) {
  s.DisableDst = true;
  EXPECT_EQ(Texts(Menu(2, 135, {{6, 38}}, kSummer)),
            std::vector<std::string>{"(23:05)  Tokyo, Japan "});
}

// Delhi is 20:40 + 5:30 = 26:10, so 02:10 on the next day. From Tokyo, 3:30 - 9:00 falls back to
// 18:30 the day before. In July London's saving hour lifts 23:30 to 00:30, and the mark goes away.
TEST_F(RecentPlacesMenuTest, DayMarks) {
  EXPECT_EQ(Texts(Menu(2, 135, {{6, 39}}, kWinter)),
            std::vector<std::string>{"(02:10)  Delhi, India [+1]"});
  EXPECT_EQ(Texts(Menu(6, 38, {{2, 135}}, {{15, 1, 1996}, 3, 30})),
            std::vector<std::string>{"(18:30)  London, England [-1]"});
  EXPECT_EQ(Texts(Menu(6, 38, {{2, 135}}, {{15, 7, 1996}, 8, 30})),
            std::vector<std::string>{"(00:30)  London, England "});
}

TEST_F(RecentPlacesMenuTest, QueenslandThresholdDiffersForHomeAndPlaces) {
  // Noon in Brisbane is 02:00 UTC, so 10:00 in Perth and 13:00 in Canberra with its summer hour.
  // Noon in Canberra is 01:00 UTC, so 11:00 in Brisbane and 10:30 in Darwin.
  const calendar::ClockReading noon{{15, 1, 1996}, 12, 0};  // Australian summer
  // Between places of the tz database each clock keeps its own law: home
  // Brisbane keeps no summer time (the old threshold gave it some), Perth
  // none, Canberra its own.
  EXPECT_EQ(Texts(Menu(4, 8, {{4, 7}, {4, 5}}, noon)),
            (std::vector<std::string>{"(10:00)  Perth, Australia ",
                                      "(13:00)  Canberra, Australia "}));
  // As a place, Brisbane keeps none (27 is below 29); nor does Darwin.
  EXPECT_EQ(Texts(Menu(4, 5, {{4, 8}, {4, 6}}, noon)),
            (std::vector<std::string>{"(11:00)  Brisbane, Australia ",
                                      "(10:30)  Darwin, Australia "}));
}

TEST_F(RecentPlacesMenuTest, UserCityComesFromItsFile) {
  // No zone name is stored with the city, so its January summer hour comes from the country: 10:00
  // + 12:00 + 1:00 = 23:00.
  ASSERT_TRUE(WriteUserCity({"Hereville, Nowhere", "41", "0", "SE", "174", "0", "10", "+12.0"}));
  s.UserCityDefined = true;
  EXPECT_EQ(
      Texts(Menu(2, 135, {{10, -1}, {2, 135}}, {{15, 1, 1996}, 10, 0})),
      (std::vector<std::string>{"(23:00)  Hereville, Nowhere ", "(10:00)  London, England*"}));
}

TEST_F(RecentPlacesMenuTest, MissingOrDamagedUserCityFileGivesNoMenu) {
  s.UserCityDefined = true;
  // One unreadable user city stops the whole menu: London is in the list too, but no item comes
  // back, just the reason in userCityFileFailure.
  const RecentPlacesMenu missing = Menu(2, 135, {{10, -1}, {2, 135}}, kSummer);
  EXPECT_EQ(missing.userCityFileFailure, kUserCityFileMissing.text);
  EXPECT_TRUE(missing.items.empty());
  // A zone of 1e11 hours once overflowed the place's clock time.
  zx_test::PutFileBytes(kUserCityFileName, zx_test::CrLfLines({"Bigzone", "51", "30", "NW", "0",
                                                               "10", "0", "+99999999999.0"}));
  const RecentPlacesMenu damaged = Menu(2, 135, {{10, -1}, {2, 135}}, kSummer);
  EXPECT_NE(damaged.userCityFileFailure.find("ZX_ALMAN.ZON is damaged (line 8"), std::string::npos)
      << damaged.userCityFileFailure;
  EXPECT_TRUE(damaged.items.empty());
}

class RecentPlaceSwitchTest : public zx_test::InScratchDirectory {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, so that has to be called by hand, ahead of the steps
    // that follow.
    InScratchDirectory::SetUp();
    s.RecentPlaces = {{{2, 135}, {6, 38}, {10, -1}, {}, {}}};
    s.UserCityDefined = true;
    ASSERT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  }
  zx_test::FixtureCities cities;
  settings::Settings s;
  HomeLocation home;
};

TEST_F(RecentPlaceSwitchTest, SwitchesAndSaves) {
  const auto list = s.RecentPlaces;
  // Positions count from 1, so 2 is Tokyo at index 1. A switch leaves the order of the list alone,
  // unlike UpdateRecentPlaces, which moves the place to the front.
  ASSERT_TRUE(SwitchToRecentPlace(2, cities, s, home));
  EXPECT_EQ(s.HomeContinent, 6);
  EXPECT_EQ(s.HomeCityIndex, 38);
  EXPECT_EQ(s.Country, 8);
  EXPECT_EQ(s.HomeZoneText, "+09.0");
  EXPECT_EQ(home.LatitudeText, "[35\xb0" "41'N]");
  EXPECT_EQ(home.LongitudeText, "[139\xb0" "41'E]");
  EXPECT_EQ(s.RecentPlaces, list);
  EXPECT_TRUE(s.UserCityDefined);
  EXPECT_EQ(settings::ReadSettingsFile().settings, s);
}

TEST_F(RecentPlaceSwitchTest, SwitchesToTheUserCity) {
  ASSERT_TRUE(WriteUserCity({"Hereville, Nowhere", "41", "0", "SE", "174", "0", "10", "+12.0"}));
  ASSERT_TRUE(SwitchToRecentPlace(3, cities, s, home));
  EXPECT_EQ(s.HomeContinent, 10);
  EXPECT_EQ(s.HomeCityIndex, -1);
  EXPECT_EQ(s.Country, 10);
  EXPECT_EQ(s.HomeZoneText, "+12.0");
  const auto lines = platform::ReadTextLines(settings::kSettingsFileName, 27);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"+", "1", "2", ".", "0"}));
  EXPECT_EQ(lines[25], "10");
  EXPECT_EQ(lines[26], "-1");
  EXPECT_EQ(home.TimeZoneName, "");
  // With a zone chosen for it, the city's clock follows that zone.
  ASSERT_TRUE(WriteUserCity({"Hereville, Nowhere", "41", "0", "SE", "174", "0", "10", "+12.0"},
                            "Pacific/Auckland"));
  // Home goes to London in between, so the next switch has to read the rewritten file and pick up
  // its zone.
  ASSERT_TRUE(SwitchToRecentPlace(1, cities, s, home));
  EXPECT_EQ(home.TimeZoneName, "Europe/London");
  ASSERT_TRUE(SwitchToRecentPlace(3, cities, s, home));
  EXPECT_EQ(home.TimeZoneName, "Pacific/Auckland");
}

TEST_F(RecentPlaceSwitchTest, FailedWriteKeepsTheOldFileAndTheSwitch) {
  ASSERT_TRUE(settings::WriteSettingsFile(s, s.HomeZoneText));
  const std::string before = zx_test::FileBytes(settings::kSettingsFileName);
  {
    zx_test::FileSizeLimit limit(30);
    // The result is false because of the write, yet the new home stays in s; a caller cannot take
    // false to mean that nothing changed.
    EXPECT_FALSE(SwitchToRecentPlace(2, cities, s, home));
  }
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);
  EXPECT_EQ(s.HomeCityIndex, 38);
  EXPECT_EQ(s.HomeZoneText, "+09.0");
}

TEST_F(RecentPlaceSwitchTest, EntryOutsideTheListChangesNothing) {
  const settings::Settings before = s;
  // The five entries are numbered 1 to 5. Outside that range the call returns before it touches
  // the settings or writes a file.
  EXPECT_FALSE(SwitchToRecentPlace(0, cities, s, home));
  EXPECT_FALSE(SwitchToRecentPlace(6, cities, s, home));
  EXPECT_EQ(s, before);
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace location
