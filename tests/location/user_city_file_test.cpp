#include "location/user_city_file.h"

#include <gtest/gtest.h>

#include "fixture_cities.h"
#include "location/home_city.h"
#include "scratch_directory.h"

namespace location {
namespace {

using zx_test::CrLfLines;
using zx_test::FileBytes;
using zx_test::PutFileBytes;

const CityRecord kHereville{"Hereville, Nowhere", "5", "3", "SE", "359", "7", "10", "+12.0"};

class UserCityFileTest : public zx_test::InScratchDirectory {};

TEST_F(UserCityFileTest, WritesEightLinesAsTypedAndReadsThemBack) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  EXPECT_EQ(FileBytes(kUserCityFileName),
            "Hereville, Nowhere\r\n5\r\n3\r\nSE\r\n359\r\n7\r\n10\r\n+12.0\r\n");
  EXPECT_TRUE(UserCityFileExists());
  EXPECT_EQ(ReadUserCity(), kHereville);
}

TEST_F(UserCityFileTest, ReadsTolerantly) {
  const struct {
    const char* name;
    std::string bytes;
    CityRecord record;
  } cases[] = {
      {"lf only, no last line end", "A\n1\n2\nNW\n3\n4\n0\n+01.0",
       {"A", "1", "2", "NW", "3", "4", "0", "+01.0"}},
      {"trailing blanks", CrLfLines({" A  ", "1 ", "2", "NW\t", "3", "4", "0", "+01.0  "}),
       {" A", "1", "2", "NW", "3", "4", "0", "+01.0"}},
      {"short", CrLfLines({"A", "1"}), {"A", "1", "", "", "", "", "", ""}},
      {"long name", CrLfLines({std::string(100, 'n')}), {std::string(79, 'n')}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    PutFileBytes(kUserCityFileName, c.bytes);
    EXPECT_EQ(ReadUserCity(), c.record) << c.name;
  }
}

TEST_F(UserCityFileTest, MissingFileIsReportedNotRead) {
  EXPECT_FALSE(UserCityFileExists());
  EXPECT_EQ(ReadUserCity(), CityRecord{});
  EXPECT_EQ(kUserCityFileMissing.text, "File: ZX_ALMAN.ZON missing! Please re-install Zodiax");
  EXPECT_EQ(kUserCityFileMissing.caption, "Fatal Error");
}

TEST_F(UserCityFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  const std::string before = FileBytes(kUserCityFileName);
  {
    zx_test::FileSizeLimit limit(10);
    EXPECT_FALSE(WriteUserCity({"Elsewhere, Somewhere", "1", "2", "NW", "3", "4", "0", "+00.0"}));
  }
  EXPECT_EQ(FileBytes(kUserCityFileName), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{kUserCityFileName});
}

class HomeCityTest : public zx_test::InScratchDirectory {
 protected:
  zx_test::FixtureCities cities;
  settings::Settings s;
  HomeLocation home;
};

TEST_F(HomeCityTest, DatabaseHomeCity) {
  s.HomeContinent = 4;
  s.HomeCityIndex = 5;
  EXPECT_EQ(HomeCityName(cities, s), "Canberra, Australia");
  EXPECT_EQ(HomeCityRecord(cities, s)[kCityZone], "+10.0");
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  EXPECT_EQ(s.Country, 9);
  EXPECT_EQ(s.HomeZoneText, "+10.0");
  EXPECT_EQ(home.LatitudeText, "[35\xb0" "17'S]");
  EXPECT_EQ(s.HomeContinent, 4);
  EXPECT_EQ(s.HomeCityIndex, 5);
}

TEST_F(HomeCityTest, DefaultsLoadLondon) {
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  EXPECT_EQ(home.LongitudeText, "[000\xb0" "10'W]");
  EXPECT_EQ(s.HomeZoneText, "+00.0");
  EXPECT_EQ(HomeCityName(cities, s), "London, England");
}

TEST_F(HomeCityTest, UserHomeCity) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  s.HomeZoneText = "+00.0";
  EXPECT_EQ(HomeCityName(cities, s), "Hereville, Nowhere");
  EXPECT_EQ(HomeCityRecord(cities, s), kHereville);
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  EXPECT_EQ(s.Country, 10);
  EXPECT_EQ(s.HomeZoneText, "+12.0");
  EXPECT_EQ(home.LongitudeText, "[359\xb0" "07'E]");
}

TEST_F(HomeCityTest, MissingUserCityFileLoadsNothing) {
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  s.Country = 6;
  const settings::Settings before = s;
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::UserCityFileMissing);
  EXPECT_EQ(s, before);
  EXPECT_TRUE(home.LatitudeText.empty());
  EXPECT_EQ(Entries(), std::vector<std::string>{});  // nothing written
}

}  // namespace
}  // namespace location
