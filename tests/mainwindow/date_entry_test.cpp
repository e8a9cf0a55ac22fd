// Dates typed in the "Days between dates" box.
#include <gtest/gtest.h>

#include "mainwindow/date_entry.h"

namespace mainwindow {
namespace {

using calendar::CalendarDate;

TEST(DateEntry, ReadsThreeNumbersInTheOrderOfThePreferences) {
  struct Case {
    const char* text;
    // When false, the first number is the month: "12.25.1998" gives 25 December, while "25 12
    // 1998" is refused rather than swapped round.
    bool dayFirst;
    std::optional<CalendarDate> expected;
  };
  // Spaces, slashes, dots and hyphens all separate the numbers. The accepted edges, 1 January 1753
  // and 31 December 2153, are paired with the refused days right beside them, so a limit off by
  // one fails here.
  const Case cases[] = {
      {"3 3 1996", true, CalendarDate{3, 3, 1996}},
      {" 29/2/1996 ", true, CalendarDate{29, 2, 1996}},
      {"12.25.1998", false, CalendarDate{25, 12, 1998}},
      {"1-1-1753", true, CalendarDate{1, 1, 1753}},
      {"31 12 2153", true, CalendarDate{31, 12, 2153}},
      {"29 2 1997", true, std::nullopt},    // no leap day that year
      {"25 12 1998", false, std::nullopt},  // month 25
      {"31 12 1752", true, std::nullopt},   // before the calendar
      {"1 1 2154", true, std::nullopt},     // after it
      {"3 3", true, std::nullopt},
      {"3 3 1996 4", true, std::nullopt},
      {"3 3 000001996", true, std::nullopt},  // no number that long
      {"", true, std::nullopt},
  };
  for (const Case& c : cases) {
    // All cases share one expectation, so the trace tells which text failed.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDateEntry(c.text, c.dayFirst), c.expected);
  }
}

TEST(DateEntry, WritesWhatItReads) {
  // CalendarDate holds day, month, year in that order; the flag changes only the written order,
  // always with single spaces here.
  EXPECT_EQ(DateEntryText({25, 12, 1998}, true), "25 12 1998");
  EXPECT_EQ(DateEntryText({25, 12, 1998}, false), "12 25 1998");
  // The refused text is quoted back as typed.
  EXPECT_EQ(DateEntryProblem("31 2 1996", true),
            "\"31 2 1996\" is not a date Zodiax can count from. Please give the day, month and "
            "year as three numbers, for example 3 3 1996, from 1 January 1753 to 31 December "
            "2153.");
}

}  // namespace
}  // namespace mainwindow
