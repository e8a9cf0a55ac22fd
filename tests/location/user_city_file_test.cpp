/*
 * Exercises the user's home-city file, a text file of eight CR LF lines with an optional ninth
 * naming a time zone, and the home location loaded from it. The first half drives the writer and
 * readers in a scratch directory: a record goes out through WriteUserCity, its bytes are compared,
 * and ReadUserCityFile classes what it finds as usable, damaged, unreadable or missing.
 * ReadUserCity gives an empty record for the last three, and UserCityFileFailure words the reason.
 * The second half points the settings at a database city or at that file and checks what
 * LoadHomeLocation puts into the settings and the home location.
 */
#include "location/user_city_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "fixture_cities.h"
#include "location/city_time_zone.h"
#include "location/home_city.h"
#include "scratch_directory.h"

namespace location {
namespace {

using zx_test::CrLfLines;
using zx_test::FileBytes;
using zx_test::PutFileBytes;

// The fields stand in file order: name, latitude degrees and minutes, hemispheres, longitude
// degrees and minutes, country, zone. So "5", "3", "SE", "359", "7" is 5°03' south, 359°07' east.
// Several tests spell out these bytes, so a change here must be made there too.
const CityRecord kHereville{"Hereville, Nowhere", "5", "3", "SE", "359", "7", "10", "+12.0"};

class UserCityFileTest : public zx_test::InScratchDirectory {};

TEST_F(UserCityFileTest, WritesEightLinesAsTypedAndReadsThemBack) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  // The raw bytes are compared as well as the record read back, since a writer and reader that
  // shared a mistake would still agree with each other.
  EXPECT_EQ(FileBytes(kUserCityFileName),
            "Hereville, Nowhere\r\n5\r\n3\r\nSE\r\n359\r\n7\r\n10\r\n+12.0\r\n");
  EXPECT_TRUE(UserCityFileExists());
  EXPECT_EQ(ReadUserCity(), kHereville);
  EXPECT_EQ(ReadUserCityFile().timeZoneName, "");  // no zone: the zone text and the country's rule
}

TEST_F(UserCityFileTest, AChosenZoneIsWrittenAsTheNinthLine) {
  ASSERT_TRUE(WriteUserCity(kHereville, "Pacific/Auckland"));
  EXPECT_EQ(FileBytes(kUserCityFileName),
            "Hereville, Nowhere\r\n5\r\n3\r\nSE\r\n359\r\n7\r\n10\r\n+12.0\r\n"
            "Pacific/Auckland\r\n");
  const UserCityFile file = ReadUserCityFile();
  // Reading the whole file gives state, record and zone apart, so the ninth line can be checked
  // without disturbing the eight-field record.
  EXPECT_EQ(file.state, UserCityFileState::kUsable);
  EXPECT_EQ(file.record, kHereville);
  EXPECT_EQ(file.timeZoneName, "Pacific/Auckland");
}

// The lines of kHereville, then `more`.
std::string HerevilleAnd(const std::vector<std::string>& more) {
  std::vector<std::string> lines(kHereville.begin(), kHereville.end());
  lines.insert(lines.end(), more.begin(), more.end());
  return CrLfLines(lines);
}

TEST_F(UserCityFileTest, TheNinthLineNamesTheZone) {
  // Blanks after a zone name are dropped and an empty ninth line counts as no zone. A name is
  // judged here by its form, not by whether the database has it; a blank before the name is
  // damage, as the refused cases further down show.
  const struct {
    const char* name;
    std::string bytes;
    const char* zone;
  } cases[] = {
      {"eight lines", HerevilleAnd({}), ""},
      {"a zone", HerevilleAnd({"Asia/Kathmandu"}), "Asia/Kathmandu"},
      {"an empty ninth line", HerevilleAnd({""}), ""},
      {"blanks after the name", HerevilleAnd({"Asia/Kathmandu \t"}), "Asia/Kathmandu"},
      {"signs and digits", HerevilleAnd({"Etc/GMT-14"}), "Etc/GMT-14"},
      // Not this computer's zone, or not yet: the clock falls back, the file
      // is sound.
      {"a zone the database lacks", HerevilleAnd({"Mars/Olympus"}), "Mars/Olympus"},
      {"lines after the ninth are not read", HerevilleAnd({"Asia/Kathmandu", "?? !"}),
       "Asia/Kathmandu"},
  };
  for (const auto& c : cases) {
    // Each case overwrites the file of the one before, so the cases share one directory and need
    // no clearing up.
    PutFileBytes(kUserCityFileName, c.bytes);
    const UserCityFile file = ReadUserCityFile();
    EXPECT_EQ(file.state, UserCityFileState::kUsable) << c.name << ": " << file.problem;
    EXPECT_EQ(file.record, kHereville) << c.name;
    EXPECT_EQ(file.timeZoneName, c.zone) << c.name;
  }
}

TEST_F(UserCityFileTest, ReadsTolerantly) {
  // Blanks are trimmed at the end of a line and kept at the start: " A  " reads as " A". The
  // limits case holds the largest values accepted, a name of 79 letters among them; 80 is refused
  // below. Degrees and minutes are held to separate ranges, so latitude 90 with 59 minutes passes.
  const struct {
    const char* name;
    std::string bytes;
    CityRecord record;
  } cases[] = {
      {"lf only, no last line end", "A\n1\n2\nNW\n3\n4\n0\n+01.0",
       {"A", "1", "2", "NW", "3", "4", "0", "+01.0"}},
      {"trailing blanks", CrLfLines({" A  ", "1 ", "2", "NW\t", "3", "4", "0", "+01.0  "}),
       {" A", "1", "2", "NW", "3", "4", "0", "+01.0"}},
      {"limits", CrLfLines({std::string(79, 'n'), "90", "59", "SE", "359", "59", "10", "-12.0"}),
       {std::string(79, 'n'), "90", "59", "SE", "359", "59", "10", "-12.0"}},
  };
  for (const auto& c : cases) {
    PutFileBytes(kUserCityFileName, c.bytes);
    EXPECT_EQ(ReadUserCity(), c.record) << c.name;
    // An empty failure text is how a usable file is told from the other states.
    EXPECT_EQ(UserCityFileFailure(), "") << c.name;
  }
}

// A good file with line `k` replaced.
std::string WithLine(std::size_t k, const std::string& line) {
  CityRecord record = kHereville;
  record[k] = line;
  return CrLfLines(std::vector<std::string>(record.begin(), record.end()));
}

TEST_F(UserCityFileTest, DamagedFilesAreRefusedWithWhatIsWrong) {
  const struct {
    const char* name;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"huge zone", WithLine(kCityZone, "+100000000000000000000.0"), "line 8: Invalid zone"},
      {"negative zone", WithLine(kCityZone, "-99999999999999999999999999999999999.0"),
       "line 8: Invalid zone"},
      {"zone past +13", WithLine(kCityZone, "+13.5"), "line 8: Invalid zone"},
      {"zone not a number", WithLine(kCityZone, "+01.0x"), "line 8: the zone is not a number"},
      {"huge longitude", WithLine(kLongitudeDegrees, "2147483647"),
       "line 5: Longitude degrees must be between 0 and 359"},
      {"longitude too large for 32 bits", WithLine(kLongitudeDegrees, "99999999999"),
       "line 5: not a whole number"},
      {"latitude past 90", WithLine(kLatitudeDegrees, "91"),
       "line 2: Latitude degrees must be between 0 and 90"},
      {"minutes a word", WithLine(kLatitudeMinutes, "half"), "line 3: not a whole number"},
      {"hemispheres wrong", WithLine(kHemispheres, "SN"),
       "line 4: the hemispheres must be N or S, then W or E"},
      {"one hemisphere", WithLine(kHemispheres, "S"), "line 4: the hemispheres"},
      {"country 11", WithLine(kCityCountry, "11"), "line 7: the country must be"},
      {"country a word", WithLine(kCityCountry, "NZ"), "line 7: the country must be"},
      {"no name", WithLine(kCityName, "   "), "line 1: You must give your city a name"},
      {"long name", WithLine(kCityName, std::string(80, 'n')), "line 1: longer than 79"},
      {"a missing line", CrLfLines({"A", "1", "2", "NW", "3", "4", "0"}), "it has 7 of its 8 lines"},
      {"empty", "", "it has 0 of its 8 lines"},
      {"one megabyte line", WithLine(kCityName, std::string(1 << 20, 'n')),
       "larger than a home-location file can be"},
      {"zone name with a blank", HerevilleAnd({"America/New York"}),
       "line 9: not the name of a time zone"},
      {"zone name of a path", HerevilleAnd({"../../etc/passwd"}), "line 9: not the name"},
      {"zone name after a blank", HerevilleAnd({" Europe/London"}), "line 9: not the name"},
      {"zone name of 65 letters", HerevilleAnd({std::string(65, 'Z')}), "line 9: not the name"},
      {"zone name past 79", HerevilleAnd({std::string(80, 'Z')}), "line 9: longer than 79"},
      {"damage before the zone is named first", WithLine(kLatitudeDegrees, "91") + "?\r\n",
       "line 2: Latitude degrees"},
      // These once reached the calendar file, which RFC 5545 forbids, and
      // the terminal through the text reports.
      {"escape in the name", WithLine(kCityName, "Here\x1b[2Jville"),
       "line 1: the name holds a control character"},
      {"tab in the name", WithLine(kCityName, "Here\tville"),
       "line 1: the name holds a control character"},
      {"DEL in the name", WithLine(kCityName, "Here\x7fville"),
       "line 1: the name holds a control character"},
      {"byte-order mark", "\xEF\xBB\xBF" + WithLine(kCityName, "Hereville"),
       "line 1: it starts with a byte-order mark"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PutFileBytes(kUserCityFileName, c.bytes);
    const UserCityFile file = ReadUserCityFile();
    EXPECT_EQ(file.state, UserCityFileState::kDamaged);
    // rfind with position 0 can match at the very start or not at all, which makes it a "starts
    // with" test.
    EXPECT_EQ(file.problem.rfind(c.problem, 0), 0u) << file.problem;
    // The text for the user wraps the same problem in the file's absolute path, although the tests
    // name the file relative to the scratch directory.
    const std::string failure = UserCityFileFailure();
    EXPECT_EQ(failure.rfind("File: /", 0), 0u) << failure;
    EXPECT_NE(failure.find("/ZX_ALMAN.ZON is damaged (" + file.problem + ")"), std::string::npos)
        << failure;
    EXPECT_EQ(ReadUserCity(), CityRecord{});  // nothing of it is applied
  }
}

TEST_F(UserCityFileTest, UnreadableFileIsNamedAndLeftAlone) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  const std::string saved = FileBytes(kUserCityFileName);
  std::filesystem::permissions(kUserCityFileName, std::filesystem::perms::none);
  // The checks run in a child as an ordinary user because root is not held back by permission bits
  // and could read the file after all. The child answers with a number, so a failure tells which
  // step went wrong: 1 the state, 2 the message, 3 a record that was not empty, 4 a write that
  // went through.
  const int outcome = zx_test::InChildAsOrdinaryUser([] {
    if (ReadUserCityFile().state != UserCityFileState::kUnreadable) return 1;
    if (UserCityFileFailure().find("ZX_ALMAN.ZON cannot be read (Permission denied)") ==
        std::string::npos) {
      return 2;
    }
    if (ReadUserCity() != CityRecord{}) return 3;
    // A file that cannot be read must not be overwritten either, as the user's city may still be
    // in it.
    return WriteUserCity(kHereville) ? 4 : 0;
  });
  EXPECT_EQ(outcome, 0);
  // The permissions come back before the bytes are compared, or the test itself could not read the
  // file when run by an ordinary user.
  std::filesystem::permissions(kUserCityFileName, std::filesystem::perms::owner_all);
  EXPECT_EQ(FileBytes(kUserCityFileName), saved);
  // One entry in the directory shows that the refused write left no second file behind.
  EXPECT_EQ(Entries(), std::vector<std::string>{kUserCityFileName});
}

TEST_F(UserCityFileTest, MissingFileIsReportedNotRead) {
  EXPECT_FALSE(UserCityFileExists());
  EXPECT_EQ(ReadUserCityFile().state, UserCityFileState::kMissing);
  // A missing file has a fixed message without a path, unlike damaged and unreadable ones.
  EXPECT_EQ(UserCityFileFailure(), kUserCityFileMissing.text);
  EXPECT_EQ(ReadUserCity(), CityRecord{});
  EXPECT_EQ(kUserCityFileMissing.text, "File: ZX_ALMAN.ZON missing! Please re-install Zodiax");
  EXPECT_EQ(kUserCityFileMissing.caption, "Fatal Error");
}

TEST_F(UserCityFileTest, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  const std::string before = FileBytes(kUserCityFileName);
  {
    // The name alone is 20 characters, so a limit of 10 stops the write before the record is
    // complete. The block ends the limit's life before the old file is compared.
    zx_test::FileSizeLimit limit(10);
    EXPECT_FALSE(WriteUserCity({"Elsewhere, Somewhere", "1", "2", "NW", "3", "4", "0", "+00.0"}));
  }
  EXPECT_EQ(FileBytes(kUserCityFileName), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{kUserCityFileName});
}

// A pasted tab would make the file damaged on the next start.
TEST_F(UserCityFileTest, ControlBytesInATypedNameAreWrittenAsBlanks) {
  // Both control bytes become blanks: the tab leaves "Here ville", and the escape leaves a blank
  // at the end that the reader trims.
  CityRecord typed = kHereville;
  typed[kCityName] = "Here\tville\x1b";
  ASSERT_TRUE(WriteUserCity(typed));
  CityRecord expected = kHereville;
  expected[kCityName] = "Here ville";  // the trailing blank is dropped on reading
  EXPECT_EQ(ReadUserCity(), expected);
}

// The home-location file is written by the one writer: a FIFO by its name
// is neither read as the file nor replaced by one.
TEST_F(UserCityFileTest, FifoIsNeitherReadNorReplaced) {
  ASSERT_EQ(::mkfifo(kUserCityFileName, 0600), 0);
  // A plain open for reading would wait for a writer that never comes, so getting an answer at all
  // is part of this check.
  EXPECT_EQ(ReadUserCityFile().state, UserCityFileState::kUnreadable);
  std::string why;
  EXPECT_FALSE(WriteUserCity(kHereville, {}, &why));
  EXPECT_EQ(why, "will not replace it, as it is a FIFO");
  EXPECT_EQ(std::filesystem::status(kUserCityFileName).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(Entries(), std::vector<std::string>{kUserCityFileName});
}

// The settings choose the city: continent 10 with index -1 means the user's file, other values a
// place in the fixture's table. LoadHomeLocation takes the settings as input and also writes
// Country and HomeZoneText back into them.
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
  // The literal is split after \xb0 because a hex escape takes in all the hex digits that follow;
  // unsplit, the 17 would become part of it.
  EXPECT_EQ(home.LatitudeText, "[35\xb0" "17'S]");
  EXPECT_EQ(s.HomeContinent, 4);
  EXPECT_EQ(s.HomeCityIndex, 5);
  // The zone of the database's city at that place.
  EXPECT_EQ(home.TimeZoneName, "Australia/Sydney");
}

TEST_F(HomeCityTest, DefaultsLoadLondon) {
  // The settings are left as constructed, so this fixes the home city of a first start.
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  EXPECT_EQ(home.LongitudeText, "[000\xb0" "10'W]");
  EXPECT_EQ(s.HomeZoneText, "+00.0");
  EXPECT_EQ(HomeCityName(cities, s), "London, England");
  EXPECT_EQ(home.TimeZoneName, "Europe/London");
}

TEST_F(HomeCityTest, UserHomeCity) {
  ASSERT_TRUE(WriteUserCity(kHereville));
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  // A zone that differs from the file's "+12.0" shows that loading replaces it.
  s.HomeZoneText = "+00.0";
  EXPECT_EQ(HomeCityName(cities, s), "Hereville, Nowhere");
  EXPECT_EQ(HomeCityRecord(cities, s), kHereville);
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded);
  EXPECT_EQ(s.Country, 10);
  EXPECT_EQ(s.HomeZoneText, "+12.0");
  EXPECT_EQ(home.LongitudeText, "[359\xb0" "07'E]");
  EXPECT_EQ(home.TimeZoneName, "") << "a typed city keeps the zone and rule it was given";
}

TEST_F(HomeCityTest, UserHomeCityWithItsZone) {
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  for (const char* zone : {"Pacific/Auckland", "Mars/Olympus"}) {
    ASSERT_TRUE(WriteUserCity(kHereville, zone));
    const std::string saved = FileBytes(kUserCityFileName);
    EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::Loaded) << zone;
    EXPECT_EQ(home.TimeZoneName, zone);
    // One the database lacks stays the city's zone; the clock keeps the
    // zone text and the country's rule.
    EXPECT_EQ(s.HomeZoneText, "+12.0") << zone;
    EXPECT_EQ(HomeCityRecord(cities, s), kHereville) << zone;
    // Loading must not write the file back, even for a zone the database lacks.
    EXPECT_EQ(FileBytes(kUserCityFileName), saved) << zone;
  }
}

TEST_F(HomeCityTest, MissingUserCityFileLoadsNothing) {
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  s.Country = 6;
  // The copy lets the whole of the settings be compared, so a load that failed halfway, after
  // setting the country for instance, would show.
  const settings::Settings before = s;
  EXPECT_EQ(LoadHomeLocation(cities, s, home), HomeLoad::UserCityFileUnusable);
  EXPECT_EQ(s, before);
  EXPECT_TRUE(home.LatitudeText.empty());
  EXPECT_EQ(Entries(), std::vector<std::string>{});  // nothing written
}

}  // namespace
}  // namespace location
