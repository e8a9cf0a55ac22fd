/*
 * Checks the one line of text a date gets for a country: a holiday, a feast, a clock change or the
 * start of a season, or an empty string when there is nothing. Most tests go through Event, which
 * takes default settings from Inputs and passes the same four season instants whatever the year. A
 * day holds one text, so many cases fix which event wins when two fall together. The last tests
 * change the settings directly to cover the national and Christian switches, the clock format and
 * the hemisphere.
 */
#include "calendar/day_event.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "engine/real48.h"

namespace calendar {
namespace {

// The 1996 instants at zone 0 under British summer time.
constexpr SeasonInstants kSeasons1996 = {SeasonInstant{20, 3, 8, 9}, {21, 6, 3, 25},
                                         {22, 9, 18, 58}, {21, 12, 14, 6}};

// The other settings keep their defaults, and the tests rely on them: both kinds of event shown
// and a 12-hour clock. The latitude is north for every country, so Australia's autumn in March and
// New Zealand's spring in September come from the country code, not from the latitude.
EventInputs Inputs(int country) {
  EventInputs inputs;
  inputs.Country = country;
  inputs.Latitude = real48::Make(51.5L);
  return inputs;
}

// The season days stay those of 1996 even for other years. So 22 September 2022 is also an equinox
// day here, and the Australian case shows that Queen's Memorial Day wins over it.
std::string Event(int country, int day, int month, int year) {
  return DayEventTextFor(day, month, year, Inputs(country), kSeasons1996);
}

TEST(DayEvent, England1996EveryDayOfTheYear) {
  // Keys are day, then month. The moving feasts hang on Easter Sunday, 7 April: 47 days before it
  // is Shrove Tuesday on 20 February, 21 days before is Mother's Day on 17 March, 39 days after is
  // Ascension Day on 16 May and 60 days after is Corpus Christi on 6 June. Palm Sunday, 31 March,
  // is not here because the clocks change that day and that text takes its place.
  const std::map<std::pair<int, int>, std::string> expected = {
      {{1, 1}, "New Year's Day"},
      {{6, 1}, "The Epiphany"},
      {{20, 2}, "Shrove Tuesday"},
      {{21, 2}, "Ash Wednesday"},
      {{17, 3}, "Mother's Day"},
      {{20, 3}, "Spring Begins (8:09 am)"},
      {{31, 3}, "British Summer Time Begins (1:00 am)"},
      {{4, 4}, "Maundy Thursday"},
      {{5, 4}, "Good Friday"},
      {{7, 4}, "Easter Sunday"},
      {{8, 4}, "Easter Monday"},
      {{23, 4}, "St. George's Day"},
      {{6, 5}, "May Day Bank Holiday"},
      {{16, 5}, "Ascension Day"},
      {{26, 5}, "Whit Sunday"},
      {{27, 5}, "Spring Bank Holiday"},
      {{2, 6}, "Trinity Sunday"},
      {{6, 6}, "Corpus Christi"},
      {{16, 6}, "Father's Day"},
      {{21, 6}, "Summer Begins (3:25 am)"},
      {{15, 8}, "The Assumption"},
      {{26, 8}, "August Bank Holiday"},
      {{22, 9}, "Autumn Begins (6:58 pm)"},
      {{27, 10}, "British Summer Time Ends (1:00 am)"},
      {{1, 11}, "All Saints Day"},
      {{2, 11}, "All Souls Day"},
      {{1, 12}, "Advent Sunday"},
      {{8, 12}, "The Immaculate Conception"},
      {{21, 12}, "Winter Begins (2:06 pm)"},
      {{25, 12}, "Christmas Day"},
      {{26, 12}, "Boxing Day"},
      {{31, 12}, "New Year's Eve"},
  };
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= DaysInMonth(month, 1996); ++day) {
      // A date outside the map must give an empty text, so an event on a wrong day fails just as a
      // missing one does.
      const auto it = expected.find({day, month});
      EXPECT_EQ(Event(kEngland, day, month, 1996), it == expected.end() ? "" : it->second)
          << day << "/" << month;
    }
  }
}

// Shared by two table tests. The fields are filled by position, so their order must match the
// rows; an empty text means that the country has nothing that day.
struct Case {
  int country, day, month, year;
  const char* text;
};

// One or more lines of every country's chain, and the days where a later
// stage replaces an earlier one or where a country has nothing.
TEST(DayEvent, CountryCases) {
  // Weekdays decide many of these rows. A U.S.A. holiday on a Saturday moves back to Friday and
  // one on a Sunday forward to Monday: 19 June 2027 is a Saturday, giving the 18th, and 4 July
  // 2027 a Sunday, giving the 5th. Victoria Day is the 20th in 1996 and 2024, when 25 May is a
  // Saturday, and the 24th in 2021, when it is a Tuesday. A clock change wins over Easter Sunday,
  // as on 7 April 1996 in the U.S.A. and 5 April 2026 in Australia.
  const Case cases[] = {
      {kWales, 1, 3, 1996, "St. David's Day"},
      {kScotland, 2, 1, 1996, "New Year Bank Holiday"},
      {kScotland, 5, 8, 1996, "August Bank Holiday"},
      {kScotland, 30, 11, 1996, "St. Andrew's Day"},
      {kScotland, 20, 2, 1996, "Shrove Tuesday"},
      {kScotland, 8, 4, 1996, ""},   // no Easter Monday
      {kScotland, 26, 8, 1996, ""},  // August's holiday is the first Monday
      {kNorthernIreland, 12, 7, 1996, "Orangeman's Day"},
      {kNorthernIreland, 17, 3, 1997, "St. Patrick's Day"},
      {kNorthernIreland, 17, 3, 1996, "Mother's Day"},  // Mothering Sunday wins
      {kEire, 3, 6, 1996, "June Bank Holiday"},
      {kEire, 5, 8, 1996, "August Bank Holiday"},
      {kEire, 28, 10, 1996, "October Bank Holiday"},
      {kEire, 26, 12, 1996, "St. Stephen's Day"},
      {kEire, 20, 2, 1996, "Shrove Tuesday"},
      {kEire, 27, 5, 1996, "Whit Monday"},
      {kUsa, 15, 1, 1996, "Martin Luther King Day"},
      {kUsa, 19, 2, 1996, "Washington's Birthday"},
      {kUsa, 12, 2, 1996, "Lincoln's Birthday"},
      {kUsa, 7, 4, 1996, "Daylight Saving Time Begins (2:00 am)"},
      {kUsa, 12, 5, 1996, "Mother's Day"},
      {kUsa, 27, 5, 1996, "Memorial Day"},
      {kUsa, 16, 6, 1996, "Father's Day"},
      {kUsa, 2, 9, 1996, "Labor Day"},
      {kUsa, 22, 9, 1996, "Fall Begins (6:58 pm)"},
      {kUsa, 14, 10, 1996, "Columbus Day"},
      {kUsa, 27, 10, 1996, "Daylight Saving Time Ends (2:00 am)"},
      {kUsa, 11, 11, 1996, "Veterans' Day"},
      {kUsa, 28, 11, 1996, "Thanksgiving Day"},
      {kUsa, 8, 4, 1996, ""},
      {kUsa, 26, 12, 1996, ""},
      {kUsa, 24, 12, 1993, "Christmas Holiday"},  // a Saturday Christmas: the Friday before
      {kUsa, 27, 12, 1993, ""},
      {kUsa, 31, 12, 1993, "New Year Holiday"},  // 1 January 1994 is a Saturday
      {kUsa, 18, 6, 2027, "Juneteenth Holiday"},
      {kUsa, 5, 7, 2027, "Independence Holiday"},
      {kEurope, 31, 3, 1996, "European Summer Time Begins (2:00 am)"},
      {kEurope, 27, 10, 1996, "European Summer Time Ends (2:00 am)"},  // October from 1996
      {kEurope, 24, 9, 1995, "European Summer Time Ends (2:00 am)"},
      {kEurope, 29, 9, 1996, ""},
      {kEurope, 1, 5, 1996, "Labour Day"},
      {kEurope, 8, 4, 1996, "Easter Monday"},
      {kEurope, 26, 12, 1996, "Christmas Holiday"},
      {kCanada, 11, 3, 1996, "Commonwealth Day"},
      {kCanada, 20, 5, 1996, "Victoria Day"},  // the Monday before 25 May
      {kCanada, 20, 5, 2024, "Victoria Day"},
      {kCanada, 24, 5, 2021, "Victoria Day"},
      {kCanada, 27, 5, 1996, "Whit Monday"},  // no longer Victoria Day
      {kCanada, 7, 4, 1996, "Daylight Saving Time Begins (2:00 am)"},
      {kCanada, 1, 7, 1996, "Canada Day"},
      {kCanada, 2, 9, 1996, "Labour Day"},
      {kCanada, 14, 10, 1996, "Thanksgiving Day"},
      {kCanada, 27, 10, 1996, "Daylight Saving Time Ends (2:00 am)"},
      {kCanada, 11, 11, 1996, "Remembrance Day"},
      {kCanada, 26, 12, 1996, "Boxing Day"},
      {kCanada, 26, 12, 1998, ""},  // a Saturday: kept on the Monday
      {kCanada, 28, 12, 1998, "Boxing Day"},
      {kCanada, 30, 9, 2021, "Truth and Reconciliation"},
      {kCanada, 30, 9, 2020, ""},
      {kWorld, 31, 3, 1996, "European Summer Time Begins (2:00 am)"},
      {kWorld, 27, 10, 1996, "European Summer Time Ends (2:00 am)"},  // the same day
      {kWorld, 22, 10, 1995, "British Summer Time Ends (2:00 am)"},
      {kWorld, 29, 10, 1995, "US Daylight Saving Time Ends (2:00 am)"},
      {kWorld, 24, 9, 1995, "European Summer Time Ends (2:00 am)"},
      // Today's laws.
      {kUsa, 8, 3, 2026, "Daylight Saving Time Begins (2:00 am)"},
      {kUsa, 1, 11, 2026, "Daylight Saving Time Ends (2:00 am)"},
      {kCanada, 8, 3, 2026, "Daylight Saving Time Begins (2:00 am)"},
      {kWorld, 8, 3, 2026, "US Daylight Saving Time Begins (2:00 am)"},
      {kWorld, 25, 10, 2026, "European Summer Time Ends (2:00 am)"},
      {kEngland, 25, 10, 2026, "British Summer Time Ends (1:00 am)"},
      {kAustralia, 5, 4, 2026, "Daylight Saving Time Ends"},
      {kAustralia, 4, 10, 2026, "Daylight Saving Time Begins"},
      {kNewZealand, 5, 4, 2026, "Daylight Saving Time Ends"},
      {kNewZealand, 27, 9, 2026, "Daylight Saving Time Begins"},
      {kWorld, 7, 4, 1996, "US Daylight Saving Time Begins (2:00 am)"},
      {kWorld, 8, 4, 1996, "Easter Monday"},
      {kWorld, 26, 12, 1996, ""},
      {kEngland, 22, 10, 1995, "British Summer Time Ends (1:00 am)"},
      {kEngland, 28, 12, 1998, "Boxing Day"},
      {kAustralia, 26, 1, 1996, "Australia Day"},
      {kAustralia, 2, 1, 1996, ""},
      {kAustralia, 3, 3, 1996, "Daylight Saving Time Ends"},
      {kAustralia, 20, 3, 1996, "Autumn Begins (8:09 am)"},
      {kAustralia, 6, 4, 1996, "Easter Saturday"},
      {kAustralia, 25, 4, 1996, "Anzac Day"},
      {kAustralia, 10, 6, 1996, "Queen's Birthday"},
      {kAustralia, 27, 10, 1996, "Daylight Saving Time Begins"},
      {kAustralia, 26, 12, 1994, "Boxing Day"},  // Christmas on a Sunday
      {kAustralia, 27, 12, 1994, "Christmas Holiday"},
      {kAustralia, 28, 1, 2030, "Australia Day"},  // a Saturday: the Monday after
      {kAustralia, 13, 6, 2022, "Queen's Birthday"},
      {kAustralia, 12, 6, 2023, "King's Birthday"},
      {kAustralia, 22, 9, 2022, "Queen's Memorial Day"},
      {kNewZealand, 2, 1, 1996, "Day after New Year's Day"},
      {kNewZealand, 24, 6, 2022, "Matariki"},
      {kNewZealand, 5, 6, 2023, "King's Birthday"},
      {kNewZealand, 27, 4, 2026, "Anzac Day"},  // a Saturday from 2014: the Monday after
      {kNewZealand, 6, 2, 1996, "Waitangi Day"},
      {kNewZealand, 6, 2, 2010, "Waitangi Day"},  // a Saturday, not moved before 2014
      {kNewZealand, 8, 2, 2021, "Waitangi Day"},  // a Saturday from 2014: the Monday after
      {kNewZealand, 7, 2, 2022, "Waitangi Day"},  // a Sunday
      {kNewZealand, 17, 3, 1996, "Daylight Saving Time Ends"},
      {kNewZealand, 6, 4, 1996, "Easter Saturday"},  // named, as the events list has it
      {kNewZealand, 3, 6, 1996, "Queen's Birthday"},
      {kNewZealand, 6, 10, 1996, "Daylight Saving Time Begins"},
      {kNewZealand, 28, 10, 1996, "Labour Day"},
      {kEngland, 3, 6, 2022, "Platinum Jubilee"},
      {kScotland, 19, 9, 2022, "Queen's State Funeral"},
      {kNorthernIreland, 8, 5, 2023, "King's Coronation"},
      {kWales, 8, 5, 2020, "May Day Bank Holiday"},  // moved to VE Day
      {kWales, 4, 5, 2020, ""},
      {kScotland, 30, 11, 2026, "St. Andrew's Day"},
      {kScotland, 1, 12, 2024, "Advent Sunday"},  // St. Andrew's Day is kept on the Monday
      {kScotland, 2, 12, 2024, "St. Andrew's Day Holiday"},
      {kNorthernIreland, 14, 7, 2025, "Orangeman's Day"},  // a Saturday: the Monday after
      {kEire, 1, 2, 2027, "St. Brigid's Day"},
      {kEire, 3, 2, 2025, "St. Brigid's Day"},
      {kNewZealand, 22, 9, 1996, "Spring Begins (6:58 pm)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Event(c.country, c.day, c.month, c.year), c.text)
        << "country " << c.country << " " << c.day << "/" << c.month << "/" << c.year;
}

// 1 January 1994 is a Saturday: the Monday after is the holiday where the
// law gives one (the U.S.A keep it on the Friday before; Eire has none).
TEST(DayEvent, NewYearHolidayAfterASaturdayForEveryCountry) {
  for (int country = 0; country < kCountryCount; ++country) {
    EXPECT_EQ(Event(country, 1, 1, 1994), "New Year's Day") << country;
    // The U.S.A. day off falls in the year before, on 31 December 1993, and is checked in
    // CountryCases. A country added to the codes is tested here at once and must give the Monday
    // holiday or join this exception.
    const bool monday = !(country == kEire || country == kEurope || country == kWorld ||
                          country == kUsa);
    EXPECT_EQ(Event(country, 3, 1, 1994), monday ? "New Year Holiday" : "") << country;
  }
}

TEST(DayEvent, ChristmasWeekendGivesAHolidayTuesday) {
  // With Christmas on Saturday 25 December 1993, England keeps Boxing Day on Monday the 27th and
  // gets Tuesday the 28th as well; the Sunday itself shows nothing. With Christmas on a Sunday in
  // 1994, Boxing Day is already the Monday and Tuesday the 27th is added. New Zealand in 2021 has
  // the same pattern as 1993 but names the Tuesday differently.
  const Case cases[] = {
      {kEngland, 27, 12, 1993, "Boxing Day"},  {kEngland, 28, 12, 1993, "Holiday Tuesday"},
      {kEngland, 26, 12, 1994, "Boxing Day"},  {kEngland, 27, 12, 1994, "Holiday Tuesday"},
      {kEire, 28, 12, 1993, ""},  // Irish law keeps no substitute days
      {kEngland, 26, 12, 1993, ""},
      {kNewZealand, 27, 12, 2021, "Boxing Day"},
      {kNewZealand, 28, 12, 2021, "Christmas Holiday"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Event(c.country, c.day, c.month, c.year), c.text) << c.day << "/" << c.year;
}

TEST(DayEvent, EventSettings) {
  EventInputs christianOnly = Inputs(kEngland);
  // Season starts count as national events and vanish with them. 31 March now shows Palm Sunday,
  // which the clock change hides when both kinds are on.
  christianOnly.ShowNationalEvents = false;
  const auto christian = [&](int day, int month) {
    return DayEventTextFor(day, month, 1996, christianOnly, kSeasons1996);
  };
  EXPECT_EQ(christian(1, 1), "");
  EXPECT_EQ(christian(20, 3), "");
  EXPECT_EQ(christian(31, 3), "Palm Sunday");
  EXPECT_EQ(christian(25, 12), "Christmas Day");
  EXPECT_EQ(christian(26, 12), "");

  EventInputs nationalOnly = Inputs(kEngland);
  nationalOnly.ShowChristianEvents = false;
  EXPECT_EQ(DayEventTextFor(16, 5, 1996, nationalOnly, kSeasons1996), "");
  // Good Friday stays when Christian events are off, while Ascension Day goes, so the switch does
  // not remove every church date.
  EXPECT_EQ(DayEventTextFor(5, 4, 1996, nationalOnly, kSeasons1996), "Good Friday");
  nationalOnly.Country = kEurope;  // Europe shows the feasts whatever the setting
  EXPECT_EQ(DayEventTextFor(16, 5, 1996, nationalOnly, kSeasons1996), "Ascension Day");
}

TEST(DayEvent, SeasonTextsOnBothClocksAndHemispheres) {
  EventInputs inputs = Inputs(kEngland);
  // The 24-hour form pads the hour to two digits, 08:09, while the 12-hour form does not, 8:09 am.
  // Minutes are padded in both.
  inputs.Use24HourClock = true;
  EXPECT_EQ(DayEventTextFor(20, 3, 1996, inputs, kSeasons1996), "Spring Begins (08:09)");
  EXPECT_EQ(DayEventTextFor(22, 9, 1996, inputs, kSeasons1996), "Autumn Begins (18:58)");
  inputs.Use24HourClock = false;
  inputs.Latitude = real48::Make(-33.9L);  // south of the equator, still England
  EXPECT_EQ(DayEventTextFor(20, 3, 1996, inputs, kSeasons1996), "Autumn Begins (8:09 am)");
  EXPECT_EQ(DayEventTextFor(21, 6, 1996, inputs, kSeasons1996), "Winter Begins (3:25 am)");

  struct Clock { int hour; const char* text; };
  // Hours 0 and 12 are the edges of the 12-hour clock: both print as 12, told apart by am and pm,
  // and 13 wraps to 1. The first element names Clock so that the type of the list can be deduced;
  // the others need only their values.
  for (const Clock c : {Clock{0, "Spring Begins (12:07 am)"}, {12, "Spring Begins (12:07 pm)"},
                        {13, "Spring Begins (1:07 pm)"}}) {
    // Takes fresh settings, since inputs has a southern latitude by now and would give Autumn for
    // the March equinox.
    EXPECT_EQ(SeasonText(kMarchEquinox, {20, 3, c.hour, 7}, Inputs(kEngland)), c.text);
  }
}

}  // namespace
}  // namespace calendar
