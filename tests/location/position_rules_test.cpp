/*
 * Checks the rules around choosing a home position: what a typed or stored user city must satisfy,
 * how it is accepted and written, when a new place changes the daylight saving setting, how the
 * recent places list is kept, and what confirming or cancelling leaves behind. Settings and
 * HomeLocation carry the state between the steps. A record is applied to them first; then
 * ConfirmPositionChoice saves the settings, or RestorePositionSnapshot puts back a snapshot taken
 * before the choice.
 */
#include <gtest/gtest.h>

#include "engine/real48.h"
#include "fixture_cities.h"
#include "location/apply_city_record.h"
#include "location/australian_dst_rule.h"
#include "location/city_time_zone.h"
#include "location/position_choice.h"
#include "location/recent_places.h"
#include "location/user_city_check.h"
#include "location/user_city_entry.h"
#include "location/user_city_file.h"
#include "location/user_city_validation.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "platform/text_file.h"

namespace location {
namespace {

// The order is name, latitude degrees and minutes, longitude degrees and minutes, zone.
// Hemispheres and country are not among the typed texts; TypedCityRecord gets them separately.
const TypedCity kValid{"Hereville", "51", "30", "0", "10", "+00.0"};

// The checks follow the order of the fields: with empty latitude degrees and the zone x, the
// message is about the latitude. The limit for minutes depends on the degrees, so 90 degrees 59
// minutes fails at the minutes although 59 is in range by itself.
TEST(UserCityValidationTest, FirstFailingCheckWins) {
  const struct {
    const char* name;
    TypedCity city;
    const char* message;  // nullptr: accepted
    // Id of the field at fault: 103 for the name, 5001 to 5004 for the degrees and minutes of
    // latitude and longitude, 5005 for the zone.
    int focus;
  } cases[] = {
      {"valid", kValid, nullptr, 0},
      {"the poles and the date line", {"H", "90", "0", "180", "0", "-12.0"}, nullptr, 0},
      {"blanks around a number", {"H", " 51 ", "30", "0", "10", "+00.0"}, nullptr, 0},
      {"latitude degrees that are no number", {"H", "abc", "0", "0", "0", "+00.0"},
       "Latitude degrees must be between 0 and 90", 5001},
      {"longitude minutes half a number", {"H", "0", "0", "0", "5x", "+00.0"},
       "Longitude minutes must be between 0 and 59", 5004},
      {"past the pole", {"H", "90", "59", "0", "0", "+00.0"},
       "Latitude minutes must be 0 at 90 degrees", 5002},
      {"longitude degrees 181", {"H", "0", "0", "181", "0", "+00.0"},
       "Longitude degrees must be between 0 and 180", 5003},
      {"past the date line", {"H", "0", "0", "180", "1", "+00.0"},
       "Longitude minutes must be 0 at 180 degrees", 5004},
      {"everything wrong", {"", "", "", "", "", ""}, "You must give your city a name", 103},
      {"latitude degrees empty", {"H", "", "0", "0", "0", "x"},
       "Latitude degrees must be between 0 and 90", 5001},
      {"latitude degrees 91", {"H", "91", "0", "0", "0", "+00.0"},
       "Latitude degrees must be between 0 and 90", 5001},
      {"latitude degrees -1", {"H", "-1", "0", "0", "0", "+00.0"},
       "Latitude degrees must be between 0 and 90", 5001},
      {"latitude minutes 60", {"H", "0", "60", "0", "0", "+00.0"},
       "Latitude minutes must be between 0 and 59", 5002},
      {"longitude degrees 359", {"H", "0", "0", "359", "0", "+00.0"},
       "Longitude degrees must be between 0 and 180", 5003},
      {"longitude minutes empty", {"H", "0", "0", "0", "", "+00.0"},
       "Longitude minutes must be between 0 and 59", 5004},
      {"zone", {"H", "0", "0", "0", "0", "+14.0"}, "Invalid zone entered!", 5005},
  };
  for (const auto& c : cases) {
    const std::optional<InputError> error = ValidateUserCity(c.city);
    if (c.message == nullptr) {
      // The message is streamed when the expectation fails, so the empty optional is not read for
      // an accepted city.
      EXPECT_FALSE(error.has_value()) << c.name << ": " << error->message;
    } else {
      ASSERT_TRUE(error.has_value()) << c.name;
      EXPECT_EQ(error->message, c.message) << c.name;
      EXPECT_EQ(error->focusId, c.focus) << c.name;
    }
  }
  EXPECT_EQ(kInputErrorCaption, "Input error");
}

TEST(UserCityValidationTest, ZoneTexts) {
  const struct {
    const char* zone;
    bool valid;
  } cases[] = {
      {"+13.0", true},  {"+13.5", false}, {"+14.0", false}, {"-12.0", true},  {"-12.5", false},
      {"-13.0", false}, {"+5.5", false},  {"+05.3", false}, {"+12.5", true},  {"-11.5", true},
      {"+00.0", true},  {"-00.0", true},  {"+09.5", true},  {"+05.50", true}, {" 05.0", false},
      {"05.0+", false}, {"+0a.0", false}, {"+05,0", false}, {"+1 .0", false}, {"", false},
      {"+20.0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidZoneText(c.zone), c.valid) << c.zone;
}

TEST(UserCityCheckTest, AStoredCityPassesTheTypedChecksAndMore) {
  // A city stored before the typed checks held to the Earth's ranges and to
  // numbers still reads.
  const CityRecord good{"Hereville", "90", "59", "NW", "359", "59", "10", "+13.0"};
  // The typed checks would refuse this record twice: 90 degrees leave no room for 59 minutes, and
  // typed longitudes stop at 180. A stored one may go up to 359 degrees.
  EXPECT_FALSE(CheckUserCityRecord(good).has_value());
  CityRecord word = good;
  word[kLatitudeDegrees] = "abc";
  // A word passes in a stored record, while an empty field, as in the longitude minutes case
  // below, is refused.
  EXPECT_FALSE(CheckUserCityRecord(word).has_value());
  const struct {
    const char* name;
    std::size_t field;
    const char* value;
    const char* message;
  } cases[] = {
      {"no name", kCityName, "", "You must give your city a name"},
      {"latitude", kLatitudeDegrees, "91", "Latitude degrees must be between 0 and 90"},
      {"longitude", kLongitudeDegrees, "360", "Longitude degrees must be between 0 and 359"},
      {"longitude minutes", kLongitudeMinutes, "", "Longitude minutes must be between 0 and 59"},
      {"zone", kCityZone, "+14.0", "Invalid zone entered!"},
      {"hemispheres", kHemispheres, "NX", "The hemispheres must be N or S and W or E"},
      {"one hemisphere", kHemispheres, "S", "The hemispheres must be N or S and W or E"},
      {"country 11", kCityCountry, "11", "The events country must be a number from 0 to 10"},
      {"country text", kCityCountry, "nz", "The events country must be a number from 0 to 10"},
  };
  for (const auto& c : cases) {
    CityRecord record = good;
    record[c.field] = c.value;
    const std::optional<InputError> problem = CheckUserCityRecord(record);
    ASSERT_TRUE(problem.has_value()) << c.name;
    EXPECT_EQ(problem->message, c.message) << c.name;
  }
  // The zone stored with it: of a zone name's form, known here or not.
  EXPECT_FALSE(CheckUserCityRecord(good, "Mars/Olympus").has_value());
  const std::optional<InputError> zone = CheckUserCityRecord(good, "Mars Olympus");
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(zone->focusId, kZoneNameBox);
}

class UserCityEntryTest : public zx_test::InScratchDirectory {};

TEST_F(UserCityEntryTest, AcceptedCityBecomesHomeAndIsStoredAsTyped) {
  const TypedCity typed{"Hereville, Nowhere", "5", "3", "174", "0", "+12.0"};
  settings::Settings s;
  HomeLocation home;
  s.Country = 3;
  // Both flags false give the hemispheres SE; both true give NW, as the TypedCityRecord call
  // further down shows.
  AcceptUserCity(typed, false, false, {}, s, home);
  // Continent 10 lies past the nine database groups and -1 is no index in any of them; the pair
  // marks the user city.
  EXPECT_EQ(s.HomeContinent, 10);
  EXPECT_EQ(s.HomeCityIndex, -1);
  EXPECT_TRUE(s.UserCityDefined);
  EXPECT_EQ(s.Country, 3);  // until the country dialog has spoken
  EXPECT_EQ(home.LatitudeText, "[05\xb0" "03'S]");
  EXPECT_EQ(home.LongitudeText, "[174\xb0" "00'E]");
  EXPECT_EQ(real48::ToLongDouble(home.Zone), 12.0L);
  EXPECT_EQ(home.PickedZoneText, "+12.0");
  s.Country = 10;  // New Zealand chosen in the country dialog
  // The record takes the country at the moment it is built, so this has to follow the country's
  // choice; built earlier, it would store 3.
  ASSERT_TRUE(WriteUserCity(TypedCityRecord(typed, false, false, s.Country)));
  // One field per line in record order, with the numbers unpadded: 5 stays 5 here, while the
  // display text above shows 05.
  EXPECT_EQ(zx_test::FileBytes(kUserCityFileName),
            "Hereville, Nowhere\r\n5\r\n3\r\nSE\r\n174\r\n0\r\n10\r\n+12.0\r\n");
  EXPECT_EQ(TypedCityRecord(typed, true, true, 0)[kHemispheres], "NW");
  // Degrees typed with blanks around are accepted and read back as the
  // number, so the next start reads the file as the city that was
  // accepted; a word is refused before anything is stored.
  const TypedCity blanks{"Hereville", " 5 ", "3", "174", "0", "+12.0"};
  ASSERT_FALSE(ValidateUserCity(blanks).has_value());
  ASSERT_TRUE(WriteUserCity(TypedCityRecord(blanks, false, false, 10)));
  const UserCityFile back = ReadUserCityFile();
  EXPECT_EQ(back.state, UserCityFileState::kUsable) << back.problem;
  EXPECT_EQ(RecordInteger(back.record[kLatitudeDegrees]), 5);
  EXPECT_TRUE(ValidateUserCity({"Hereville", "abc", "3", "174", "0", "+12.0"}).has_value());
}

// The setting moves in two directions when the place has changed: it is set for an Australian
// place without a tz zone that keeps no summer time, and cleared for a place that keeps it.
// Otherwise it stays, which is why the cases start from both values.
TEST(DaylightSavingOfNewPlaceTest, SetForAustraliaWithoutAZoneClearedWhereSummerTimeIsKept) {
  const zx_test::FixtureCities cities;
  constexpr int kYear = 2026;
  const struct {
    const char* name;
    CityRecord record;
    const char* zone;  // "" for a place without a tz zone
    bool disabledBefore;
    bool placeChanged;
    bool disabledAfter;
  } cases[] = {
      // Without a zone the country's rule gives summer time; these keep none.
      {"Perth, no zone", CityRecordAt(cities, 4, 7), "", false, true, true},
      {"Darwin, no zone", CityRecordAt(cities, 4, 6), "", false, true, true},
      {"Brisbane, no zone", CityRecordAt(cities, 4, 8), "", false, true, true},
      // With its zone Perth keeps no summer time by its own law: the
      // setting is left as the user made it.
      {"Perth, its zone", CityRecordAt(cities, 4, 7), "Australia/Perth", false, true, false},
      {"Perth, its zone, set", CityRecordAt(cities, 4, 7), "Australia/Perth", true, true, true},
      // A new place that keeps summer time clears a setting made before.
      {"Canberra, no zone", CityRecordAt(cities, 4, 5), "", true, true, false},
      {"Adelaide, no zone", {"Adelaide", "34", "56", "SE", "138", "36", "9", "+09.5"}, "", true,
       true, false},
      {"London from Perth", CityRecordAt(cities, 2, 135), "Europe/London", true, true, false},
      // The same place confirmed again keeps the user's choice.
      {"London again", CityRecordAt(cities, 2, 135), "Europe/London", true, false, true},
      {"+08.0 outside Australia", {"Perth?", "31", "57", "SE", "115", "51", "8", "+08.0"}, "",
       false, true, false},
  };
  for (const auto& c : cases) {
    settings::Settings s;
    HomeLocation home;
    // Fills home and s.Country first, because ApplyDaylightSavingOfNewPlace learns about the place
    // through home and s alone.
    ApplyCityRecord(c.record, home, s.Country, c.zone);
    s.DisableDst = c.disabledBefore;
    ApplyDaylightSavingOfNewPlace(home, s, c.placeChanged, kYear);
    EXPECT_EQ(s.DisableDst, c.disabledAfter) << c.name;
  }
}

using settings::RecentPlace;

// The chosen place goes first, then Paris, New York, Tokyo, Canberra and London, skipping the
// chosen one, until five are filled. The user city is none of the five standard places, so after
// it London no longer fits.
TEST(RecentPlacesTest, FirstRunSeedsFiveDifferentPlaces) {
  const RecentPlace london{2, 135}, paris{9, 108}, newYork{1, 83}, tokyo{6, 38}, canberra{4, 5};
  const struct {
    RecentPlace chosen;
    RecentPlaceList list;
  } cases[] = {
      {london, {{london, paris, newYork, tokyo, canberra}}},
      {paris, {{paris, newYork, tokyo, canberra, london}}},
      {tokyo, {{tokyo, paris, newYork, canberra, london}}},
      {{10, -1}, {{{10, -1}, paris, newYork, tokyo, canberra}}},
  };
  for (const auto& c : cases) {
    RecentPlaceList places{};
    UpdateRecentPlaces(places, c.chosen.Continent, c.chosen.CityIndex, true);
    EXPECT_EQ(places, c.list) << c.chosen.Continent << " " << c.chosen.CityIndex;
  }
}

TEST(RecentPlacesTest, TheChosenPlaceComesFirstAndLeavesItsOtherEntry) {
  RecentPlaceList places{{{2, 135}, {9, 108}, {1, 83}, {6, 38}, {4, 5}}};
  // A place not yet listed pushes the others down by one, and the fifth, Canberra, falls off the
  // end.
  UpdateRecentPlaces(places, 10, -1, false);
  EXPECT_EQ(places, (RecentPlaceList{{{10, -1}, {2, 135}, {9, 108}, {1, 83}, {6, 38}}}));
  UpdateRecentPlaces(places, 9, 108, false);  // listed: moves to the front
  EXPECT_EQ(places, (RecentPlaceList{{{9, 108}, {10, -1}, {2, 135}, {1, 83}, {6, 38}}}));
  UpdateRecentPlaces(places, 9, 108, false);  // first already: no change
  EXPECT_EQ(places, (RecentPlaceList{{{9, 108}, {10, -1}, {2, 135}, {1, 83}, {6, 38}}}));
  RecentPlaceList empty{};
  UpdateRecentPlaces(empty, 3, 1, false);
  EXPECT_EQ(empty, (RecentPlaceList{{{3, 1}, {}, {}, {}, {}}}));
  // A list a file brought with a repeat loses it.
  RecentPlaceList repeated{{{9, 108}, {9, 108}, {1, 83}, {6, 38}, {4, 5}}};
  // Tokyo moves to the front, and dropping the second Paris leaves the list one place short, so it
  // ends in an empty entry.
  UpdateRecentPlaces(repeated, 6, 38, false);
  EXPECT_EQ(repeated, (RecentPlaceList{{{6, 38}, {9, 108}, {1, 83}, {4, 5}, {}}}));
}

TEST(RecentPlacesTest, ARepeatReadFromTheFileIsCleanedAtTheNextSave) {
  const RecentPlaceList read{{{9, 108}, {}, {9, 108}, {1, 83}, {1, 83}}};
  // The first of each repeated place stays and the gap closes, so the empty entries gather at the
  // end.
  EXPECT_EQ(settings::WithoutRepeats(read), (RecentPlaceList{{{9, 108}, {1, 83}, {}, {}, {}}}));
  settings::Settings s;
  s.RecentPlaces = read;
  // s still holds the repeats here; they are removed while the lines are made. From index 28 on,
  // the lines are five pairs of continent and city index, with -2 twice for an empty entry.
  const std::vector<std::string> lines =
      settings::SettingsFileLines(s, settings::ZoneLinesOf(s.HomeZoneText));
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 28, lines.end()),
            (std::vector<std::string>{"9", "108", "1", "83", "-2", "-2", "-2", "-2", "-2", "-2"}));
}

class PositionChoiceTest : public zx_test::InScratchDirectory {
 protected:
  zx_test::FixtureCities cities;
  settings::Settings s;
  HomeLocation home;
  // Changes what picking a city changes before it is confirmed: the position in s, the country
  // through the reference, and home. The saved zone text, the list and the file are left to
  // ConfirmPositionChoice.
  void Choose(int continent, int index) {
    s.HomeContinent = continent;
    s.HomeCityIndex = index;
    ApplyCityRecord(CityRecordAt(cities, continent, index), home, s.Country,
                    CityTimeZoneName(continent, index));
  }
};

TEST_F(PositionChoiceTest, FirstRunSavesTheChoiceAndSeedsTheList) {
  Choose(4, 7);  // Perth, which keeps no summer time by its own zone
  // The first true marks the first run, which fills the list with the standard places behind
  // Perth.
  ASSERT_TRUE(ConfirmPositionChoice(s, home, true, true, 2026));
  EXPECT_EQ(s.HomeZoneText, "+08.0");
  EXPECT_FALSE(s.DisableDst);
  const std::vector<std::string> lines = platform::ReadTextLines(settings::kSettingsFileName, 50);
  ASSERT_EQ(lines.size(), 38u);
  // The zone text takes the first five lines, one character on each.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
            (std::vector<std::string>{"+", "0", "8", ".", "0"}));
  EXPECT_EQ(lines[19], "9");   // Country
  EXPECT_EQ(lines[23], "0");   // DisableDst
  // Indices 25 and 26 hold the home position. The list starts at 28 with Perth, followed by Paris,
  // New York, Tokyo and Canberra; London, the last standard place, is crowded out.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 25, lines.end()),
            (std::vector<std::string>{"4", "7", "0", "4", "7", "9", "108", "1", "83", "6", "38",
                                      "4", "5"}));
}

TEST_F(PositionChoiceTest, FailedWriteKeepsTheChoiceInMemory) {
  ASSERT_TRUE(settings::WriteSettingsFile(s, s.HomeZoneText));
  const std::string before = zx_test::FileBytes(settings::kSettingsFileName);
  Choose(6, 38);  // Tokyo
  {
    // The settings file has 38 lines and cannot fit in 30 bytes, so the write fails. The inner
    // block ends the life of limit before the file is read back.
    zx_test::FileSizeLimit limit(30);
    EXPECT_FALSE(ConfirmPositionChoice(s, home, false, true, 2026));
  }
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), before);
  // Nothing is rolled back in memory: the zone text and the list show Tokyo although the file does
  // not.
  EXPECT_EQ(s.HomeZoneText, "+09.0");
  EXPECT_EQ(s.RecentPlaces[0], (RecentPlace{6, 38}));
}

TEST_F(PositionChoiceTest, CancelPutsTheKeptValuesBack) {
  Choose(2, 135);
  const settings::Settings settingsBefore = s;
  const HomeLocation homeBefore = home;
  // Has to be taken before the second choice, because Choose overwrites s and home in place.
  const PositionSnapshot snapshot = TakePositionSnapshot(s, home);
  Choose(4, 5);
  RestorePositionSnapshot(snapshot, s, home);
  EXPECT_EQ(s, settingsBefore);
  EXPECT_EQ(home.LatitudeText, homeBefore.LatitudeText);
  EXPECT_EQ(home.LongitudeText, homeBefore.LongitudeText);
  EXPECT_EQ(real48::ToLongDouble(home.Latitude), 51.5L);
  EXPECT_EQ(real48::ToLongDouble(home.Zone), 0.0L);
  // The zone text comes back too: a later OK on the opening place must not
  // save Canberra's zone with London.
  EXPECT_EQ(home.PickedZoneText, "+00.0");
  EXPECT_EQ(home.TimeZoneName, "Europe/London");  // and the clock's law
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace location
