/*
 * Checks the path from a string table to a home position: CityRecordAt picks a city's eight
 * strings by continent and index, and ApplyCityRecord turns them into numbers, display texts and a
 * country. Lookups run on FixtureCities, whose few entries sit at the real ids, and again on the
 * compiled table. Positions count the cities across the nine groups in id order, and the time zone
 * lookups by group, by position and by name have to agree. Input outside the database yields null,
 * empty or -1 rather than a neighbouring city.
 */
#include "location/city_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/real48.h"
#include "fixture_cities.h"
#include "location/apply_city_record.h"
#include "location/city_time_zone.h"

namespace location {
namespace {

long double Value(const Real48& r) { return real48::ToLongDouble(r); }
// Rounds an expected value through Real48, so that EXPECT_EQ can compare exactly. 10/60 has no
// finite binary form and would differ from the stored number; 51.5 and whole numbers are exact and
// go in plain.
long double Stored(long double x) { return real48::ToLongDouble(real48::Make(x)); }

TEST(CityGroupTest, GroupsFollowEachOtherFrom3294To8749) {
  int nextId = 3294, cities = 0;
  for (int continent = 1; continent <= 9; ++continent) {
    const CityGroup* group = CityGroupOf(continent);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->continent, continent);
    EXPECT_EQ(group->firstId, nextId) << group->name;
    // A city owns eight consecutive ids, one per field. With 682 cities the last id is 3294 + 8 *
    // 682 - 1 = 8749, and a wrong count in one group shows up as a wrong firstId in the next.
    nextId += 8 * group->cityCount;
    cities += group->cityCount;
  }
  EXPECT_EQ(nextId - 1, 8749);
  EXPECT_EQ(cities, 682);
  EXPECT_STREQ(CityGroupOf(2)->name, "GB and Eire");
  EXPECT_EQ(CityGroupOf(0), nullptr);
  EXPECT_EQ(CityGroupOf(10), nullptr);
}

TEST(CityRecordAtTest, ReadsTheEightIdsOfACity) {
  const zx_test::FixtureCities cities;
  EXPECT_EQ(CityRecordAt(cities, 1, 0),
            (CityRecord{"Abilene, Tex - USA", "32", "27", "NW", "99", "43", "5", "-06.0"}));
  EXPECT_EQ(CityRecordAt(cities, 2, 135)[kCityName], "London, England");
  EXPECT_EQ(CityRecordAt(cities, 9, 108)[kCityName], "Paris, France");
  EXPECT_EQ(CityRecordAt(cities, 1, 83)[kCityName], "New York, N.Y. - USA");
  EXPECT_EQ(CityRecordAt(cities, 6, 38)[kCityName], "Tokyo, Japan");
  EXPECT_EQ(CityRecordAt(cities, 4, 5)[kCityZone], "+10.0");
}

TEST(CityRecordAtTest, OutsideTheDatabaseGivesEmptyFields) {
  const zx_test::FixtureCities cities;
  const CityRecord empty{};
  EXPECT_EQ(CityRecordAt(cities, 0, 0), empty);
  EXPECT_EQ(CityRecordAt(cities, 10, 0), empty);
  EXPECT_EQ(CityRecordAt(cities, 2, -1), empty);
  // Africa has 44 cities; index 44 would be Australasia's first.
  EXPECT_EQ(CityRecordAt(cities, 3, 44), empty);
}

TEST(CityRecordAtTest, CompiledTableHoldsTheFixedPlaces) {
  const platform::StringTable& compiled = resources::CompiledStringTable();
  EXPECT_EQ(CityRecordAt(compiled, 2, 135),
            (CityRecord{"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}));
  EXPECT_EQ(CityRecordAt(compiled, 1, 0),
            (CityRecord{"Abilene, Tex - USA", "32", "27", "NW", "99", "43", "5", "-06.0"}));
  EXPECT_EQ(CityRecordAt(compiled, 9, 108)[kCityName], "Paris, France");
  EXPECT_EQ(CityRecordAt(compiled, 1, 83)[kCityName], "New York, N.Y. - USA");
  EXPECT_EQ(CityRecordAt(compiled, 6, 38)[kCityName], "Tokyo, Japan");
  HomeLocation home;
  int16_t country = 0;
  ApplyCityRecord(CityRecordAt(compiled, 4, 5), home, country);
  // The literals are split after the degree sign because a hex escape takes in every hex digit
  // that follows it, so the 17 would become part of the escape.
  EXPECT_EQ(home.LatitudeText, "[35\xb0" "17'S]");
  EXPECT_EQ(home.LongitudeText, "[149\xb0" "08'E]");
  EXPECT_EQ(real48::ToLongDouble(home.Zone), 10.0L);
  EXPECT_EQ(country, 9);
  // The last city of the last group ends at id 8749.
  EXPECT_FALSE(CityRecordAt(compiled, 9, 165)[kCityZone].empty());
}

TEST(CityTimeZoneTest, EveryGroupPositionHasItsZone) {
  // The position is the number of cities in the groups ahead plus the index: N. America has 130,
  // so London is 130 + 135 = 265.
  const struct {
    int continent, cityIndex, position;
    const char* zone;
  } cases[] = {
      {1, 0, 0, "America/Chicago"},        // Abilene, the first city
      {1, 83, 83, "America/New_York"},     // New York
      {2, 135, 265, "Europe/London"},      // London
      {3, 0, 351, "Africa/Abidjan"},       // the first of Africa
      {4, 5, 400, "Australia/Sydney"},     // Canberra
      {6, 38, 483, "Asia/Tokyo"},          // Tokyo
      {9, 108, 624, "Europe/Paris"},       // Paris
      {9, 165, 681, "Europe/Zurich"},      // Zurich, the last city
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(CityDatabasePosition(c.continent, c.cityIndex), c.position);
    EXPECT_EQ(CityTimeZoneName(c.continent, c.cityIndex), c.zone);
    EXPECT_EQ(CityTimeZoneNameAt(c.position), c.zone);
  }
}

TEST(CityTimeZoneTest, OutsideTheDatabaseIsEmpty) {
  const struct {
    // {3, 44} would be position 395, a real one that belongs to group 4, so the index has to be
    // held against its own group's count. {9, 166} would be 682, one past the end.
    int continent, cityIndex;
  } outside[] = {{0, 0}, {10, 0}, {2, -1}, {3, 44}, {9, 166}};
  for (const auto& o : outside) {
    EXPECT_EQ(CityDatabasePosition(o.continent, o.cityIndex), -1) << o.continent << " " << o.cityIndex;
    EXPECT_EQ(CityTimeZoneName(o.continent, o.cityIndex), "") << o.continent << " " << o.cityIndex;
  }
  EXPECT_EQ(CityTimeZoneNameAt(-1), "");
  EXPECT_EQ(CityTimeZoneNameAt(682), "");
}

// A record is matched to its zone by the city's name, so a record from any
// table of the database's cities finds it.
TEST(CityTimeZoneTest, ByTheCitysName) {
  EXPECT_EQ(CityTimeZoneNameOf("London, England"), "Europe/London");
  EXPECT_EQ(CityTimeZoneNameOf("Zurich, Switzerland"), CityTimeZoneNameAt(681));
  EXPECT_EQ(CityTimeZoneNameOf("Abilene, Tex - USA"), "America/Chicago");
  EXPECT_EQ(CityTimeZoneNameOf("Hereville, Nowhere"), "");
  EXPECT_EQ(CityTimeZoneNameOf(""), "");
}

// In the numbers north and west are positive, south and east negative; the texts carry the
// direction as a letter instead.
struct ApplyCase {
  const char* name;
  CityRecord record;
  long double latitude, longitude, zone;
  const char *latitudeText, *longitudeText, *pickedZone;
  int16_t country;
};

TEST(ApplyCityRecordTest, AppliesEveryField) {
  const zx_test::FixtureCities cities;
  // Numbers and texts are limited separately. Latitude 123 S is held at -90, while its text keeps
  // the first two characters, 12; longitude degrees keep three, minutes two and the zone five. The
  // numeric limits are 90 degrees of latitude, 360 of longitude and zones from -12 to +13. A zone
  // that is no plain decimal, such as +1e20 or +01.0xyz, counts as 0. Without hemisphere letters
  // the values stay positive and the text ends after the minutes.
  const ApplyCase cases[] = {
      {"London", CityRecordAt(cities, 2, 135), 51.5L, Stored(10 / 60.0L), 0,
       "[51\xb0" "30'N]", "[000\xb0" "10'W]", "+00.0", 0},
      {"Canberra", CityRecordAt(cities, 4, 5), Stored(-(35 + 17 / 60.0L)),
       Stored(-(149 + 8 / 60.0L)), 10, "[35\xb0" "17'S]", "[149\xb0" "08'E]", "+10.0", 9},
      {"Abilene", CityRecordAt(cities, 1, 0), Stored(32 + 27 / 60.0L), Stored(99 + 43 / 60.0L),
       -6, "[32\xb0" "27'N]", "[099\xb0" "43'W]", "-06.0", 5},
      {"zone with a trailing blank", CityRecordAt(cities, 5, 0), Stored(-(12 + 3 / 60.0L)),
       Stored(77 + 3 / 60.0L), -5, "[12\xb0" "03'S]", "[077\xb0" "03'W]", "-05.0", 8},
      {"half-hour zone", CityRecordAt(cities, 6, 39), Stored(28 + 38 / 60.0L),
       Stored(-(77 + 13 / 60.0L)), 5.5L, "[28\xb0" "38'N]", "[077\xb0" "13'E]", "+05.5", 8},
      {"user city 5 3 north", {"Here", "5", "3", "NW", "359", "0", "10", "-03.5"},
       Stored(5 + 3 / 60.0L), 359, -3.5L, "[05\xb0" "03'N]", "[359\xb0" "00'W]", "-03.5", 10},
      {"long fields cut, beyond the engine's ranges held at the limits",
       {"Here", "123", "456", "SE", "1234", "567", "4", "+01.0xyz"}, -90, -360, 0,
       "[12\xb0" "45'S]", "[123\xb0" "56'E]", "+01.0", 4},
      {"zones beyond -12 and +13 held there", {"Here", "0", "0", "NE", "0", "0", "0", "+1e20"},
       0, 0, 0, "[00\xb0" "00'N]", "[000\xb0" "00'E]", "+1e20", 0},
      {"huge zone", {"Here", "0", "0", "NE", "0", "0", "0", "+100000000000000000000.0"}, 0, 0, 13,
       "[00\xb0" "00'N]", "[000\xb0" "00'E]", "+1000", 0},
      {"huge negative zone", {"Here", "0", "0", "NE", "0", "0", "0", "-99999999999.0"}, 0, 0, -12,
       "[00\xb0" "00'N]", "[000\xb0" "00'E]", "-9999", 0},
      {"huge longitude", {"Here", "0", "0", "NW", "2147483647", "0", "0", "+00.0"}, 0, 360, 0,
       "[00\xb0" "00'N]", "[214\xb0" "00'W]", "+00.0", 0},
      {"not numbers", {"Here", "x", "", "SW", "1y", "-", "ab", "+5h"}, 0, 0, 0,
       "[0x\xb0" "00'S]", "[01y\xb0" "0-'W]", "+5h", 0},
      {"country out of range", {"Here", "0", "0", "NE", "0", "0", "11", "+00.0"}, 0, 0, 0,
       "[00\xb0" "00'N]", "[000\xb0" "00'E]", "+00.0", 0},
      {"no hemisphere letters", {"Here", "1", "0", "", "2", "0", "0", "+00.0"}, 1, 2, 0,
       "[01\xb0" "00'", "[002\xb0" "00'", "+00.0", 0},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    HomeLocation home;
    // A value no case expects, so that a country left unwritten fails; both the out-of-range 11
    // and the text ab must give 0.
    int16_t country = -7;
    ApplyCityRecord(c.record, home, country);
    EXPECT_EQ(Value(home.Latitude), c.latitude);
    EXPECT_EQ(Value(home.Longitude), c.longitude);
    EXPECT_EQ(Value(home.Zone), c.zone);
    EXPECT_EQ(home.LatitudeText, c.latitudeText);
    EXPECT_EQ(home.LongitudeText, c.longitudeText);
    EXPECT_EQ(home.PickedZoneText, c.pickedZone);
    EXPECT_EQ(country, c.country);
  }
}

// South and east negate the zero, and a floating-point -0 compares equal to 0. The six bytes are
// compared instead, to show that no sign bit is left behind.
TEST(ApplyCityRecordTest, NegatedZeroStaysZero) {
  HomeLocation home;
  int16_t country = 0;
  ApplyCityRecord({"Null Island", "0", "0", "SE", "0", "0", "8", "-00.0"}, home, country);
  const Real48 zero{};
  for (const Real48* r : {&home.Latitude, &home.Longitude, &home.Zone}) {
    EXPECT_EQ(std::memcmp(r->b, zero.b, 6), 0);
  }
}

}  // namespace
}  // namespace location
