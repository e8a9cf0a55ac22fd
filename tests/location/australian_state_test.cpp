// The state or territory of a place in Australia, whose holidays join the
// national ones: every database city of Australia carries its own; another
// place takes it from its tz zone where the zone decides it, else from the
// nearest database city of Australia.
#include "location/australian_state.h"

#include <gtest/gtest.h>

#include "model/country_code.h"
#include "location/apply_city_record.h"
#include "location/city_record.h"
#include "resources/string_table.h"

namespace location {
namespace {

using namespace calendar;

constexpr int kAustralasia = 4;

TEST(AustralianState, EveryDatabaseCityOfAustraliaCarriesItsState) {
  const platform::StringTable& strings = resources::CompiledStringTable();
  const CityGroup* group = CityGroupOf(kAustralasia);
  ASSERT_NE(group, nullptr);
  int australian = 0;
  for (int index = 0; index < group->cityCount; ++index) {
    const CityRecord record = CityRecordAt(strings, kAustralasia, index);
    const bool inAustralia = record[kCityName].ends_with(", Australia");
    australian += inAustralia ? 1 : 0;
    EXPECT_EQ(DatabaseCityState(record[kCityName]) != kNoAustralianState, inAustralia)
        << record[kCityName];
    // Applying the city as the home place gives the state with it.
    HomeLocation home;
    int16_t country = 0;
    ApplyCityRecord(record, home, country);
    EXPECT_EQ(home.AustralianState, DatabaseCityState(record[kCityName])) << record[kCityName];
    EXPECT_EQ(country == kAustralia, inAustralia) << record[kCityName];
  }
  EXPECT_EQ(australian, 16);
}

TEST(AustralianState, PlacesOutsideTheDatabase) {
  struct Case {
    const char* name;
    const char* zone;
    long double latitude, longitudeWest;
    int country;
    AustralianState state;
  };
  const Case cases[] = {
      // Canberra and Sydney share a zone; the state is the nearest city's.
      {"Queanbeyan", "Australia/Sydney", -35.35L, -149.23L, kAustralia, kCapitalTerritory},
      {"Wollongong", "Australia/Sydney", -34.42L, -150.89L, kAustralia, kNewSouthWales},
      {"Canberra, Australia", "Australia/Sydney", -35.28L, -149.13L, kAustralia, kCapitalTerritory},
      // A zone that lies in one state decides it, wherever the nearest city.
      {"Mildura", "Australia/Melbourne", -34.19L, -142.16L, kAustralia, kVictoria},
      {"Broken Hill", "Australia/Broken_Hill", -31.95L, -141.47L, kAustralia, kNewSouthWales},
      {"Cairns", "Australia/Brisbane", -16.92L, -145.77L, kAustralia, kQueensland},
      // No zone: the nearest city.
      {"Katherine", "", -14.47L, -132.26L, kAustralia, kNorthernTerritory},
      {"Bunbury", "", -33.33L, -115.64L, kAustralia, kWesternAustralia},
      // Another country's events: no state, unless the zone gives one.
      {"Auckland", "Pacific/Auckland", -36.85L, -174.76L, kNewZealand, kNoAustralianState},
      {"Katherine", "", -14.47L, -132.26L, kNewZealand, kNoAustralianState},
      {"Perth", "Australia/Perth", -31.95L, -115.86L, kEngland, kWesternAustralia},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AustralianStateOf(c.name, c.zone, c.latitude, c.longitudeWest, c.country), c.state)
        << c.name;
}

}  // namespace
}  // namespace location
