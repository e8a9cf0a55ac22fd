// The Preferences dialog's nine transfer words: built from the settings,
// taken back into them, and through the settings file.
#include "settings/preference_words.h"

#include <gtest/gtest.h>

#include "scratch_directory.h"
#include "settings/settings_file.h"

namespace settings {
namespace {

// The expected words follow from the defaults in Settings, so changing a default there that the
// dialog shows means changing them here as well.
TEST(PreferenceWordsTest, DefaultsGiveTheOpeningWords) {
  EXPECT_EQ(PreferenceWordsOf(Settings{}),
            (PreferenceWords{1, 1, 0b011, 0b1111, 0b111, 1, 1, 1, 0b100}));
}

class PreferenceWordsFileTest : public zx_test::InScratchDirectory {};

// Each group changed on its own comes back through the words and through
// the settings file, and leaves every other setting as it was.
TEST_F(PreferenceWordsFileTest, EachGroupRoundTrips) {
  const struct {
    const char* name;
    // A plain function pointer is enough because none of the lambdas below captures anything.
    void (*change)(Settings&);
  } cases[] = {
      {"24-hour clock", [](Settings& s) { s.Use24HourClock = true; }},
      {"month first", [](Settings& s) { s.DayMonthOrder = false; }},
      {"icon", [](Settings& s) {
         s.IconShowsTime = false;
         s.IconShowsMoon = false;
         s.AlwaysOnTop = true;
       }},
      {"no events at all", [](Settings& s) {
         s.ShowNationalEvents = s.ShowChristianEvents = s.ShowWorldwideEvents = s.ShowSaints = false;
       }},
      {"saints only", [](Settings& s) {
         s.ShowNationalEvents = s.ShowChristianEvents = s.ShowWorldwideEvents = false;
       }},
      {"calendar", [](Settings& s) {
         s.ShowMoonPhases = false;
         s.ShowEarthPosition = false;
       }},
      {"kilometres", [](Settings& s) { s.DistanceUnit = 1; }},
      {"AU", [](Settings& s) { s.DistanceUnit = 3; }},
      {"nautical", [](Settings& s) { s.TwilightType = 1; }},
      {"astronomical", [](Settings& s) { s.TwilightType = 2; }},
      {"Australia", [](Settings& s) { s.Country = 9; }},
      {"New Zealand", [](Settings& s) { s.Country = 10; }},
      {"general", [](Settings& s) {
         s.ApproximatePhases = true;
         s.DisableDst = true;
         s.HourlyChime = false;
       }},
  };
  for (const auto& c : cases) {
    // Built afresh for each case, so one case's change cannot carry over into the next.
    Settings wanted;
    wanted.HomeContinent = 9;  // not in the dialog: must stay
    wanted.HomeCityIndex = 108;
    wanted.ShowOnThisDayAtStartup = false;
    c.change(wanted);
    // Starts with the same values as wanted outside the dialog and with defaults for the rest.
    // Equality after applying the words then shows both that the change arrived and that nothing
    // else moved. The outside values differ from the defaults on purpose: a reset to defaults
    // would otherwise go unnoticed.
    Settings s;
    s.HomeContinent = 9;
    s.HomeCityIndex = 108;
    s.ShowOnThisDayAtStartup = false;
    ApplyPreferenceWords(PreferenceWordsOf(wanted), s);
    EXPECT_EQ(s, wanted) << c.name;
    // Must stop the test on failure, since the read below would otherwise see the file left by the
    // previous case. The zone text is a separate argument, and passing the settings' own keeps the
    // file equal to them.
    ASSERT_TRUE(WriteSettingsFile(s, s.HomeZoneText));
    EXPECT_EQ(ReadSettingsFile().settings, wanted) << c.name;
  }
}

TEST(PreferenceWordsTest, ARadioGroupWithNoBitTakesItsLastChoice) {
  Settings s;
  // Zero in every word means that no radio button is chosen and no box is ticked. Each radio group
  // falls to its last choice, such as 3 for the distance unit and 10 for the country, while the
  // check boxes simply read as off.
  ApplyPreferenceWords({0, 0, 0, 0, 0, 0, 0, 0, 0}, s);
  EXPECT_TRUE(s.Use24HourClock);
  EXPECT_FALSE(s.DayMonthOrder);
  EXPECT_EQ(s.DistanceUnit, 3);
  EXPECT_EQ(s.TwilightType, 2);
  EXPECT_EQ(s.Country, 10);
  EXPECT_FALSE(s.IconShowsMoon);
  EXPECT_FALSE(s.HourlyChime);
}

}  // namespace
}  // namespace settings
