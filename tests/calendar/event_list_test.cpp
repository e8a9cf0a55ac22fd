/*
 * Checks the list of a year's events for a country and the two-column report made from it. List
 * builds the entries from the year, the weekday of 1 January, the country and the hemisphere;
 * ShownOf and Find reduce them to name, weekday, date and holiday flag, so that an entry can be
 * compared as one value. Some tests pin down a whole list or known dates, others sweep the
 * countries over four centuries for rules such as date order. The last tests pass finished lists
 * on to NextEventRange and EventReportLines.
 */
#include "calendar/event_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "model/country_code.h"
#include "calendar/date_names.h"
#include "calendar/event_report.h"
#include "reference_dates.h"

namespace calendar {
namespace {

// Season days for any year; their times play no part in the list.
constexpr SeasonInstants kSeasons = {SeasonInstant{20, 3, 8, 9}, {21, 6, 3, 25},
                                     {22, 9, 18, 58}, {21, 12, 14, 6}};

// Australia and New Zealand are southern whatever the argument says, so the flag matters only for
// the other countries. No state is passed, so Australian lists use the default one.
EventList List(int country, int year, bool southern = false) {
  return BuildEventListFor(year, WeekdayOfJan1(year), country,
                           southern || country == kAustralia || country == kNewZealand,
                           kSeasons);
}

// What a line of the window shows, in one comparable piece.
struct Shown {
  std::string Name, Weekday;
  int Day, Month;
  bool Holiday;
  friend bool operator==(const Shown&, const Shown&) = default;
  // googletest uses this to print a mismatch in readable form; without it a failure would show the
  // raw bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.Name << " " << s.Weekday << " " << s.Day << "/" << s.Month
               << (s.Holiday ? " (holiday)" : "");
  }
};

Shown ShownOf(const EventEntry& e) {
  return {EventName(e), EventWeekday(e), e.Day, e.Month, e.IsHoliday};
}

// Gives the first entry with exactly that name, or no value if there is none. EXPECT_FALSE on the
// result therefore asserts absence, and a missing entry never equals an expected Shown. Reading a
// field with -> needs the name to be in the list.
std::optional<Shown> Find(const EventList& list, const std::string& name) {
  for (const EventEntry& e : list)
    if (EventName(e) == name) return ShownOf(e);
  return std::nullopt;
}

TEST(EventList, England1996) {
  const EventList list = List(kEngland, 1996);
  // Unlike the day text, the list can hold several events of one date: 1 January has two lines,
  // and 31 March has both the clock change and Palm Sunday.
  const std::vector<Shown> expected = {
      {"New Year's Day", "Mon", 1, 1, true},     {"New Year Holiday", "Mon", 1, 1, true},
      {"Shrove Tuesday", "Tue", 20, 2, false},   {"Ash Wednesday", "Wed", 21, 2, false},
      {"Mother's Day", "Sun", 17, 3, false},     {"Spring Begins", "Wed", 20, 3, false},
      {"BST Begins", "Sun", 31, 3, false},       {"Palm Sunday", "Sun", 31, 3, false},
      {"Good Friday", "Fri", 5, 4, true},        {"Easter Sunday", "Sun", 7, 4, false},
      {"Easter Monday", "Mon", 8, 4, true},      {"St. George's Day", "Tue", 23, 4, false},
      {"May Day Bank Holiday", "Mon", 6, 5, true}, {"Ascension Day", "Thu", 16, 5, false},
      {"Whit Sunday", "Sun", 26, 5, false},      {"Spring Bank Holiday", "Mon", 27, 5, true},
      {"Trinity Sunday", "Sun", 2, 6, false},    {"Corpus Christi", "Thu", 6, 6, false},
      {"Father's Day", "Sun", 16, 6, false},     {"Summer Begins", "Fri", 21, 6, false},
      {"August Bank Holiday", "Mon", 26, 8, true}, {"Autumn Begins", "Sun", 22, 9, false},
      {"BST Ends", "Sun", 27, 10, false},        {"Advent Sunday", "Sun", 1, 12, false},
      {"Winter Begins", "Sat", 21, 12, false},   {"Christmas Day", "Wed", 25, 12, true},
      {"Boxing Day", "Thu", 26, 12, true},       {"New Year's Eve", "Tue", 31, 12, false},
  };
  // ASSERT ends the test on a wrong size, so the loop cannot index past the end of expected.
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(ShownOf(list[i]), expected[i]) << "position " << i + 1;

  // The leading spaces do not line the names up by character count: 13 spaces and 14 letters and
  // signs make 27 for New Year's Day, but 19 and 13 make 32 for Autumn Begins.
  EXPECT_EQ(list[0].Label, std::string(13, ' ') + "New Year's Day:  Mon");
  EXPECT_EQ(list[0].LabelX, 14);
  EXPECT_EQ(list[0].DateText, "01  January");
  EXPECT_EQ(list[0].DateX, kEventDateX);
  EXPECT_EQ(list[21].Label, std::string(19, ' ') + "Autumn Begins:  Sun");
  EXPECT_EQ(list[27].DateText, "31  December");
}

// Every country in every year: at least 28 entries in date order, each
// labelled with the true weekday of its date, and no red line for World.
TEST(EventList, EveryCountryEveryYearHasTwentyEightDatedEntries) {
  // The Gregorian calendar repeats after 400 years, so these 401 years contain each combination of
  // starting weekday and leap year. The ASSERT forms stop the sweep at the first broken case.
  for (int year = 1753; year <= 2153; ++year) {
    for (int country = 0; country < kCountryCount; ++country) {
      const EventList list = List(country, year);
      ASSERT_GE(list.size(), 28u) << "country " << country << " " << year;
      for (std::size_t i = 0; i < list.size(); ++i) {
        const EventEntry& e = list[i];
        // The list was built from the weekday of 1 January, so this compares its day counting with
        // a weekday worked out from the full date.
        ASSERT_EQ(EventWeekday(e), ShortWeekdayName(calendar_test::Weekday(e.Day, e.Month, year)))
            << EventName(e) << " " << country << " " << year;
        ASSERT_EQ(e.DateText, TwoDigitText(e.Day) + "  " + MonthName(e.Month));
        if (i > 0) {
          const EventEntry& p = list[i - 1];
          ASSERT_TRUE(p.Month < e.Month || (p.Month == e.Month && p.Day <= e.Day))
              << "order at " << i + 1 << ", country " << country << " " << year;
        }
        if (country == kWorld) {
          ASSERT_FALSE(e.IsHoliday) << EventName(e) << " " << year;
        }
      }
    }
  }
}

// Every state and territory of Australia: at least 28 entries, its own
// days among them.
TEST(EventList, EveryAustralianStateHasItsOwnDays) {
  for (int state = 0; state < kAustralianStateCount; ++state) {
    for (int year = 1753; year <= 2153; ++year) {
      const EventList list =
          BuildEventListFor(year, WeekdayOfJan1(year), kAustralia, true, kSeasons, state);
      ASSERT_GE(list.size(), 28u) << state << " " << year;
    }
  }
  const auto stateList = [](int state) {
    return BuildEventListFor(2027, WeekdayOfJan1(2027), kAustralia, true, kSeasons, state);
  };
  // The extra parentheses keep the commas inside the braces from being taken as separate arguments
  // of the macro.
  EXPECT_EQ(Find(stateList(kCapitalTerritory), "Canberra Day"),
            (Shown{"Canberra Day", "Mon", 8, 3, true}));
  EXPECT_EQ(Find(stateList(kCapitalTerritory), "Reconciliation Day"),
            (Shown{"Reconciliation Day", "Mon", 31, 5, true}));
  EXPECT_EQ(Find(stateList(kWesternAustralia), "Western Australia Day"),
            (Shown{"Western Australia Day", "Mon", 7, 6, true}));
  EXPECT_EQ(Find(stateList(kWesternAustralia), "Easter Saturday"),
            (Shown{"Easter Saturday", "Sat", 27, 3, false}));
  // The date depends on the state: Queensland has it in October, while the day text for Australia
  // with default settings has it in June.
  EXPECT_EQ(Find(stateList(kQueensland), "King's Birthday"),
            (Shown{"King's Birthday", "Mon", 4, 10, true}));
  EXPECT_EQ(Find(stateList(kVictoria), "Melbourne Cup Day"),
            (Shown{"Melbourne Cup Day", "Tue", 2, 11, true}));
  EXPECT_FALSE(Find(stateList(kNewSouthWales), "Canberra Day"));
}

TEST(EventList, ChristmasOnASaturday) {
  // 25 December is a Saturday in each of these years, so the 27th is a Monday and the 28th a
  // Tuesday.
  for (const int year : {1993, 1999, 2004}) {
    const EventList england = List(kEngland, year);
    EXPECT_EQ(Find(england, "Boxing Day"), (Shown{"Boxing Day", "Mon", 27, 12, true})) << year;
    EXPECT_EQ(Find(england, "Holiday Tuesday"), (Shown{"Holiday Tuesday", "Tue", 28, 12, true}));
    // In these years the English list has Holiday Tuesday but no Shrove Tuesday, which the 1996
    // list does have.
    EXPECT_FALSE(Find(england, "Shrove Tuesday")) << year;

    // The U.S.A keep a Saturday holiday on the Friday before.
    const EventList usa = List(kUsa, year);
    EXPECT_EQ(Find(usa, "Christmas Holiday"), (Shown{"Christmas Holiday", "Fri", 24, 12, true}));
    EXPECT_EQ(Find(usa, "Christmas Day"), (Shown{"Christmas Day", "Sat", 25, 12, true}));

    const EventList australia = List(kAustralia, year);
    // Australia names the Monday for Christmas and the Tuesday for Boxing Day, while England has
    // Boxing Day on the Monday.
    EXPECT_EQ(Find(australia, "Christmas Holiday"),
              (Shown{"Christmas Holiday", "Mon", 27, 12, true}));
    EXPECT_EQ(Find(australia, "Boxing Day Holiday"),
              (Shown{"Boxing Day Holiday", "Tue", 28, 12, true}));
    EXPECT_FALSE(Find(australia, "Holiday Tuesday")) << year;
    // Irish law keeps no substitute days.
    EXPECT_FALSE(Find(List(kEire, year), "Holiday Tuesday")) << year;
    EXPECT_EQ(Find(List(kEire, year), "St. Stephen's Day"),
              (Shown{"St. Stephen's Day", "Sun", 26, 12, true}));
  }
}

TEST(EventList, ChristmasOnASundayAndOnAFriday) {
  // Christmas 1994 is a Sunday. Boxing Day is already on Monday the 26th, so the day off for
  // Christmas goes to Tuesday the 27th.
  const EventList australia1994 = List(kAustralia, 1994);
  EXPECT_EQ(Find(australia1994, "Boxing Day"), (Shown{"Boxing Day", "Mon", 26, 12, true}));
  EXPECT_EQ(Find(australia1994, "Christmas Holiday"),
            (Shown{"Christmas Holiday", "Tue", 27, 12, true}));
  EXPECT_FALSE(Find(australia1994, "Holiday Tuesday"));
  EXPECT_FALSE(Find(List(kUsa, 1998), "Christmas Holiday"));

  // A Saturday Boxing Day: kept on the Monday, or with a Monday holiday
  // beside it in most of Australia.
  for (const int year : {1998, 2009}) {
    for (const int country : {kCanada, kNewZealand})
      EXPECT_EQ(Find(List(country, year), "Boxing Day"),
                (Shown{"Boxing Day", "Mon", 28, 12, true}))
          << country << " " << year;
    EXPECT_EQ(Find(List(kAustralia, year), "Boxing Day Holiday"),
              (Shown{"Boxing Day Holiday", "Mon", 28, 12, true}));
    EXPECT_EQ(Find(List(kEngland, year), "Boxing Day"),
              (Shown{"Boxing Day", "Mon", 28, 12, true}));
  }
}

TEST(EventList, NewYearOnASaturday) {
  for (const int year : {1994, 2005}) {
    const EventList england = List(kEngland, year);
    // 1 January is the bank holiday in law; the Monday is the day off.
    EXPECT_EQ(Find(england, "New Year's Day"), (Shown{"New Year's Day", "Sat", 1, 1, true}));
    EXPECT_EQ(Find(List(kEurope, year), "New Year's Day"),
              (Shown{"New Year's Day", "Sat", 1, 1, false}));
    EXPECT_EQ(Find(england, "New Year Holiday"),
              (Shown{"New Year Holiday", "Mon", 3, 1, true}));
    // Scotland also keeps 2 January, here a Sunday. Monday the 3rd makes up for the first day, so
    // the second moves on to Tuesday the 4th.
    EXPECT_EQ(Find(List(kScotland, year), "New Year Bank Holiday"),
              (Shown{"New Year Bank Holiday", "Tue", 4, 1, true}));
  }
}

TEST(EventList, NewZealand1996) {
  const EventList list = List(kNewZealand, 1996);
  EXPECT_EQ(Find(list, "Waitangi Day"), (Shown{"Waitangi Day", "Tue", 6, 2, true}));
  EXPECT_EQ(Find(list, "Queen's Birthday"), (Shown{"Queen's Birthday", "Mon", 3, 6, true}));
  EXPECT_EQ(Find(list, "DST Ends"), (Shown{"DST Ends", "Sun", 17, 3, false}));
  EXPECT_EQ(Find(list, "DST Begins"), (Shown{"DST Begins", "Sun", 6, 10, false}));
  EXPECT_EQ(Find(list, "Labour Day"), (Shown{"Labour Day", "Mon", 28, 10, true}));
  EXPECT_EQ(Find(list, "Autumn Begins")->Month, 3);
  EXPECT_EQ(Find(list, "Spring Begins")->Month, 9);
  // New Zealand's list carries Australia Day as an entry, so only the flag tells that it is no day
  // off there.
  EXPECT_FALSE(Find(list, "Australia Day")->Holiday);
}

TEST(EventList, TodaysHolidayAndSavingLaws2026) {
  // Each change in the month it falls in.
  const EventList nz = List(kNewZealand, 2026);
  EXPECT_EQ(Find(nz, "DST Ends"), (Shown{"DST Ends", "Sun", 5, 4, false}));
  // New Zealand changes on the last Sunday of September, the 27th, and Australia on the first
  // Sunday of October, the 4th, so the two cannot share one rule.
  EXPECT_EQ(Find(nz, "DST Begins"), (Shown{"DST Begins", "Sun", 27, 9, false}));
  EXPECT_EQ(Find(nz, "Waitangi Day"), (Shown{"Waitangi Day", "Fri", 6, 2, true}));
  EXPECT_EQ(Find(nz, "Labour Day"), (Shown{"Labour Day", "Mon", 26, 10, true}));
  const EventList au = List(kAustralia, 2026);
  EXPECT_EQ(Find(au, "DST Ends"), (Shown{"DST Ends", "Sun", 5, 4, false}));
  EXPECT_EQ(Find(au, "DST Begins"), (Shown{"DST Begins", "Sun", 4, 10, false}));
  EXPECT_EQ(Find(au, "Labour Day"), (Shown{"Labour Day", "Mon", 5, 10, true}));
  const EventList usa = List(kUsa, 2026);
  EXPECT_EQ(Find(usa, "DST Begins"), (Shown{"DST Begins", "Sun", 8, 3, false}));
  EXPECT_EQ(Find(usa, "DST Ends"), (Shown{"DST Ends", "Sun", 1, 11, false}));
  const EventList canada = List(kCanada, 2024);
  EXPECT_EQ(Find(canada, "Victoria Day"), (Shown{"Victoria Day", "Mon", 20, 5, true}));
  const EventList europe = List(kEurope, 2026);
  EXPECT_EQ(Find(europe, "EST Ends"), (Shown{"EST Ends", "Sun", 25, 10, false}));
  const EventList world = List(kWorld, 2026);
  EXPECT_EQ(Find(world, "BST Ends"), (Shown{"BST Ends", "Sun", 25, 10, false}));
  EXPECT_EQ(Find(world, "US DST Begins"), (Shown{"US DST Begins", "Sun", 8, 3, false}));
  // Sorted: "US DST Begins" on 8 March comes before the March equinox.
  for (size_t i = 1; i < world.size(); ++i)
    EXPECT_TRUE(world[i - 1].Month < world[i].Month ||
                (world[i - 1].Month == world[i].Month && world[i - 1].Day <= world[i].Day));
}

TEST(EventList, SouthOfTheEquatorSwapsTheSeasonNames) {
  const EventList list = List(kEngland, 1996, /*southern=*/true);
  EXPECT_EQ(Find(list, "Autumn Begins")->Month, 3);
  EXPECT_EQ(Find(list, "Winter Begins")->Month, 6);
  EXPECT_EQ(Find(list, "Spring Begins")->Month, 9);
  EXPECT_EQ(Find(list, "Summer Begins")->Month, 12);
  for (const EventEntry& e : list) {
    if (EventName(e) == "Winter Begins") {
      EXPECT_EQ(e.LabelX, 3);
    }
  }

  // The U.S.A. list has neither of these names; the day text for September there says Fall Begins.
  const EventList usa = List(kUsa, 1996);
  EXPECT_FALSE(Find(usa, "Spring Begins"));
  EXPECT_FALSE(Find(usa, "Autumn Begins"));
}

TEST(EventList, NextEventRange) {
  const EventList list = List(kEngland, 1996);
  struct Case { CalendarDate today; EventRange range; };
  // Positions count from 1, and events on today's date are included, so 31 March gives 7 and 8.
  // From 3 March the next event is Mother's Day on the 17th, at position 5. A first position above
  // the last, as in 30 and -1, is an empty range, so a loop from one to the other does nothing.
  const Case cases[] = {
      {{3, 3, 1996}, {5, 5}},     // Mother's Day alone
      {{31, 3, 1996}, {7, 8}},    // BST Begins and Palm Sunday
      {{27, 12, 1996}, {28, 28}}, // New Year's Eve
      {{1, 1, 1996}, {1, 2}},     // both New Year lines
      {{3, 3, 1997}, {30, -1}},   // another year: nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextEventRange(list, 1996, c.today), c.range) << c.today.Day << "/" << c.today.Month;
}

TEST(EventList, Titles) {
  // The title ends in a colon and a space so that a year can be appended, as the report test does.
  EXPECT_EQ(EventListTitle(kEngland), "Events (England): ");
  EXPECT_EQ(EventListTitle(kUsa), "Events (U.S.A): ");
  EXPECT_EQ(EventListTitle(kNewZealand), "Events (New Zealand): ");
}

TEST(EventReport, TwoColumnsUnderACentredTitle) {
  const EventList list = List(kEngland, 1996);
  const std::string title = EventListTitle(kEngland) + "1996";
  const EventReport plain = EventReportLines(list, title, false);
  // The title has 22 characters. Centred in 80 columns it starts after (80 - 22) / 2 = 29 spaces,
  // as in the indented form below; the plain form has six fewer.
  EXPECT_EQ(plain[0], std::string(23, ' ') + "Events (England): 1996");
  // The left column holds entries 1 to 14 and the right one 15 to 28, so the first row pairs New
  // Year's Day with Whit Sunday. The left part is padded to 36 characters, here 26 of text and 10
  // spaces.
  EXPECT_EQ(plain[1], "Mon 01 Jan, New Year's Day          Sun 26 May, Whit Sunday");
  EXPECT_EQ(plain[13], "Mon 06 May, May Day Bank Holiday    Thu 26 Dec, Boxing Day");
  EXPECT_EQ(plain[14], "Thu 16 May, Ascension Day           Tue 31 Dec, New Year's Eve");

  const EventReport indented = EventReportLines(list, title, true);
  EXPECT_EQ(indented[0], std::string(29, ' ') + "Events (England): 1996");
  EXPECT_EQ(indented[1], "      " + plain[1]);
  EXPECT_EQ(indented[1].find("Sun 26 May"), 42u);  // column 43
  EXPECT_EQ(plain.size(), 15u);
}

// A long year: one more line for every two entries beyond 28, each entry
// printed once, the left column first.
TEST(EventReport, ALongYearPrintsEveryEntry) {
  for (const int country : {kUsa, kAustralia, kEngland}) {
    const EventList list = List(country, 2027);
    const EventReport lines = EventReportLines(list, "title", false);
    // There are at least 14 rows, and more once the list is past 28: 28 entries give 14, 29 give
    // (29 + 1) / 2 = 15. The type is named because std::max cannot deduce one type from the int 14
    // and a size_t.
    const std::size_t rows = std::max<std::size_t>(14, (list.size() + 1) / 2);
    ASSERT_EQ(lines.size(), 1 + rows) << country;
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    for (const EventEntry& e : list)
      EXPECT_NE(all.find(", " + EventName(e)), std::string::npos) << EventName(e);
    EXPECT_EQ(lines[1].rfind("Fri 01 Jan, New Year's Day", 0), 0u) << country;
    EXPECT_NE(lines[rows].find(EventName(list.back())), std::string::npos) << country;
  }
  // Makes sure that at least one of these lists really goes beyond 28 entries, so that the longer
  // layout is reached.
  EXPECT_GT(List(kUsa, 2027).size(), 28u);
}

}  // namespace
}  // namespace calendar
