// The iCalendar export: its text form, and the files of England 1996 and
// New Zealand 2026 read by an independent parser (python3-icalendar, see
// ics_check.py) against the moon report of the same year and place.
#include "reports/ical_export.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "london.h"
#include "report_fixture.h"
#include "platform/time_zone.h"
#include "reports/ical_text.h"
#include "platform/cp1252.h"
#include "settings/settings_file.h"
#include "scratch_directory.h"

namespace reports {
namespace {

TEST(IcalText, EscapesTextValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"New Year's Day", "New Year's Day"},
      {"London, England", "London\\, England"},
      {"a;b\\c", "a\\;b\\\\c"},
      {"two\nlines", "two\\nlines"},
      // RFC 5545 allows no control character but the tab in TEXT.
      {"Here\x1b[2J\x01\x7fville\r", "Here[2Jville"},
      {"a\tb", "a\tb"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(IcalEscapedText(text), escaped);
}

// Folded lines are at most 75 octets, continuation lines start with one
// space, no UTF-8 character is cut, and unfolding gives the line back.
TEST(IcalText, FoldsAt75OctetsWithoutCuttingACharacter) {
  const std::string ascii(200, 'x');
  std::string accented = "DESCRIPTION:";
  while (accented.size() < 230) accented += "Z\xc3\xa9land ";  // "é" is two octets
  for (const std::string& line : {std::string("SUMMARY:Full Moon"), ascii, accented}) {
    const std::vector<std::string> folded = IcalFoldedLines(line);
    std::string unfolded;
    for (std::size_t i = 0; i < folded.size(); ++i) {
      EXPECT_LE(folded[i].size(), kIcalLineOctets);
      if (i > 0) {
        ASSERT_EQ(folded[i][0], ' ');
        EXPECT_NE(static_cast<unsigned char>(folded[i][1]) & 0xC0, 0x80) << "a cut character";
      }
      unfolded += i == 0 ? folded[i] : folded[i].substr(1);
    }
    EXPECT_EQ(unfolded, line);
  }
  // Full lines where no character is in the way: 75, then a space and 74.
  const std::vector<std::string> folded = IcalFoldedLines(ascii);
  ASSERT_EQ(folded.size(), 3u);
  EXPECT_EQ(folded[0].size(), 75u);
  EXPECT_EQ(folded[1].size(), 75u);
  EXPECT_EQ(folded[2].size(), 1u + 200 - 75 - 74);
  EXPECT_EQ(IcalFoldedLines("SUMMARY:Full Moon").size(), 1u);
}

// More continuation bytes than a line holds once folded forever; they are
// cut where the line is full, and nothing is lost.
TEST(IcalText, FoldsBytesThatAreNotUtf8) {
  const std::string line = "SUMMARY:" + std::string(200, '\x80');
  const std::vector<std::string> folded = IcalFoldedLines(line);
  std::string unfolded;
  for (std::size_t i = 0; i < folded.size(); ++i) {
    EXPECT_LE(folded[i].size(), kIcalLineOctets);
    unfolded += i == 0 ? folded[i] : folded[i].substr(1);
  }
  EXPECT_EQ(unfolded, line);
}

TEST(IcalText, ProgramTextsBecomeUtf8) {
  EXPECT_EQ(platform::Cp1252ToUtf8("Z\xe9land \x80 5\xb0"), "Z\xc3\xa9land \xe2\x82\xac 5\xc2\xb0");
  EXPECT_EQ(platform::Cp1252ToUtf8("\x81"), "\xef\xbf\xbd");
}

class IcalExport : public zx_test::InScratchDirectory {
 protected:
  static int Run(const std::string& arguments) {
    const int status = std::system((std::string(ZX_REPORTS_PROGRAM) + " " + arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Two exports and the moon report of `year`, checked by the parser.
  static int Checked(const std::string& year, const std::string& zone, const std::string& city) {
    EXPECT_EQ(Run("--year " + year + " --ics first.ics"), 0);
    EXPECT_EQ(Run("--year " + year + " --ics second.ics"), 0);
    EXPECT_EQ(Run("--year " + year), 0);
    const std::string command = std::string(ICS_CHECK_PYTHON) + " " ICS_CHECK_SCRIPT
                                " first.ics second.ics MOON.TXT " + zone + " '" + city + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(IcalExport, EnglandReadByAnIndependentParser) {
  EXPECT_EQ(Checked("1996", "0", "London, England"), 0);
}

// The user's own city, with a comma, a semicolon and an accented letter in
// its name, at zone +12 under the New Zealand summer-time rule.
TEST_F(IcalExport, NewZealandReadByAnIndependentParser) {
  settings::Settings s;
  s.Country = 10;
  s.HomeContinent = settings::kUserCityContinent;
  s.HomeCityIndex = settings::kUserCityIndex;
  s.UserCityDefined = true;
  zx_test::PutFileBytes(settings::kSettingsFileName,
                        zx_test::CrLfLines(settings::SettingsFileLines(s, settings::ZoneLinesOf("+12.0"))));
  zx_test::PutFileBytes("ZX_ALMAN.ZON",
                        zx_test::CrLfLines({"Wellington; Te Aro, Nouvelle-Z\xe9lande", "41", "17",
                                            "SE", "174", "46", "10", "+12.0"}));
  EXPECT_EQ(Checked("2026", "12", "Wellington; Te Aro, Nouvelle-Z\xc3\xa9lande"), 0);
}

// One event per happening: the seasons are instants under the list's
// names, the clock changes are the change days under the list's names, and
// no list entry repeats them as a day of its own. The USA's list has no
// spring or fall, so those two seasons keep their own names.
TEST(IcalEvents, EachHappeningIsOneEventUnderTheListsName) {
  struct Case {
    const char* what;
    int country, year;
    long double zone;
    std::vector<std::string> seasons, changes;
    std::size_t days;  // all-day events: the list, less what became one with another event
  };
  const Case cases[] = {
      {"England 1996", 0, 1996, 0, {"Spring Begins", "Summer Begins", "Autumn Begins", "Winter Begins"},
       {"BST Begins", "BST Ends"}, 28 - 6 + 2},
      {"USA 1996", 5, 1996, -5, {"Spring Begins", "Summer Begins", "Fall Begins", "Winter Begins"},
       {"DST Begins", "DST Ends"}, 28 - 4 + 2},
      {"New Zealand 2026", 10, 2026, 12,
       {"Autumn Begins", "Winter Begins", "Spring Begins", "Summer Begins"},
       {"DST Ends", "DST Begins"}, 28 - 6 + 2},
  };
  for (const Case& c : cases) {
    ReportInputs in = zx_test::London(1, c.year);
    in.Country = c.country;
    in.Zone = real48::Make(c.zone);
    std::vector<std::string> seasons, changes;
    std::size_t days = 0;
    std::set<std::string> seen;
    for (const AlmanacEvent& e : AlmanacEvents(zx_test::HardwareEngine(), in)) {
      if (e.Category == "Season") {
        seasons.push_back(e.Summary);
        EXPECT_FALSE(e.AllDay) << c.what << ": " << e.Summary;
      }
      if (e.Category == "Daylight saving") changes.push_back(e.Summary);
      days += e.AllDay;
      if (e.Category != "Moon phase") {
        EXPECT_TRUE(seen.insert(e.Summary + " " + std::to_string(e.Day) + "." +
                                std::to_string(e.Month)).second)
            << c.what << ": " << e.Summary << " twice";
      }
    }
    EXPECT_EQ(seasons, c.seasons) << c.what;
    EXPECT_EQ(changes, c.changes) << c.what;
    EXPECT_EQ(days, c.days) << c.what;
  }
}

// On the home place's legal clock: London's year is the one the English
// rule gives; Brisbane's has no clock change; Moscow's 2010 has the two its
// law then had.
TEST(IcalLegalClock, TheClockChangesAndInstantsOfTheHomePlace) {
  const platform::EngineLibrary& engine = zx_test::HardwareEngine();
  const auto changes = [&](const ReportInputs& in) {
    std::vector<std::string> days;
    for (const AlmanacEvent& e : AlmanacEvents(engine, in))
      if (e.Category == "Daylight saving")
        days.push_back(std::to_string(e.Day) + "." + std::to_string(e.Month) + " " + e.Summary);
    return days;
  };
  ReportInputs rule = zx_test::London(1, 2026);
  rule.Year = 2026;
  ReportInputs legal = rule;
  legal.LegalZone = platform::TimeZone::Find("Europe/London");
  const std::vector<AlmanacEvent> a = AlmanacEvents(engine, rule), b = AlmanacEvents(engine, legal);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Summary, b[i].Summary) << i;
    EXPECT_EQ(a[i].Description, b[i].Description) << i;
    EXPECT_EQ((std::vector<int>{a[i].Year, a[i].Month, a[i].Day, a[i].Hour, a[i].Minute}),
              (std::vector<int>{b[i].Year, b[i].Month, b[i].Day, b[i].Hour, b[i].Minute}))
        << a[i].Summary;
  }
  EXPECT_EQ(changes(legal).size(), 2u);

  ReportInputs brisbane = legal;
  brisbane.Country = 9;
  brisbane.Zone = real48::Make(10);
  brisbane.LegalZone = platform::TimeZone::Find("Australia/Brisbane");
  EXPECT_TRUE(changes(brisbane).empty());

  ReportInputs moscow = legal;
  moscow.Year = 2010;
  moscow.Country = 8;
  moscow.Zone = real48::Make(3);
  moscow.LegalZone = platform::TimeZone::Find("Europe/Moscow");
  // (on the days of the World list's changes)
  EXPECT_EQ(changes(moscow),
            (std::vector<std::string>{"28.3 BST/EST Begins", "31.10 BST Ends"}));
}

// A file that cannot be written: status 1, a message, and nothing left
// behind, neither the file nor a temporary one.
TEST_F(IcalExport, UnwritableFileLeavesNothing) {
  std::filesystem::create_directory("taken.ics");
  EXPECT_EQ(Run("--year 1996 --ics taken.ics 2>errors.txt"), 1);
  EXPECT_TRUE(zx_test::FileBytes("errors.txt").starts_with("zx_reports: The calendar file "));
  EXPECT_EQ(Run("--year 1996 --ics no/such/dir/file.ics 2>/dev/null"), 1);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"errors.txt", "taken.ics"}));
  EXPECT_TRUE(std::filesystem::is_empty("taken.ics"));
  EXPECT_EQ(Run("--ics= 2>/dev/null"), 2);
}

// A relative file name is taken from where the command starts, also with
// --dir.
TEST_F(IcalExport, RelativeFileFromTheStartingDirectory) {
  std::filesystem::create_directory("place");
  EXPECT_EQ(Run("--year 1996 --dir place --ics out.ics"), 0);
  EXPECT_TRUE(std::filesystem::exists("out.ics"));
  EXPECT_TRUE(std::filesystem::is_empty("place"));
}

}  // namespace
}  // namespace reports
