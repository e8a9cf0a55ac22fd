/*
 * Compares the calendar report for London with literal lines, for 1996 and 2010. A helper builds
 * the report from fixed inputs, varying just the year and the indent. Most checks read the text
 * lines; the last test also checks the page, where each text carries a column and a row. Page rows
 * are indices into the same lines, so a line added to the report shifts both.
 */
#include "reports/calendar_report.h"

#include <gtest/gtest.h>

#include "report_fixture.h"

namespace reports {
namespace {

using zx_test::London;
using zx_test::Spaces;

ReportText Calendar(int year, bool indent) {
  ReportInputs in = London(1, year);
  in.ReportIndent = indent;
  return CalendarReport(zx_test::HardwareEngine(), in);
}

TEST(CalendarReport, London1996WithIndent) {
  const ReportText report = Calendar(1996, true);
  const auto& lines = report.Lines;
  ASSERT_EQ(lines.size(), 72u);
  EXPECT_EQ(report.FileName, "CALENDAR.TXT");
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  // Lines are numbered from 1 as in the file.
  struct Case {
    int line;
    std::string text;
  };
  const Case cases[] = {
      {3, Spaces(6) + "January" + Spaces(15) + "1996" + Spaces(10) + "February" + Spaces(14) +
              "1996" + Spaces(10)},
      {4, Spaces(6) + "Mo  Tu  We  Th  Fr  Sa  Su          Mo  Tu  We  Th  Fr  Sa  Su"},
      {5, Spaces(6) + " 1   2   3   4   5   6   7  ( 1)" + Spaces(4) + Spaces(12) +
              " 1   2   3   4  ( 5)"},
      {9, Spaces(6) + "29  30  31                  ( 5)    26  27  28  29              ( 9)"},
      {10, Spaces(70)},  // row 6 of the first block: no day of either month
      {11, ""},
      {55, Spaces(6) + Spaces(36) + "30  31  " + Spaces(20) + "( 1)"},  // ISO week 1 of 1997
      {56, ""},
      {57, Spaces(29) + "Events (England): 1996"},
      {58, ""},
      {59, Spaces(6) + "Mon 01 Jan, New Year's Day          Sun 26 May, Whit Sunday"},
      {72, Spaces(6) + "Thu 16 May, Ascension Day           Tue 31 Dec, New Year's Eve"},
  };
  for (const Case& c : cases) EXPECT_EQ(lines[c.line - 1], c.text) << "line " << c.line;
  EXPECT_EQ(lines[2].size(), 78u);
  // A week row ends with its last week number: indent 6, January 32, gap 4, February 28 + 4,
  // together 74. Without a February week number it is 70.
  EXPECT_EQ(lines[4].size(), 74u);
}

TEST(CalendarReport, WithoutIndentEveryLineIsSixShorter) {
  const ReportText indented = Calendar(1996, true);
  const ReportText plain = Calendar(1996, false);
  ASSERT_EQ(plain.Lines.size(), 72u);
  for (std::size_t i = 0; i < plain.Lines.size(); ++i) {
    const std::string& line = indented.Lines[i];
    if (line.empty()) {
      EXPECT_EQ(plain.Lines[i], "") << i;
    } else if (i == 56) {
      // The title is centred: (69 - 22) div 2 spaces.
      EXPECT_EQ(plain.Lines[i], Spaces(23) + "Events (England): 1996");
    } else {
      // Rows of blanks are not empty, so they come here too: 70 spaces with the indent, 64
      // without.
      EXPECT_EQ(Spaces(6) + plain.Lines[i], line) << i;
    }
  }
}

TEST(CalendarReport, January2010StartsInWeek53AndFebruaryFillsFourRows) {
  // Binding the reference to a member of the returned temporary keeps the whole report alive until
  // the test ends.
  const auto& lines = Calendar(2010, false).Lines;
  // 1 January 2010 is a Friday.
  EXPECT_EQ(lines[4], Spaces(16) + " 1   2   3  (53)    " + " 1   2   3   4   5   6   7  ( 5)");
  // February 2010 has 28 days from a Monday, so beside January's fifth row its half is 28 blanks
  // with no week number.
  EXPECT_EQ(lines[8], "25  26  27  28  29  30  31  ( 4)" + Spaces(4) + Spaces(28));
  EXPECT_EQ(lines[9], Spaces(32) + Spaces(4) + Spaces(28));
}

TEST(CalendarReport, PrintsEachLineAtItsRowFromRowTwo) {
  const ReportText report = Calendar(1996, true);
  ASSERT_FALSE(report.Page.empty());
  EXPECT_EQ(report.Page.front(), (PrintedText{0, 2, report.Lines[2]}));
  // The empty lines are not drawn but keep their rows: 72 lines, 9 empty.
  EXPECT_EQ(report.Page.size(), 72u - 9u);
  for (const PrintedText& text : report.Page) {
    EXPECT_EQ(text.Column, 0);
    // Row counts from 0, so it serves directly as the index into Lines.
    EXPECT_EQ(text.Text, report.Lines[text.Row]);
  }
  EXPECT_EQ(report.Page.back().Row, 71);
}

}  // namespace
}  // namespace reports
