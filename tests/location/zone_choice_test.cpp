// The tz zone chosen for a city of the user's own: the zone text read as an
// offset, quarter hours and +14 included, the checks of "&Use" with a zone,
// and the zone the dialog offers first.
#include <gtest/gtest.h>

#include "location/clock_fallback.h"
#include "location/user_city_entry.h"
#include "location/user_city_validation.h"
#include "location/zone_preselection.h"
#include "location/zone_text_minutes.h"
#include "resources/string_table.h"

namespace location {
namespace {

// The set clock's instant the standard offsets are taken at.
const platform::UtcSeconds kNow = platform::SecondsOf(2026, 1, 15, 12 * 3600);

TEST(ZoneTextMinutesTest, TheOldFormAndTheOffsetsOnlyAZoneGives) {
  const struct {
    const char* text;
    std::optional<int> minutes;
    const char* stored;
  } cases[] = {
      {"+00.0", 0, "+00.0"},       {"-03.5", -210, "-03.5"},    {"+13.0", 780, "+13.0"},
      {"-12.0", -720, "-12.0"},    {"+05.50", 330, "+05.50"},   {"+05.5x", 330, "+05.5x"},
      {"+05.75", 345, "+06.0"},    {"+12.75", 765, "+13.0"},    {"+14.0", 840, "+13.0"},
      {"+14.00", 840, "+13.0"},    {"+08.75 ", 525, "+09.0"},   {"-09.25", -555, "-09.5"},
      {"+05.25", 315, "+05.5"},    {"-00.25", -15, "-00.5"},    {"+13.5", 810, "+13.0"},
      {"+14.5", std::nullopt, "+14.5"}, {"-12.5", std::nullopt, "-12.5"},
      {"+05.3", std::nullopt, "+05.3"}, {"+05.7", std::nullopt, "+05.7"},
      {"+5.75", std::nullopt, "+5.75"}, {"+05.750", std::nullopt, "+05.750"},
      {"05.75", std::nullopt, "05.75"}, {"", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZoneTextMinutes(c.text), c.minutes) << c.text;
    EXPECT_EQ(StoredZoneText(c.text), c.stored) << c.text;
  }
  EXPECT_EQ(NearestZoneText(-840), "-12.0");
  EXPECT_EQ(NearestZoneText(-570), "-09.5");
  EXPECT_EQ(NearestZoneText(0), "+00.0");
}

TEST(UserCityAndZoneTest, AChosenZoneAllowsItsOwnOffsetAndMustBeKnown) {
  const TypedCity city{"Hereville", "27", "42", "85", "19", "+05.5"};
  const struct {
    const char* name;
    const char* zoneText;
    const char* zoneName;
    const char* stored;
    std::optional<int> focus;  // nothing: accepted
  } cases[] = {
      {"no zone, the old rules", "+05.5", "", "", std::nullopt},
      {"no zone, no quarter hours", "+05.75", "", "", kZoneEdit},
      {"no zone, no +14", "+14.0", "", "", kZoneEdit},
      {"a zone and the old form", "+05.5", "Asia/Kathmandu", "", std::nullopt},
      {"a zone and its own offset", "+05.75", "Asia/Kathmandu", "", std::nullopt},
      {"not another zone's offset", "+12.75", "Asia/Kathmandu", "", kZoneEdit},
      {"Chatham", "+12.75", "Pacific/Chatham", "", std::nullopt},
      {"Kiritimati", "+14.0", "Pacific/Kiritimati", "", std::nullopt},
      {"Kiritimati, two decimals", "+14.00", "Pacific/Kiritimati", "", std::nullopt},
      {"blanks around the name", "+05.75", "  Asia/Kathmandu ", "", std::nullopt},
      {"an old alias of the database", "-05.0", "US/Eastern", "", std::nullopt},
      {"a name not in the database", "+05.5", "Asia/Katmandoo", "", kZoneNameBox},
      {"part of a name", "+05.5", "Kathmandu", "", kZoneNameBox},
      {"the stored name, kept", "+05.5", "Mars/Olympus", "Mars/Olympus", std::nullopt},
      {"a stored name not of a zone's form", "+05.5", "Mars Olympus", "Mars Olympus",
       kZoneNameBox},
      {"the zone text is checked first", "+05.3", "Asia/Katmandoo", "", kZoneEdit},
      {"an offset of a zone, the name misspelt", "+05.75", "Asia/Katmandoo", "", kZoneNameBox},
  };
  for (const auto& c : cases) {
    TypedCity typed = city;
    typed.zone = c.zoneText;
    const std::optional<InputError> error =
        ValidateUserCityAndZone(typed, c.zoneName, c.stored, kNow);
    EXPECT_EQ(error ? std::optional<int>(error->focusId) : std::nullopt, c.focus) << c.name;
    if (error && error->focusId == kZoneNameBox) {
      EXPECT_EQ(error->message, "Choose the zone name from the list, or leave it empty");
    }
  }
  // What is stored: the nearest text of the old form, the zone exact.
  TypedCity nepal = city;
  nepal.zone = "+05.75";
  EXPECT_EQ(TypedCityRecord(nepal, true, false, 8)[kCityZone], "+06.0");
}

TEST(ZonePreselectionTest, TheNearestCityKeepingTheTypedOffsetGivesItsZone) {
  const platform::StringTable& cities = resources::CompiledStringTable();
  const struct {
    const char* name;
    TypedCity city;
    bool north, west;
    const char* zone;
  } cases[] = {
      {"Greenwich", {"G", "51", "29", "0", "0", "+00.0"}, true, true, "Europe/London"},
      // Arizona keeps no summer time; the first zone of -7 would be Boise.
      {"Mesa, Arizona", {"M", "33", "25", "111", "50", "-07.0"}, true, true, "America/Phoenix"},
      {"Gurgaon, India", {"G", "28", "28", "77", "2", "+05.5"}, true, false, "Asia/Kolkata"},
      // Dhaka is nearer, at +6: the nearest city keeping +5:30 is India's.
      {"Siliguri, India", {"S", "26", "43", "88", "25", "+05.5"}, true, false, "Asia/Kolkata"},
      // Off Guinea, no neighbour keeps -1: Praia does, with no summer time
      // (the first zone of -1 in name order, the Azores, has one).
      {"Gulf of Guinea", {"H", "5", "3", "2", "0", "-01.0"}, true, true, "Atlantic/Cape_Verde"},
      // Nepal's nearest city of the database is in India, half an hour
      // apart: the one zone keeping +5:45 is offered.
      {"Pokhara, Nepal", {"P", "28", "13", "83", "59", "+05.75"}, true, false, "Asia/Kathmandu"},
      {"Chatham Islands", {"W", "43", "57", "176", "33", "+12.75"}, false, true, "Pacific/Chatham"},
      {"Kiritimati", {"K", "1", "52", "157", "24", "+14.0"}, true, true, "Pacific/Kiritimati"},
      // No place keeps -12: the fixed offset, as a last resort.
      {"Baker Island", {"B", "0", "12", "176", "29", "-12.0"}, true, true, "Etc/GMT+12"},
      {"a place out of range", {"X", "95", "0", "0", "0", "+05.75"}, true, true, "Asia/Kathmandu"},
      {"a zone text that is no offset", {"G", "51", "29", "0", "0", "+00.3"}, true, true, ""},
      {"an offset no zone keeps", {"G", "51", "29", "0", "0", "+13.5"}, true, true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreselectedTimeZone(cities, c.city, c.north, c.west, kNow), c.zone) << c.name;
  }
}

TEST(ClockFallbackTest, EachFallbackIsToldOnceInARun) {
  HomeLocation known, unknown, other, none;
  known.TimeZoneName = "Asia/Kathmandu";
  unknown.TimeZoneName = "Mars/Olympus";
  unknown.PickedZoneText = "+05.5";
  other.TimeZoneName = "Mars/Tharsis";
  ClockFallbackNotices told;
  EXPECT_FALSE(ClockFallbackMessage(known, true, told));
  EXPECT_FALSE(ClockFallbackMessage(none, true, told));
  const std::optional<std::string> first = ClockFallbackMessage(unknown, true, told);
  ASSERT_TRUE(first);
  EXPECT_NE(first->find("\"Mars/Olympus\""), std::string::npos);
  EXPECT_NE(first->find("zone +05.5"), std::string::npos);
  EXPECT_FALSE(ClockFallbackMessage(unknown, true, told));
  EXPECT_TRUE(ClockFallbackMessage(other, true, told));  // another zone is told of too
  // Without a database every place falls back; that is said once, whatever
  // the zone.
  ClockFallbackNotices bare;
  const std::optional<std::string> missing = ClockFallbackMessage(known, false, bare);
  ASSERT_TRUE(missing);
  EXPECT_NE(missing->find("no time-zone database (the tzdata package)"), std::string::npos);
  EXPECT_FALSE(ClockFallbackMessage(unknown, false, bare));
  EXPECT_FALSE(ClockFallbackMessage(none, false, bare));
}

}  // namespace
}  // namespace location
