/*
 * Drives the reports command in two ways and checks its exit status, its messages and the files it
 * leaves. In-process tests call RunReportsCommand with a supplied year and month and two string
 * streams, so the result does not depend on the real clock. Tests about signals, size limits,
 * parallel runs or engine loading start the built program through a shell instead. The fixture's
 * tests use relative names, so the current directory is shared state: a test that changes it steps
 * back before it lists the entries. Parser tests use neither files nor the fixture.
 */
#include "reports/reports_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "location/user_city_file.h"
#include "report_fakes.h"
#include "reports/reports_command_line.h"
#include "settings/settings_file.h"
#include "scratch_directory.h"

namespace reports {
namespace {

using Names = std::vector<std::string>;
// In name order, because tests compare this list with the whole of Entries(): one further file,
// such as a leftover temporary one, makes them fail.
const Names kReportFiles = {"CALENDAR.TXT", "MOON.TXT", "SUNRISE.TXT"};

TEST(ReportsCommandLine, ReadsYearMonthAndIndent) {
  struct Case {
    Names args;
    int year, month;
    bool indent;
  };
  // Values may follow an option as the next argument or after an equals sign, in any order. 1753
  // and 2153 are both ends of the permitted years. An option left out keeps the 2024 and 7 handed
  // to the parser, as the --dir row shows.
  const Case cases[] = {
      {{}, 2024, 7, true},  // today's month and year
      {{"--year", "1996", "--month", "3"}, 1996, 3, true},
      {{"--month=12", "--year=1753", "--no-indent"}, 1753, 12, false},
      {{"--dir", "/tmp"}, 2024, 7, true},
      {{"--year", "2153", "--month", "1"}, 2153, 1, true},
  };
  for (const Case& c : cases) {
    const ReportsCommandLine line = ParseReportsCommandLine(c.args, 2024, 7);
    EXPECT_EQ(line.action, ReportsCommandLine::Run) << line.ErrorText;
    EXPECT_EQ(line.Year, c.year);
    EXPECT_EQ(line.Month, c.month);
    EXPECT_EQ(line.ReportIndent, c.indent);
  }
  EXPECT_EQ(ParseReportsCommandLine({"--help"}, 2024, 7).action, ReportsCommandLine::ShowHelp);
  EXPECT_EQ(ParseReportsCommandLine({}, 2024, 7).PdfFile, "");
  EXPECT_EQ(ParseReportsCommandLine({"--pdf", "year.pdf"}, 2024, 7).PdfFile, "year.pdf");
  // After an equals sign the value may itself begin with dashes: here the file name is
  // "--year.pdf", not a further option.
  EXPECT_EQ(ParseReportsCommandLine({"--pdf=--year.pdf"}, 2024, 7).PdfFile, "--year.pdf");
}

TEST(ReportsCommandLine, RejectsBadArguments) {
  // 1752, 2154, 0 and 13 lie one step outside the ranges, and "96x" shows that leading digits do
  // not save a value. The last rows but one expect control bytes and 0x9b quoted as \x escapes.
  // "19\x9b" "6" is two literals because a hex escape takes every hex digit after it and would
  // swallow the 6.
  const std::pair<Names, const char*> cases[] = {
      {{"--year", "1752"}, "the year must be a number from 1753 to 2153, not \"1752\""},
      {{"--year=2154"}, "the year must be a number from 1753 to 2153, not \"2154\""},
      {{"--year", "96x"}, "the year must be a number from 1753 to 2153, not \"96x\""},
      {{"--month", "0"}, "the month must be a number from 1 to 12, not \"0\""},
      {{"--month", "13"}, "the month must be a number from 1 to 12, not \"13\""},
      {{"--month"}, "--month needs a value"},
      {{"--dir"}, "--dir needs a value"},
      {{"--dir="}, "--dir needs a directory"},
      {{"--pdf"}, "--pdf needs a file name"},
      {{"--pdf="}, "--pdf needs a file name"},
      {{"--indent"}, "unknown option \"--indent\""},
      {{"--no-indent=1"}, "unknown option \"--no-indent=1\""},
      {{"1996"}, "unexpected argument \"1996\""},
      {{"\x1b]0;owned\x07"}, "unexpected argument \"\\x1b]0;owned\\x07\""},
      {{"--year", "19\x9b" "6"}, "the year must be a number from 1753 to 2153, not \"19\\x9b6\""},
      {{"--\x7f"}, "unknown option \"--\\x7f\""},
      {{"--ics", "a.ics", "--pdf", "a.pdf"}, "--ics and --pdf cannot be given together"},
  };
  for (const auto& [args, error] : cases) {
    const ReportsCommandLine line = ParseReportsCommandLine(args, 2024, 7);
    EXPECT_EQ(line.action, ReportsCommandLine::Error) << error;
    EXPECT_EQ(line.ErrorText, error);
  }
}

class ReportsCommand : public zx_test::InScratchDirectory {
 protected:
  // Clears both streams first, so after several runs in one test the checks see only the latest.
  // July 2024 stands for today.
  int Run(const Names& args, ReportFileSystem& files) {
    out_.str("");
    errors_.str("");
    return RunReportsCommand(args, 2024, 7, files, out_, errors_);
  }
  int Run(const Names& args) {
    CurrentDirectoryFiles files;
    return Run(args, files);
  }
  // Returns one line of a file, counted from 1. The carriage return of a CR LF ending is dropped,
  // so expected strings need no line ending.
  static std::string Line(const std::string& file, int number) {
    std::istringstream in(zx_test::FileBytes(file));
    std::string line;
    for (int i = 0; i < number; ++i) std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::ostringstream out_, errors_;
  // For tests that call RunReportsCommand directly because they need another clock year than the
  // one Run passes.
  CurrentDirectoryFiles files_;
};

// No settings file: the defaults (London from the city database, 0°10' W)
// and no settings file is created.
TEST_F(ReportsCommand, EmptyDirectoryGivesTheLondonReports) {
  EXPECT_EQ(Run({"--year", "1996", "--month", "3"}), kCommandSucceeded) << errors_.str();
  EXPECT_EQ(errors_.str(), "");
  EXPECT_EQ(Entries(), kReportFiles);
  EXPECT_EQ(Line("CALENDAR.TXT", 57), std::string(29, ' ') + "Events (England): 1996");
  EXPECT_EQ(Line("MOON.TXT", 6),
            std::string(20, ' ') + "    Full Moon: Fri  5 Jan 1996 at 08:51 pm");
  // The degree sign is the single byte 0xb0. The literal is split after it, as the digits 30 would
  // otherwise be read as part of the hex escape.
  EXPECT_EQ(Line("SUNRISE.TXT", 3),
            std::string(18, ' ') + "London, England at [51\xb0" "30'N], [000\xb0" "10'W]");
  EXPECT_EQ(Line("SUNRISE.TXT", 7),
            "   Fri  1 Mar 1996:  06:12  06:45  17:41  18:14  S: 04:29  R: 14:00   83%");
}

// The user's own city, the 24-hour clock from the settings and --no-indent;
// the city's country (U.S.A) and zone (-5) apply. Neither file changes.
TEST_F(ReportsCommand, ReadsTheSettingsAndTheUserCity) {
  settings::Settings s;
  s.Use24HourClock = true;
  // The home city is the user's own only when continent and index both hold these special values;
  // the place is then read from ZX_ALMAN.ZON.
  s.HomeContinent = settings::kUserCityContinent;
  s.HomeCityIndex = settings::kUserCityIndex;
  s.UserCityDefined = true;
  const std::string settingsBytes =
      zx_test::CrLfLines(settings::SettingsFileLines(s, settings::ZoneLinesOf("-05.0")));
  // One value to a line: 40 and 0 with the N of "NW" come out below as [40°00'N], 74 and 0 with
  // the W as [074°00'W], and the last line is the zone.
  const std::string cityBytes =
      zx_test::CrLfLines({"Springfield, Somewhere", "40", "0", "NW", "74", "0", "5", "-05.0"});
  zx_test::PutFileBytes(settings::kSettingsFileName, settingsBytes);
  zx_test::PutFileBytes("ZX_ALMAN.ZON", cityBytes);

  EXPECT_EQ(Run({"--year", "1996", "--month", "3", "--no-indent"}), kCommandSucceeded)
      << errors_.str();
  EXPECT_EQ(Line("CALENDAR.TXT", 57), std::string(24, ' ') + "Events (U.S.A): 1996");
  EXPECT_EQ(Line("MOON.TXT", 3), std::string(11, ' ') + "Moon Phases: 1996 (-5.0)");
  // London's full moon at 08:51 pm is 20:51; five hours less gives 15:51. With the indent, the
  // same 24-hour line starts after 26 blanks in the DirectoryOption test, here after 6.
  EXPECT_EQ(Line("MOON.TXT", 6), "      Full Moon: Fri  5 Jan 1996 at 15:51");
  EXPECT_EQ(Line("SUNRISE.TXT", 3),
            std::string(11, ' ') +
                "Springfield, Somewhere  at [40\xb0" "00'N], [074\xb0" "00'W]");
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), settingsBytes);
  EXPECT_EQ(zx_test::FileBytes("ZX_ALMAN.ZON"), cityBytes);
}

TEST_F(ReportsCommand, MissingUserCityFileWritesNothing) {
  settings::Settings s;
  s.HomeContinent = settings::kUserCityContinent;
  s.HomeCityIndex = settings::kUserCityIndex;
  zx_test::PutFileBytes(settings::kSettingsFileName,
                        zx_test::CrLfLines(settings::SettingsFileLines(s, settings::ZoneLinesOf(s.HomeZoneText))));
  EXPECT_EQ(Run({}), kCommandFailed);
  EXPECT_EQ(errors_.str(), "zx_reports: File: ZX_ALMAN.ZON missing! Please re-install Zodiax\n");
  // Only the settings file remains: the home city is checked before the first report is written,
  // so a failure leaves no partial set.
  EXPECT_EQ(Entries(), Names{settings::kSettingsFileName});
}

TEST_F(ReportsCommand, TooLittleSpace) {
  zx_test::FakeReportFiles files;
  // One KB below the 40 KB demanded. The fake's other defaults would let each write succeed, so
  // only the space check can stop this run.
  files.freeBytes = 39 * 1024;
  EXPECT_EQ(Run({}, files), kCommandFailed);
  EXPECT_EQ(errors_.str(), "zx_reports: 40 KB of free disk space needed for reports!\n");
  EXPECT_TRUE(files.order.empty());
}

TEST_F(ReportsCommand, FileThatCannotBeWritten) {
  // A directory under the report's name makes putting the finished file in place fail, even for
  // root, whom permission bits would not stop.
  std::filesystem::create_directory("SUNRISE.TXT");
  EXPECT_EQ(Run({}), kCommandFailed);
  EXPECT_EQ(errors_.str(),
            "zx_reports: The report file SUNRISE.TXT could not be written (cannot put the new "
            "file in place: Is a directory). The reports after it were not written.\n");
}

TEST_F(ReportsCommand, BadArgumentsShowTheUsageAndWriteNothing) {
  for (const Names& args : {Names{"--year", "1752"}, Names{"--month", "13"}, Names{"-x"}}) {
    EXPECT_EQ(Run(args), kCommandBadArguments) << args[0];
    EXPECT_TRUE(errors_.str().starts_with("zx_reports: ")) << errors_.str();
    // The usage follows the message on the error stream, and standard output stays empty, so a
    // script reading it gets no stray text.
    EXPECT_NE(errors_.str().find(kReportsUsage), std::string::npos);
    EXPECT_EQ(out_.str(), "");
  }
  EXPECT_TRUE(Entries().empty());
}

// --help names the directory the run would use, and creates nothing.
TEST_F(ReportsCommand, Help) {
  EXPECT_EQ(Run({"--help"}), kCommandSucceeded);
  EXPECT_EQ(out_.str(), std::string(kReportsUsage) + "\nThis command reads and writes its files in " +
                            std::filesystem::current_path().string() + "\n");
  EXPECT_EQ(Run({"--help", "--dir", "/srv/almanac"}), kCommandSucceeded);
  EXPECT_TRUE(out_.str().ends_with("reads and writes its files in /srv/almanac\n"));
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(ReportsDirectoryText("", false), std::filesystem::current_path().string());
  // Standard output on a full disk once still gave exit status 0.
  const int full = std::system(ZX_REPORTS_PROGRAM " --help >/dev/full 2>/dev/null");
  // system() returns a wait status, and WEXITSTATUS means something only if WIFEXITED holds, hence
  // the ASSERT. Writes to /dev/full fail with "no space left", which must turn into status 1.
  ASSERT_TRUE(WIFEXITED(full));
  EXPECT_EQ(WEXITSTATUS(full), 1);
}

// --dir reads the settings there and writes the reports there; a missing
// directory is an error that writes nothing.
TEST_F(ReportsCommand, DirectoryOption) {
  std::filesystem::create_directory("place");
  settings::Settings s;
  s.Use24HourClock = true;
  zx_test::PutFileBytes("place/" + std::string(settings::kSettingsFileName),
                        zx_test::CrLfLines(settings::SettingsFileLines(s, settings::ZoneLinesOf(s.HomeZoneText))));
  // Absolute, because the run with --dir moves the whole process into that directory. The report
  // is therefore read by its bare name, and ".." leads back before the scratch directory is
  // listed.
  const std::string place = (std::filesystem::current_path() / "place").string();
  EXPECT_EQ(Run({"--year", "1996", "--dir", place}), kCommandSucceeded) << errors_.str();
  EXPECT_EQ(std::filesystem::current_path().string(), place);
  // 20:51 rather than 08:51 pm shows that the settings in the chosen directory were used.
  EXPECT_EQ(Line("MOON.TXT", 6), std::string(20, ' ') + "      Full Moon: Fri  5 Jan 1996 at 20:51");
  std::filesystem::current_path("..");
  EXPECT_EQ(Entries(), Names{"place"});

  EXPECT_EQ(Run({"--dir", place + "/none"}), kCommandFailed);
  EXPECT_EQ(errors_.str(), "zx_reports: the directory \"" + place + "/none\" does not exist\n");
  EXPECT_FALSE(std::filesystem::exists(place + "/none"));
}

// Path bytes in the messages once went to the terminal raw: a name could
// clear the screen or retitle the window.
TEST_F(ReportsCommand, PathsInMessagesAreEscaped) {
  const std::string here = std::filesystem::current_path().string();
  // No directory of these names exists, so each run fails and has to name the path. "\x07" "dir"
  // is split because d is a hex digit; "\x1b[2J" needs no split, as the bracket ends the escape.
  const struct {
    Names args;
    std::string message;
  } cases[] = {
      {{"--dir", "no\x1b[2Jwhere"}, "the directory \"no\\x1b[2Jwhere\" does not exist"},
      {{"--year", "1996", "--ics", "no\x07" "dir/x.ics"},
       "The calendar file " + here + "/no\\x07dir/x.ics could not be written"},
      {{"--year", "1996", "--pdf", "no\x9b" "dir/x.pdf"}, "no\\x9bdir/x.pdf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.args), kCommandFailed);
    EXPECT_NE(errors_.str().find(c.message), std::string::npos) << errors_.str();
    // Finding the escaped text is not enough: the raw byte must also be absent from the whole
    // message.
    for (const char raw : {'\x1b', '\x07', '\x9b'}) {
      EXPECT_EQ(errors_.str().find(raw), std::string::npos) << errors_.str();
    }
  }
  // The home-location file's messages name its directory the same way.
  std::filesystem::create_directory("odd\x1b[2J");
  // The message is built directly from a made-up state and reason, with no such file on disk; only
  // the current directory's name supplies the odd bytes.
  std::filesystem::current_path("odd\x1b[2J");
  EXPECT_NE(location::UserCityFileFailure(location::UserCityFile{
                location::UserCityFileState::kUnreadable, {}, {}, "Permission denied"})
                .find("/odd\\x1b[2J/ZX_ALMAN.ZON cannot be read"),
            std::string::npos);
  std::filesystem::current_path("..");
}

TEST_F(ReportsCommand, ClockYearOutsideTheReportYears) {
  for (int year : {1752, 2154, 32767}) {
    errors_.str("");
    EXPECT_EQ(RunReportsCommand({}, year, 7, files_, out_, errors_), kCommandFailed);
    EXPECT_EQ(errors_.str(), "zx_reports: the clock's year " + std::to_string(year) +
                                 " lies outside 1753 to 2153, the years of the reports; name "
                                 "one with --year\n");
    EXPECT_TRUE(Entries().empty());
  }
  // A year on the command line replaces the clock's before the range is checked, so a wrong clock
  // does not block a run that names its year.
  EXPECT_EQ(RunReportsCommand({"--year", "1996"}, 1752, 7, files_, out_, errors_),
            kCommandSucceeded);
}

// The built program itself, in an empty directory, loading the engine
// from its own directory.
TEST_F(ReportsCommand, ProgramRunInAnEmptyDirectory) {
  const int status = std::system(ZX_REPORTS_PROGRAM " --year 1996 --month 3");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Entries(), kReportFiles);
  EXPECT_EQ(Line("SUNRISE.TXT", 7),
            "   Fri  1 Mar 1996:  06:12  06:45  17:41  18:14  S: 04:29  R: 14:00   83%");
  const int bad = std::system(ZX_REPORTS_PROGRAM " --month 13 2>/dev/null");
  ASSERT_TRUE(WIFEXITED(bad));
  // Status 2 marks bad arguments; a run that fails for another reason gives 1.
  EXPECT_EQ(WEXITSTATUS(bad), 2);
}

// Parallel runs with different years into one directory once left
// CALENDAR.TXT of one year and MOON.TXT of another; the set of three is
// now written under a lock on the directory.
TEST_F(ReportsCommand, ParallelRunsLeaveThreeFilesOfOneYear) {
  // The first year a report names is the year it was made for.
  const auto yearOf = [](const char* file) {
    const std::string bytes = zx_test::FileBytes(file);
    for (std::size_t at = 0; at + 4 <= bytes.size(); ++at) {
      const std::string four = bytes.substr(at, 4);
      if ((four.starts_with("19") || four.starts_with("20")) &&
          four.find_first_not_of("0123456789") == std::string::npos) {
        return four;
      }
    }
    return std::string();
  };
  // Which run finishes last depends on scheduling, so the race is tried three times. Any of the
  // twenty years may win, as long as all three files show it.
  for (int round = 0; round < 3; ++round) {
    const int status = std::system(
        "for year in $(seq 1990 2009); do " ZX_REPORTS_PROGRAM " --year $year & done; wait");
    ASSERT_TRUE(WIFEXITED(status));
    const std::string year = yearOf("CALENDAR.TXT");
    // Without this check, three files with no year in them would count as equal.
    ASSERT_FALSE(year.empty());
    EXPECT_EQ(yearOf("MOON.TXT"), year) << "round " << round;
    EXPECT_EQ(yearOf("SUNRISE.TXT"), year) << "round " << round;
    EXPECT_EQ(Entries(), kReportFiles);
  }
}

// A rewrite killed with SIGKILL leaves its temporary file; the next run
// removes those of the program's own files, and nothing else.
TEST_F(ReportsCommand, RemovesTheTemporaryFilesOfKilledRewrites) {
  zx_test::PutFileBytes("MOON.TXT.Ab12Cd", "half a report");
  zx_test::PutFileBytes("notes.txt.Ab12Cd", "not ours");
  EXPECT_EQ(Run({"--year", "1996"}), kCommandSucceeded) << errors_.str();
  // Capitals sort before small letters, so notes.txt comes last. The parentheses keep the macro
  // from splitting the list at its commas.
  EXPECT_EQ(Entries(), (Names{"CALENDAR.TXT", "MOON.TXT", "SUNRISE.TXT", "notes.txt.Ab12Cd"}));
}

// The file size limit once ended the program with SIGXFSZ and no word.
TEST_F(ReportsCommand, FileSizeLimitIsReported) {
  // The limit holds only in the shell that system() starts, not in the test process. Its one block
  // is too small for a report but leaves room for the message in errors.txt.
  const int status =
      std::system("ulimit -f 1 && " ZX_REPORTS_PROGRAM " --year 1996 --month 3 2>errors.txt");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string errors = zx_test::FileBytes("errors.txt");
  EXPECT_NE(errors.find("could not be written (cannot write: File too large)"), std::string::npos)
      << errors;
  EXPECT_EQ(Entries(), Names{"errors.txt"});  // no report, no temporary file
}

// A copy of the program beside engine builds cut to half their size once
// died with SIGBUS inside dlopen.
TEST_F(ReportsCommand, TruncatedEngineGivesTheLoadMessage) {
  const std::filesystem::path program = ZX_REPORTS_PROGRAM;
  std::filesystem::copy_file(program, "zx_reports");
  // Both builds are cut, so the load fails whichever of them the program picks for this processor.
  for (const char* engine : {"libephem_hw.so", "libephem_sw.so"}) {
    std::filesystem::copy_file(program.parent_path() / engine, engine);
    std::filesystem::resize_file(engine, std::filesystem::file_size(engine) / 2);
  }
  const int status = std::system("./zx_reports --year 1996 2>errors.txt");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string errors = zx_test::FileBytes("errors.txt");
  // rfind with position 0 looks only at the start, so this tests the prefix; the file name after
  // it may vary.
  EXPECT_EQ(errors.rfind("zx_reports: cannot load the astronomy engine ", 0), 0u) << errors;
  EXPECT_NE(errors.find("it is cut short"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists("MOON.TXT"));
}

// An unreadable settings file once gave reports for a nameless place at
// 0 degrees with exit status 0.
TEST_F(ReportsCommand, UnreadableSettingsFileFails) {
  std::filesystem::copy(std::string(ZX_REPRODUCERS_DIR) + "/R8_unreadable_settings", ".");
  const std::string saved = zx_test::FileBytes(settings::kSettingsFileName);
  ::chmod(settings::kSettingsFileName, 0);
  // Mode 0 does not keep root from reading, hence the ordinary user. The outcome comes back as a
  // number: 1 for a wrong exit status, 2 for a wrong message, 0 when both are right.
  const int outcome = zx_test::InChildAsOrdinaryUser([this] {
    if (Run({"--year", "1996"}) != kCommandFailed) return 1;
    return errors_.str() == "zx_reports: the settings file zxalman3.ini cannot be read (Permission "
                            "denied); no reports written\n"
               ? 0
               : 2;
  });
  EXPECT_EQ(outcome, 0);
  ::chmod(settings::kSettingsFileName, 0600);
  EXPECT_EQ(zx_test::FileBytes(settings::kSettingsFileName), saved);
  EXPECT_EQ(Entries(), Names{settings::kSettingsFileName});
}

// The directories that once made the program crash, fault or hang: each now
// ends with a clear message at once (or, where the damaged user city is not
// the home city, runs as usual).
TEST_F(ReportsCommand, ReproducersEndWithAMessage) {
  const struct {
    const char* folder;
    int status;
    // Looked for within the errors; an empty text demands that nothing at all was written there.
    const char* message;
  } cases[] = {
      {"R1_segv_moon_zone_text", 1, "ZX_ALMAN.ZON is damaged (line 8: Invalid zone entered!)"},
      {"R2_runtime_error_205", 1, "ZX_ALMAN.ZON is damaged (line 8: Invalid zone entered!)"},
      {"R3_ubsan_moon_report_trunc", 1, "ZX_ALMAN.ZON is damaged (line 8: Invalid zone entered!)"},
      {"R4_ubsan_place_clock_time", 0, ""},
      {"R5_slow_huge_longitude", 1,
       "ZX_ALMAN.ZON is damaged (line 5: Longitude degrees must be between 0 and 359)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    // Each case needs an empty directory: the successful R4 run leaves MOON.TXT, which would break
    // the check after R5 that none exists.
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::filesystem::remove(entry.path());
    }
    std::filesystem::copy(std::string(ZX_REPRODUCERS_DIR) + "/" + c.folder, ".");
    const int status =
        std::system("timeout 20 " ZX_REPORTS_PROGRAM " --year 1996 --month 3 2>errors.txt");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const std::string errors = zx_test::FileBytes("errors.txt");
    if (*c.message == '\0') {
      EXPECT_EQ(errors, "");
    } else {
      EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
      EXPECT_FALSE(std::filesystem::exists("MOON.TXT"));
    }
  }
}

}  // namespace
}  // namespace reports
