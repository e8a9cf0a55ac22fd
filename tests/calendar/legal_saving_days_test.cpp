// The home place's clock changes from its tz zone, as the named days and
// the events list show them.
#include "calendar/legal_saving_days.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/day_event.h"
#include "calendar/event_list.h"
#include "platform/time_zone.h"

namespace calendar {
namespace {

TEST(LegalSavingDays, TheDaysOfAYear) {
  struct Case {
    const char* zone;
    int year;
    SavingDays days;  // begin day, end day, begin month, end month
  };
  const Case cases[] = {
      {"Europe/London", 2026, {29, 25, 3, 10}},
      {"America/New_York", 2026, {8, 1, 3, 11}},
      {"Australia/Sydney", 2026, {4, 5, 10, 4}},  // ends in April, begins in October
      {"America/Santiago", 2026, {6, 5, 9, 4}},
      {"Europe/Moscow", 2010, {28, 31, 3, 10}},
      {"Europe/Moscow", 2026, {0, 0, 0, 0}},
      {"Australia/Brisbane", 2026, {0, 0, 0, 0}},
      {"Europe/Dublin", 2026, {29, 25, 3, 10}},  // GMT is its standard time here
  };
  for (const Case& c : cases) {
    const platform::TimeZone* zone = platform::TimeZone::Find(c.zone);
    ASSERT_NE(zone, nullptr) << c.zone;
    const SavingDays days = LegalSavingDays(*zone, c.year);
    EXPECT_EQ(days, c.days) << c.zone << " " << c.year << ": " << days.BeginDay << "."
                            << days.BeginMonth << " " << days.EndDay << "." << days.EndMonth;
  }
}

// Where the laws agree, the zone's days are the rule's days.
TEST(LegalSavingDays, LondonKeepsTheBritishRule) {
  EventInputs london;
  london.Country = kEngland;
  london.LegalZone = platform::TimeZone::Find("Europe/London");
  for (int year = 1996; year <= 2040; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    EXPECT_EQ(SavingDaysOfHome(london, year, jan1)[kBritishRule],
              DaylightSavingDaysOfYear(year, jan1)[kBritishRule])
        << year;
  }
}

// Queensland keeps no summer time: its events list and its named days
// show no clock change, where Sydney's show both.
TEST(LegalSavingDays, APlaceWithoutSummerTimeNamesNoChange) {
  const SeasonInstants seasons{};
  EventInputs brisbane;
  brisbane.Country = kAustralia;
  brisbane.LegalZone = platform::TimeZone::Find("Australia/Brisbane");
  EventInputs sydney = brisbane;
  sydney.LegalZone = platform::TimeZone::Find("Australia/Sydney");
  const int jan1 = WeekdayOfJan1(2026);
  const auto named = [&](const EventInputs& in, const char* name) {
    const EventList list = BuildEventListFor(2026, jan1, kAustralia, true, seasons,
                                             SavingDaysOfHome(in, 2026, jan1));
    return std::any_of(list.begin(), list.end(),
                       [name](const EventEntry& e) { return EventName(e) == name; });
  };
  EXPECT_TRUE(named(sydney, "DST Begins"));
  EXPECT_TRUE(named(sydney, "DST Ends"));
  EXPECT_FALSE(named(brisbane, "DST Begins"));
  EXPECT_FALSE(named(brisbane, "DST Ends"));
  EXPECT_EQ(DayEventTextFor(4, 10, 2026, sydney, seasons), "Daylight Saving Time Begins");
  EXPECT_NE(DayEventTextFor(4, 10, 2026, brisbane, seasons), "Daylight Saving Time Begins");
}

}  // namespace
}  // namespace calendar
