/*
 * Drives the settings reader and writers on a file in a scratch directory and compares both the
 * fields and the bytes left on disk. The file holds one value per line, found by position: the
 * home zone takes the first five lines, a character on each, and the five recent places take the
 * last ten. Reading returns the settings, the zone as a number and how the file was found, and
 * creates the file when it is missing. Damaged content is read with substitutes, while a file that
 * cannot be read or replaced has to stay as it was.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <functional>

#include "engine/real48.h"
#include "scratch_directory.h"
#include "platform/text_file.h"
#include "settings/zone_text.h"

namespace settings {
namespace {

using zx_test::CrLfLines;
using zx_test::FileBytes;
using zx_test::PutFileBytes;

// The 38 lines a first start writes.
const std::vector<std::string> kDefaultLines = {
    "+", "0", "0", ".", "0", "0", "1", "1", "1", "1", "0", "1", "1", "1", "1", "1", "1", "0", "1",
    "0", "1", "0", "0", "0", "0", "2", "135", "0", "-2", "-2", "-2", "-2", "-2", "-2", "-2", "-2",
    "-2", "-2"};

// Settings in which every field differs from its default.
Settings Unusual() {
  // A field that the writer or the reader forgets comes back as its default, so a comparison with
  // these settings catches it. A new field needs a value here too, or its loss goes unnoticed.
  Settings s;
  s.HomeZoneText = "-03.5";
  s.Use24HourClock = true;
  s.DayMonthOrder = false;
  s.IconShowsTime = false;
  s.HourlyChime = false;
  s.IconShowsMoon = false;
  s.AlwaysOnTop = true;
  s.ShowChristianEvents = false;
  s.ShowNationalEvents = false;
  s.ShowWorldwideEvents = false;
  s.ShowSaints = false;
  s.ShowMoonPhases = false;
  s.ShowWeekNumbers = false;
  s.ApproximatePhases = true;
  s.ShowEarthPosition = false;
  s.Country = 10;
  s.ShowOnThisDayAtStartup = false;
  s.DistanceUnit = 3;
  s.TwilightType = 2;
  s.DisableDst = true;
  s.ReservedFlag = true;
  s.HomeContinent = 10;
  s.HomeCityIndex = -1;
  s.UserCityDefined = true;
  s.RecentPlaces = {{{10, -1}, {9, 108}, {1, 83}, {6, 38}, {4, 5}}};
  return s;
}

class SettingsFileTest : public zx_test::InScratchDirectory {};

TEST_F(SettingsFileTest, FirstStartCreatesTheDefaultFile) {
  const SettingsLoad load = ReadSettingsFile();
  EXPECT_TRUE(load.firstRun);
  EXPECT_FALSE(load.createFailed);
  EXPECT_EQ(load.settings, Settings{});
  EXPECT_EQ(real48::ToLongDouble(load.homeZone), 0.0L);
  EXPECT_EQ(FileBytes(kSettingsFileName), CrLfLines(kDefaultLines));
  // The listing also shows that creating the file leaves nothing else beside it.
  EXPECT_EQ(Entries(), std::vector<std::string>{kSettingsFileName});
}

TEST_F(SettingsFileTest, SecondStartReadsTheFileItCreated) {
  // Called for its side effect: the scratch directory starts empty, so this creates the file that
  // the next call reads.
  ReadSettingsFile();
  const SettingsLoad load = ReadSettingsFile();
  EXPECT_FALSE(load.firstRun);
  EXPECT_EQ(load.settings, Settings{});
}

TEST_F(SettingsFileTest, EveryFieldSurvivesWriteAndRead) {
  const Settings s = Unusual();
  ASSERT_TRUE(WriteSettingsFile(s, s.HomeZoneText));
  // The limit of 50 is above the 38 lines expected, so surplus lines would show in the count.
  const std::vector<std::string> lines = platform::ReadTextLines(kSettingsFileName, 50);
  ASSERT_EQ(lines.size(), kSettingsLineCount);
  // Fixed positions are checked as well as the round trip, because a writer and a reader that both
  // swapped the same two lines would still agree with each other.
  EXPECT_EQ(lines[19], "10");  // New Zealand
  EXPECT_EQ(lines[26], "-1");
  EXPECT_EQ(lines[28], "10");
  const SettingsLoad load = ReadSettingsFile();
  EXPECT_FALSE(load.firstRun);
  EXPECT_EQ(load.settings, s);
  EXPECT_EQ(real48::ToLongDouble(load.homeZone), -3.5L);
}

// The zone text is a separate argument, so a zone can be written that the settings do not hold
// yet: "+09.5" goes to disk while HomeZoneText stays "+00.0".
TEST_F(SettingsFileTest, WriterTakesItsZoneTextForLinesOneToFive) {
  Settings s;
  ASSERT_TRUE(WriteSettingsFile(s, "+09.5"));
  const auto lines = platform::ReadTextLines(kSettingsFileName, 5);
  EXPECT_EQ(lines, (std::vector<std::string>{"+", "0", "9", ".", "5"}));
  EXPECT_EQ(s.HomeZoneText, "+00.0");  // committing it is the caller's business
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  std::function<void(const Settings&)> check;
};

TEST_F(SettingsFileTest, DamagedFilesReadWithoutFailing) {
  // What a file that exists but lacks these lines gives: flags off and numbers 0, not the
  // first-start defaults. DayMonthOrder, for one, is on by default, and an unset recent place is
  // -2, -2 rather than 0, 0.
  const auto allOff = [](const Settings& s) {
    EXPECT_FALSE(s.DayMonthOrder);
    EXPECT_FALSE(s.ShowOnThisDayAtStartup);
    EXPECT_FALSE(s.UserCityDefined);
    EXPECT_EQ(s.Country, 0);
    EXPECT_EQ(s.HomeContinent, 2);  // 0 is no continent: the default
    EXPECT_EQ(s.HomeCityIndex, 0);
    EXPECT_EQ(s.RecentPlaces[4], (RecentPlace{0, 0}));
  };
  std::vector<std::string> lfOnly = kDefaultLines;
  // Differs from the default 0, so reading 9 proves that lines ending in LF alone were split and
  // counted correctly.
  lfOnly[19] = "9";
  std::string lf;
  for (const auto& l : lfOnly) lf += l + "\n";
  std::vector<std::string> blanks = kDefaultLines;
  blanks[6] = "1   ";
  blanks[19] = " 7 ";
  blanks[26] = "42\t";
  std::vector<std::string> words = kDefaultLines;
  words[6] = "y";
  words[7] = "true";
  words[19] = "abc";
  words[26] = "12x";
  // The distance unit 4 and the continent 11 are one past 3 and 10, which the round trip above
  // accepts. The substitute depends on the field: 0 for the country, 2 for the home continent, -2
  // for a recent place.
  std::vector<std::string> outOfRange = kDefaultLines;
  outOfRange[19] = "57";
  outOfRange[21] = "4";
  outOfRange[22] = "-1";
  outOfRange[25] = "11";
  outOfRange[28] = "40000";
  const std::vector<DamagedCase> cases = {
      {"empty", "",
       [&](const Settings& s) {
         allOff(s);
         EXPECT_EQ(s.HomeZoneText, "+00.0");
       }},
      {"short", CrLfLines({"-", "0", "3"}),
       [&](const Settings& s) {
         allOff(s);
         // Three lines give the sign and both hour digits; the missing point and decimal are
         // filled in as ".0".
         EXPECT_EQ(s.HomeZoneText, "-03.0");
       }},
      {"binary", std::string("\x00\x01\xff\xfe\x80\r\n\x1a\x00", 9),
       [&](const Settings& s) {
         allOff(s);
         EXPECT_EQ(s.HomeZoneText, "+00.0");  // not a zone text
       }},
      {"one_huge_line", std::string(100000, '1'),
       [](const Settings& s) {
         EXPECT_EQ(s.HomeZoneText, "+00.0");
         EXPECT_FALSE(s.DayMonthOrder);
       }},
      {"lf_only", lf, [](const Settings& s) { EXPECT_EQ(s.Country, 9); }},
      {"no_last_line_end", CrLfLines(kDefaultLines).substr(0, CrLfLines(kDefaultLines).size() - 2),
       [](const Settings& s) { EXPECT_EQ(s.RecentPlaces[4], RecentPlace{}); }},
      {"trailing_and_leading_blanks", CrLfLines(blanks),
       [](const Settings& s) {
         EXPECT_TRUE(s.DayMonthOrder);
         EXPECT_EQ(s.Country, 7);
         EXPECT_EQ(s.HomeCityIndex, 42);
       }},
      {"words", CrLfLines(words),
       [](const Settings& s) {
         EXPECT_FALSE(s.DayMonthOrder);
         EXPECT_FALSE(s.IconShowsTime);
         EXPECT_EQ(s.Country, 0);
         EXPECT_EQ(s.HomeCityIndex, 135);  // not a number: the default
       }},
      {"out_of_range", CrLfLines(outOfRange),
       [](const Settings& s) {
         EXPECT_EQ(s.Country, 0);
         EXPECT_EQ(s.DistanceUnit, 0);
         EXPECT_EQ(s.TwilightType, 0);
         EXPECT_EQ(s.HomeContinent, 2);
         EXPECT_EQ(s.RecentPlaces[0].Continent, -2);
       }},
      {"zone outside -12 to +13", CrLfLines({"+", "9", "9", ".", "5"}),
       [](const Settings& s) { EXPECT_EQ(s.HomeZoneText, "+00.0"); }},
      {"zone -12.0 kept", CrLfLines({"-", "1", "2", ".", "0"}),
       [](const Settings& s) { EXPECT_EQ(s.HomeZoneText, "-12.0"); }},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites the previous case's file, so the file exists at each read and firstRun must stay
    // false.
    PutFileBytes(kSettingsFileName, c.bytes);
    const SettingsLoad load = ReadSettingsFile();
    EXPECT_FALSE(load.firstRun);
    c.check(load.settings);
    EXPECT_EQ(FileBytes(kSettingsFileName), c.bytes);  // not repaired by reading
  }
}

// Characters are taken by position: the comma in "+05,5" is not looked at, and the x in "+1x.5"
// counts as 0, which gives 10.5.
TEST_F(SettingsFileTest, ZoneFromZoneTextGoesByDigits) {
  const struct {
    const char* text;
    long double zone;
  } cases[] = {{"-03.5", -3.5L}, {"+05.5", 5.5L}, {"+00.0", 0.0L}, {"-00.0", 0.0L},
               {"+13.0", 13.0L}, {"+05,5", 5.5L}, {"+1x.5", 10.5L}, {"", 0.0L}};
  for (const auto& c : cases) {
    const Real48 zone = ZoneFromZoneText(c.text);
    EXPECT_EQ(real48::ToLongDouble(zone), c.zone) << c.text;
    if (c.zone == 0) {
      // Minus zero compares equal to zero, so the check above cannot tell them apart; the sign
      // would show in this last byte.
      EXPECT_EQ(zone.b[5], 0) << c.text << ": no negative zero";
    }
  }
}

TEST_F(SettingsFileTest, OnThisDayWriterKeepsLinesOneToFive) {
  std::vector<std::string> onDisk = kDefaultLines;
  onDisk[0] = "-";
  onDisk[2] = "3";
  onDisk[4] = "5";
  PutFileBytes(kSettingsFileName, CrLfLines(onDisk));
  Settings s;  // committed zone "+00.0" differs from the file's
  s.ShowOnThisDayAtStartup = false;
  ASSERT_TRUE(WriteSettingsFileKeepingZoneLines(s));
  std::vector<std::string> expected = kDefaultLines;
  for (int i = 0; i < 5; ++i) expected[i] = onDisk[i];
  expected[20] = "0";
  EXPECT_EQ(FileBytes(kSettingsFileName), CrLfLines(expected));
}

TEST_F(SettingsFileTest, OnThisDayWriterFallsBackToTheCommittedZone) {
  PutFileBytes(kSettingsFileName, CrLfLines({"-", "1"}));
  Settings s;
  s.HomeZoneText = "+09.5";
  ASSERT_TRUE(WriteSettingsFileKeepingZoneLines(s));
  const auto lines = platform::ReadTextLines(kSettingsFileName, 5);
  // The choice is made line by line: "-" and "1" come from the file, and the three lines it lacks
  // come from the last three characters of "+09.5".
  EXPECT_EQ(lines, (std::vector<std::string>{"-", "1", "9", ".", "5"}));
}

TEST_F(SettingsFileTest, FailedWriteKeepsFileAndSettings) {
  PutFileBytes(kSettingsFileName, CrLfLines(kDefaultLines));
  const Settings s = Unusual();
  const Settings before = s;
  {
    // All 38 lines hold at least one character and a CR LF, so the file needs at least 114 bytes
    // and a 20-byte limit must stop the write. The inner scope lifts the limit before the checks
    // that follow.
    zx_test::FileSizeLimit limit(20);
    EXPECT_FALSE(WriteSettingsFile(s, s.HomeZoneText));
    EXPECT_FALSE(WriteSettingsFileKeepingZoneLines(s));
  }
  EXPECT_EQ(s, before);
  EXPECT_EQ(FileBytes(kSettingsFileName), CrLfLines(kDefaultLines));
  EXPECT_EQ(Entries(), std::vector<std::string>{kSettingsFileName});
}

TEST_F(SettingsFileTest, FirstStartThatCannotCreateTheFileRunsOnDefaults) {
  std::filesystem::create_directory("ro");
  ::chmod("ro", 0555);  // no file can be made in it
  // The child keeps the change of directory and of user out of this process, and dropping root
  // makes the read-only mode count. Its exit code names the check that failed, as a gtest failure
  // recorded in the child would not reach the parent.
  const int outcome = zx_test::InChildAsOrdinaryUser([] {
    if (::chdir("ro") != 0) return 1;
    const SettingsLoad load = ReadSettingsFile();
    if (!load.firstRun || !load.createFailed || !(load.settings == Settings{})) return 2;
    return std::filesystem::is_empty(".") ? 0 : 3;
  });
  EXPECT_EQ(outcome, 0);
}

// A FIFO or a device by the settings file's name once read as a missing
// file, and the defaults were written over it.
TEST_F(SettingsFileTest, WhatIsNotAnOrdinaryFileIsLeftAlone) {
  // When make returns false the case is skipped; kind is the file type that must still be there
  // after the read and the refused write.
  struct Case {
    const char* name;
    std::function<bool()> make;
    std::filesystem::file_type kind;
  };
  const Case cases[] = {
      {"fifo", [] { return ::mkfifo(kSettingsFileName, 0600) == 0; },
       std::filesystem::file_type::fifo},
      {"link_to_a_device",
       [] {
         // The link dangles until the device is made. If that fails, the clean-up at the end of
         // the loop removes it.
         std::filesystem::create_symlink("null", kSettingsFileName);
         return zx_test::MakePrivateDevice("null", 3);
       },
       std::filesystem::file_type::character},
      {"directory", [] { return std::filesystem::create_directory(kSettingsFileName); },
       std::filesystem::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.make()) {
      std::cout << "[ SKIPPED  ] case " << c.name << ": no private device can be made here\n";
    } else {
      // A plain blocking open of the FIFO would wait for a writer, so a reader that did that would
      // hang this test rather than fail it.
      const SettingsLoad load = ReadSettingsFile();
      EXPECT_FALSE(load.firstRun);
      EXPECT_EQ(load.unreadable, "not an ordinary file");
      EXPECT_FALSE(WriteSettingsFile(load.settings, load.settings.HomeZoneText));
      // status() follows links, so the link case reports the device behind it.
      EXPECT_EQ(std::filesystem::status(kSettingsFileName).type(), c.kind);
    }
    // Runs after skipped cases too, since the next case needs the settings file's name free.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::filesystem::remove_all(entry.path());
    }
  }
}

// An unreadable settings file once read as all zeros and was replaced by
// them at the first save.
TEST_F(SettingsFileTest, UnreadableFileIsLeftByteForByte) {
  // Built from non-default settings, so a file overwritten with defaults or zeros could not match
  // these bytes.
  const std::string saved = CrLfLines(SettingsFileLines(Unusual(), ZoneLinesOf("-03.5")));
  PutFileBytes(kSettingsFileName, saved);
  ::chmod(kSettingsFileName, 0);
  const int outcome = zx_test::InChildAsOrdinaryUser([] {
    const SettingsLoad load = ReadSettingsFile();
    if (load.unreadable != "Permission denied" || load.firstRun) return 1;
    if (!(load.settings == Settings{})) return 2;  // the defaults, in memory
    // The child may write to the directory, so the file's mode alone would not prevent a new file
    // being put in its place; the refusal has to come from the writer.
    if (WriteSettingsFile(load.settings, load.settings.HomeZoneText)) return 3;
    if (WriteSettingsFileKeepingZoneLines(load.settings)) return 4;
    return LastSettingsWriteFailure().starts_with("cannot replace it") ? 0 : 5;
  });
  EXPECT_EQ(outcome, 0);
  ::chmod(kSettingsFileName, 0600);
  // Reading the bytes back needs the permissions restored just above, unless the test runs as
  // root.
  EXPECT_EQ(FileBytes(kSettingsFileName), saved);
  EXPECT_EQ(Entries(), std::vector<std::string>{kSettingsFileName});
  EXPECT_NE(UnreadableSettingsMessage("Permission denied").find("zxalman3.ini cannot be read"),
            std::string::npos);
}

TEST_F(SettingsFileTest, SymlinkedFileIsUpdatedThroughTheLink) {
  std::filesystem::create_directory("config");
  PutFileBytes("config/zodiax.ini", CrLfLines(kDefaultLines));
  std::filesystem::create_symlink("config/zodiax.ini", kSettingsFileName);
  ASSERT_TRUE(WriteSettingsFile(Unusual(), "-03.5"));
  // Putting a new file at the link's own name would leave an ordinary file here and the old
  // settings in config, so both the link and its target are checked.
  EXPECT_TRUE(std::filesystem::is_symlink(kSettingsFileName));
  EXPECT_EQ(ReadSettingsFile().settings, Unusual());
  EXPECT_EQ(FileBytes("config/zodiax.ini"),
            CrLfLines(SettingsFileLines(Unusual(), ZoneLinesOf("-03.5"))));
}

}  // namespace
}  // namespace settings
