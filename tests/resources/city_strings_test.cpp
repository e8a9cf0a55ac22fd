// The city database: 682 records of eight fields in consecutive string
// numbers, grouped by continent, alphabetical within each group.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

using platform::LoadString;
using resources::kCityCount;
using resources::kCityFieldCount;
using resources::kCityFirstId;

using CityRecord = std::array<std::string, kCityFieldCount>;
// The enumerators index a CityRecord and follow the order of the strings in the table, so moving
// one would make every test read another field under that name.
enum Field { kName, kLatDegrees, kLatMinutes, kHemispheres, kLonDegrees, kLonMinutes, kCountry, kZone };

// Far above the 34 characters allowed for a name below, so that a name somewhat too long is still
// seen as too long.
constexpr int kFieldRoom = 80;

// first_id is the string number of the group's first city name, and cities counts records, not
// strings: North America starts at 3294 and has 130 records of 8 strings, so the next group starts
// at 3294 + 1040 = 4334.
struct Group {
  const char* name;
  int first_id;
  int cities;
};

// The groups in continent order (1 North America ... 9 Europe).
constexpr Group kGroups[] = {{"North America", 3294, 130}, {"GB and Eire", 4334, 221}, {"Africa", 6102, 44},
                             {"Australasia", 6454, 25},    {"South America", 6654, 25}, {"Asia", 6854, 42},
                             {"Caribbean Islands", 7190, 12}, {"Oceanic Islands", 7286, 17}, {"Europe", 7422, 166}};

// The index counts from 0 at first_id: a group's first_id gives a position in that group,
// kCityFirstId one in the whole database. London, 135 in the group at 4334, takes the strings 5414
// to 5421. An index past the end of a group reads into the next one.
CityRecord CityAt(int first_id, int index) {
  CityRecord record;
  for (int k = 0; k < kCityFieldCount; ++k) record[k] = LoadString(first_id + kCityFieldCount * index + k, kFieldRoom);
  return record;
}

// The name must be spelled exactly as in kGroups, because the search result is dereferenced
// directly.
const Group& GroupNamed(const std::string& name) {
  return *std::find_if(std::begin(kGroups), std::end(kGroups), [&](const Group& g) { return g.name == name; });
}

std::string Lower(std::string s) {
  // Through unsigned char, since tolower is undefined for the negative values a plain char may
  // have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A decimal field of 1..max_digits digits with a value up to `limit`.
bool IsNumberUpTo(const std::string& field, std::size_t max_digits, int limit) {
  // The empty field is refused here because all_of holds for an empty range; the length limit also
  // keeps atoi below within the range of int.
  if (field.empty() || field.size() > max_digits) return false;
  // Refuses signs and blanks, which atoi would accept; leading zeros pass, as in Canberra's "08"
  // minutes.
  if (!std::all_of(field.begin(), field.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return false;
  }
  return std::atoi(field.c_str()) <= limit;
}

// "+01.0", "-05.5": sign, two digits, point, 0 or 5.
bool IsZoneText(const std::string& zone) {
  // The length is tested first, so that the five positions read after it exist.
  return zone.size() == 5 && (zone[0] == '+' || zone[0] == '-') && std::isdigit(static_cast<unsigned char>(zone[1])) &&
         std::isdigit(static_cast<unsigned char>(zone[2])) && zone[3] == '.' && (zone[4] == '0' || zone[4] == '5');
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // Comparing the sizes first keeps the unsigned subtraction from wrapping round when the tail is
  // the longer one.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsBritishOrIrish(const std::string& name) {
  // The comma and blank belong to each tail, so the country must stand as a part of its own at the
  // end of the name.
  for (const char* tail : {", England", ", Wales", ", Scotland", ", N. Ireland", ", Eire"}) {
    if (EndsWith(name, tail)) return true;
  }
  return false;
}

TEST(CityStrings, GroupsFollowEachOtherWithoutGaps) {
  int id = kCityFirstId;
  for (const Group& g : kGroups) {
    EXPECT_EQ(g.first_id, id) << g.name;
    id += kCityFieldCount * g.cities;
  }
  EXPECT_EQ(id, kCityFirstId + kCityFieldCount * kCityCount);
  // The last string of the last group is there and the number after it is empty, so the database
  // ends where the counts say.
  EXPECT_FALSE(LoadString(id - 1, kFieldRoom).empty());
  EXPECT_EQ(LoadString(id, kFieldRoom), "");
}

TEST(CityStrings, EveryFieldIsWellFormedAndInRange) {
  for (int c = 0; c < kCityCount; ++c) {
    const CityRecord r = CityAt(kCityFirstId, c);
    const std::string where = "city " + std::to_string(c) + " " + r[kName];
    EXPECT_LE(r[kName].size(), 34u) << where;
    EXPECT_NE(r[kName].find(", "), std::string::npos) << where;
    EXPECT_TRUE(IsNumberUpTo(r[kLatDegrees], 2, 90)) << where;
    EXPECT_TRUE(IsNumberUpTo(r[kLatMinutes], 2, 59)) << where;
    EXPECT_TRUE(r[kHemispheres] == "NW" || r[kHemispheres] == "NE" || r[kHemispheres] == "SW" ||
                r[kHemispheres] == "SE")
        << where;
    EXPECT_TRUE(IsNumberUpTo(r[kLonDegrees], 3, 180)) << where;
    EXPECT_TRUE(IsNumberUpTo(r[kLonMinutes], 2, 59)) << where;
    EXPECT_TRUE(IsNumberUpTo(r[kCountry], 2, 10)) << where;
    EXPECT_TRUE(IsZoneText(r[kZone])) << where;
    const double zone = std::atof(r[kZone].c_str());
    EXPECT_TRUE(zone >= -12.0 && zone <= 14.0) << where;
    // The separate limits on degrees and minutes would let 90 degrees 59 minutes through; at the
    // pole the minutes must be 0.
    if (r[kLatDegrees] == "90") {
      EXPECT_EQ(r[kLatMinutes], "0") << where;
    }
    if (r[kLonDegrees] == "180") {
      EXPECT_EQ(r[kLonMinutes], "0") << where;
    }
  }
}

TEST(CityStrings, NamesAreInOrderWithinEachGroup) {
  for (const Group& g : kGroups) {
    for (int i = 1; i < g.cities; ++i) {
      const std::string before = CityAt(g.first_id, i - 1)[kName];
      const std::string after = CityAt(g.first_id, i)[kName];
      // Strictly less, so a name that appears twice in a group fails as well, even if the two
      // differ only in case.
      EXPECT_LT(Lower(before), Lower(after)) << g.name << " " << i;
    }
  }
}

// The groups in which a city of each events country may stand. 0..4 are the
// British and Irish countries, 5 the USA (Hawaii among the ocean islands),
// 6 European countries (their Atlantic islands among the ocean islands),
// 7 Canada, 8 the rest of the world, 9 Australia, 10 New Zealand.
bool CountryFitsGroup(int country, const std::string& group) {
  if (country <= 4) return group == "GB and Eire";
  if (country == 5) return group == "North America" || group == "Oceanic Islands";
  if (country == 6) return group == "Europe" || group == "Oceanic Islands";
  if (country == 7) return group == "North America";
  if (country == 9 || country == 10) return group == "Australasia";
  // With codes limited to 0..10 by the range test, only 8 gets here.
  return group != "GB and Eire" && group != "Europe";
}

TEST(CityStrings, CountryCodesAgreeWithTheGroupsAndNames) {
  for (const Group& g : kGroups) {
    for (int i = 0; i < g.cities; ++i) {
      const CityRecord r = CityAt(g.first_id, i);
      const int country = std::atoi(r[kCountry].c_str());
      const std::string where = std::string(g.name) + " " + std::to_string(i) + " " + r[kName];
      EXPECT_TRUE(CountryFitsGroup(country, g.name)) << where;
      // Compared as truth values, so it fails both ways: a British or Irish name with another
      // code, and a code of 0..4 on any other name.
      EXPECT_EQ(IsBritishOrIrish(r[kName]), country <= 4) << where;
      EXPECT_EQ(EndsWith(r[kName], " - USA"), country == 5) << where;
    }
  }
}

// Positions count from 0 within the group; a city added or removed earlier in a group shifts those
// after it and fails here.
TEST(CityStrings, FixedPositionsHoldTheirCities) {
  const struct {
    const char* group;
    int index;
    const char* name;
  } fixed[] = {{"GB and Eire", 135, "London, England"},  {"Europe", 108, "Paris, France"},
               {"North America", 83, "New York, N.Y. - USA"}, {"Asia", 38, "Tokyo, Japan"},
               {"Australasia", 5, "Canberra, Australia"},      {"North America", 0, "Abilene, Tex - USA"}};
  for (const auto& f : fixed) EXPECT_EQ(CityAt(GroupNamed(f.group).first_id, f.index)[kName], f.name) << f.group;
}

TEST(CityStrings, SampleRecordsAreComplete) {
  // Fields are compared as text, so leading zeros and the sign of the zone count too.
  EXPECT_EQ(CityAt(GroupNamed("North America").first_id, 0),
            (CityRecord{"Abilene, Tex - USA", "32", "27", "NW", "99", "43", "5", "-06.0"}));
  EXPECT_EQ(CityAt(GroupNamed("GB and Eire").first_id, 135),
            (CityRecord{"London, England", "51", "30", "NW", "0", "10", "0", "+00.0"}));
  EXPECT_EQ(CityAt(GroupNamed("Australasia").first_id, 5),
            (CityRecord{"Canberra, Australia", "35", "17", "SE", "149", "08", "9", "+10.0"}));
}

// Signed degrees of a record: latitude north positive, longitude east positive.
double Latitude(const CityRecord& r) {
  const double v = std::atoi(r[kLatDegrees].c_str()) + std::atoi(r[kLatMinutes].c_str()) / 60.0;
  // The sign comes from the first hemisphere letter: Canberra's 35, 17 and "SE" give -(35 +
  // 17/60), about -35.283.
  return r[kHemispheres][0] == 'S' ? -v : v;
}

double Longitude(const CityRecord& r) {
  const double v = std::atoi(r[kLonDegrees].c_str()) + std::atoi(r[kLonMinutes].c_str()) / 60.0;
  // Taking the sign from the letter keeps places less than one degree west negative: London's 0,
  // 10 and "NW" give about -0.167.
  return r[kHemispheres][1] == 'W' ? -v : v;
}

TEST(CityStrings, KnownCitiesLieWithinOneMinuteOfTheGazetteer) {
  // Gazetteer coordinates in degrees, north and east positive.
  const struct {
    const char* name;
    double latitude;
    double longitude;
  } gazetteer[] = {
      {"Paris, France", 48.85341, 2.3488},
      {"New York, N.Y. - USA", 40.71427, -74.00597},
      {"Tokyo, Japan", 35.6895, 139.69171},
      {"Sydney, Australia", -33.86785, 151.20732},
      {"Edinburgh, Scotland", 55.95206, -3.19648},
      {"Cape Town, South Africa", -33.92584, 18.42322},
      {"Buenos Aires, Argentina", -34.61315, -58.37723},
      {"Honolulu, Hawaii - USA", 21.30694, -157.85833},
  };
  // Records hold whole minutes, so rounding either way must pass: for 48.85341, both 48°51'
  // (48.85) and 48°52' (48.8667) do, but 48°50' does not. The small addend absorbs floating-point
  // error.
  constexpr double kOneMinute = 1.0 / 60.0 + 1e-9;
  for (const auto& g : gazetteer) {
    bool found = false;
    for (int c = 0; c < kCityCount && !found; ++c) {
      const CityRecord r = CityAt(kCityFirstId, c);
      if (r[kName] != g.name) continue;
      found = true;
      EXPECT_NEAR(Latitude(r), g.latitude, kOneMinute) << g.name;
      EXPECT_NEAR(Longitude(r), g.longitude, kOneMinute) << g.name;
    }
    // Without this, a city missing from the database would pass unnoticed, since its coordinates
    // would never be compared.
    EXPECT_TRUE(found) << g.name;
  }
}

}  // namespace
