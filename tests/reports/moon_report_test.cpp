#include "reports/moon_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report_fixture.h"

namespace reports {
namespace {

using zx_test::London;
using zx_test::Spaces;

class MoonReportBuilds : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(MoonReportBuilds);

// Finds a line wherever it stands, for phases whose index the test does not fix. The whole line
// must match, indent included.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// 1996 at Greenwich, England, exact phases, 12-hour clock, day before
// month, indent.
TEST_P(MoonReportBuilds, London1996) {
  const ReportText report = MoonReport(engine().library(), London(1, 1996));
  const auto& lines = report.Lines;
  const std::string indent = Spaces(20);
  EXPECT_EQ(report.FileName, "MOON.TXT");
  EXPECT_EQ(lines[2], indent + "        Moon Phases: 1996 (+00.0)");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], indent);  // the separator before the first phase
  EXPECT_EQ(lines[5], indent + "    Full Moon: Fri  5 Jan 1996 at 08:51 pm");
  EXPECT_EQ(lines[5].size(), 62u);
  EXPECT_EQ(lines[9], indent + std::string(42, '-'));
  EXPECT_EQ(lines[10], indent + "    Full Moon: Sun  4 Feb 1996 at 03:58 pm");
  // British Summer Time.
  EXPECT_TRUE(Contains(lines, indent + "    Full Moon: Thu  4 Apr 1996 at 01:08 am"));
  // FLMOON's full moon is at 20:41:17 dynamical time; delta T (60.79 s for
  // 1995) brings it to 20:40:16, to the nearest minute 20:40.
  EXPECT_EQ(lines[lines.size() - 4], indent + "    Full Moon: Tue 24 Dec 1996 at 08:40 pm");
  EXPECT_EQ(lines[lines.size() - 3], "");
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines.back(), Spaces(22) + "N.B. All times shown are in local time!");
}

TEST(MoonReport, JulyHasFivePhases) {
  const std::vector<LocalPhase> phases =
      MoonPhasesOfYear(zx_test::HardwareEngine(), London(1, 1996));
  const long july = std::count_if(phases.begin(), phases.end(),
                                  [](const LocalPhase& p) { return p.Month == 7; });
  EXPECT_EQ(july, 5);
  const auto fullMoon = std::find(phases.begin(), phases.end(),
                                  LocalPhase{2, 30, 7, 1996, 11, 36});
  ASSERT_NE(fullMoon, phases.end());
  EXPECT_EQ((fullMoon - 1)->Phase, 1);  // the first quarter of 23 July comes before it
  EXPECT_EQ((fullMoon - 1)->Day, 23);
}

TEST(MoonReport, WithoutIndentOnThe24HourClock) {
  ReportInputs in = London(1, 1996);
  in.ReportIndent = false;
  in.Use24HourClock = true;
  const auto& lines = MoonReport(zx_test::HardwareEngine(), in).Lines;
  EXPECT_EQ(lines[2], Spaces(11) + "Moon Phases: 1996 (+00.0)");
  EXPECT_EQ(lines[4], Spaces(2));
  EXPECT_EQ(lines[5], "      Full Moon: Fri  5 Jan 1996 at 20:51");
  // The 24-hour clock drops the three characters of " pm", so the dashes shrink from 42 to 39. It
  // also brings an indent of 2 of its own.
  EXPECT_EQ(lines[9], Spaces(2) + std::string(39, '-'));
  EXPECT_EQ(lines.back(), Spaces(2) + "N.B. All times shown are in local time!");
}

TEST(MoonReport, MonthBeforeDay) {
  ReportInputs in = London(1, 1996);
  in.DayMonthOrder = false;
  EXPECT_EQ(MoonReport(zx_test::HardwareEngine(), in).Lines[5],
            Spaces(20) + "    Full Moon: Fri Jan  5 1996 at 08:51 pm");
}

TEST(MoonReport, WithoutEitherIndentTheFirstSeparatorIsEmpty) {
  ReportInputs in = London(1, 1996);
  in.ReportIndent = false;
  // On the 12-hour clock there is no indent of 2 either, so the separator, which is just the
  // indent, has no characters left.
  EXPECT_EQ(MoonReport(zx_test::HardwareEngine(), in).Lines[4], "");
}

// Positive zones and zero get a plus sign and two digits before the point; negative ones are not
// padded, so -5 gives "-5.0" but 10 gives "+10.0".
TEST(MoonReport, ZoneTexts) {
  const std::pair<long double, const char*> cases[] = {
      {0, "+00.0"}, {5.5L, "+05.5"}, {10, "+10.0"}, {-5, "-5.0"}, {-3.5L, "-3.5"}, {-11, "-11.0"}};
  for (const auto& [zone, text] : cases) EXPECT_EQ(MoonReportZoneText(zone), text) << zone;
}

// Daylight saving moves the first quarter of 23:36 (Australian standard
// time, zone 10) on 31 December 2030 to 00:36 on 1 January 2031: it is the
// first phase of 2031 and not a January line at the end of 2030.
TEST(MoonReport, PhaseMovedPastNewYearBelongsToTheNextYear) {
  ReportInputs in = London(1, 2031);
  in.Country = 9;
  in.Zone = real48::Make(10);
  const auto& engine = zx_test::HardwareEngine();
  EXPECT_EQ(MoonPhasesOfYear(engine, in).front(), (LocalPhase{1, 1, 1, 2031, 0, 36}));
  EXPECT_EQ(MoonReport(engine, in).Lines[5],
            Spaces(20) + "First Quarter: Wed  1 Jan 2031 at 12:36 am");
  // Just the year changes, so the same phase is now tested from the other side of New Year.
  in.Year = 2030;
  const std::vector<LocalPhase> phases2030 = MoonPhasesOfYear(engine, in);
  EXPECT_EQ(phases2030.back().Month, 12);
  EXPECT_EQ(phases2030.back().Year, 2030);
}

// Every phase of the year, in time order, also at the ends of the range
// (1753 takes ΔT of 1752, before the table).
TEST(MoonReport, PhasesLieInTheYearInTimeOrder) {
  for (const int year : {1753, 1996, 2001, 2153}) {
    const std::vector<LocalPhase> phases =
        MoonPhasesOfYear(zx_test::HardwareEngine(), London(1, year));
    // A year holds about 12.4 lunations of four phases, or 49 to 50 phases. The lower bound also
    // guards front() and back() against an empty list.
    ASSERT_GE(phases.size(), 48u) << year;
    EXPECT_LE(phases.size(), 51u) << year;
    EXPECT_EQ(phases.front().Month, 1) << year;
    EXPECT_EQ(phases.back().Month, 12) << year;
    for (std::size_t i = 0; i < phases.size(); ++i) {
      EXPECT_EQ(phases[i].Year, year);
      if (i > 0) {
        // Each phase must follow its predecessor in the cycle, with 3 followed by 0, so a skipped,
        // doubled or swapped phase fails.
        EXPECT_EQ(phases[i].Phase, (phases[i - 1].Phase + 1) % 4) << year << " " << i;
      }
    }
  }
}

TEST(MoonReport, PrintsTitleAtRowTwoAndTheNoteThreeRowsBelowTheLastPhase) {
  const ReportText report = MoonReport(zx_test::HardwareEngine(), London(1, 1996));
  const int lastPhaseRow = static_cast<int>(report.Lines.size()) - 4;
  EXPECT_EQ(report.Page[0], (PrintedText{0, 2, report.Lines[2]}));
  // The separator of 20 blanks is drawn because it is not empty, whereas the empty line at row 3
  // has no entry on the page.
  EXPECT_EQ(report.Page[1], (PrintedText{0, 4, Spaces(20)}));
  EXPECT_EQ(report.Page[2].Row, 5);
  EXPECT_EQ(report.Page[report.Page.size() - 2].Row, lastPhaseRow);
  EXPECT_EQ(report.Page.back(), (PrintedText{0, lastPhaseRow + 3, report.Lines.back()}));
}

}  // namespace
}  // namespace reports
