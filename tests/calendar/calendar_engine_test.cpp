// The named days with the real engine, in both builds, loaded the way the
// program loads them.
#include <gtest/gtest.h>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/day_event.h"
#include "calendar/event_list.h"
#include "engine_fixture.h"

namespace calendar {
namespace {

EventInputs England() {
  EventInputs inputs;
  inputs.Country = kEngland;
  inputs.Zone = real48::Make(0);
  inputs.Latitude = real48::Make(51.5L);
  return inputs;
}

class CalendarWithEngine : public zx_test::EngineBuildTest {};
ZX_FOR_BOTH_ENGINE_BUILDS(CalendarWithEngine);

TEST_P(CalendarWithEngine, SeasonInstants1996InEngland) {
  // The last argument is the weekday of 1 January with Monday as 0, and 1996 began on a Monday.
  // Later tests take this number from WeekdayOfJan1.
  const SeasonInstants s = SeasonInstantsOfYear(engine().library(), England(), 1996, 0);
  struct Expected { int day, month, hour, minute; };
  // Spring, summer, autumn, winter, on a 24-hour clock: 19:01 here is the 7:01 pm of the next
  // test.
  const Expected expected[] = {{20, 3, 8, 4}, {21, 6, 3, 24}, {22, 9, 19, 1}, {21, 12, 14, 7}};
  for (int event = 0; event < 4; ++event) {
    EXPECT_EQ(s[event].Day, expected[event].day) << event;
    EXPECT_EQ(s[event].Month, expected[event].month) << event;
    EXPECT_EQ(s[event].Hour, expected[event].hour) << event;
    EXPECT_EQ(s[event].Minute, expected[event].minute) << event;
  }
}

TEST_P(CalendarWithEngine, SeasonDayEvents1996) {
  struct Case { int country, day, month; const char* text; };
  const Case cases[] = {
      {kEngland, 20, 3, "Spring Begins (8:04 am)"},  {kEngland, 21, 6, "Summer Begins (3:24 am)"},
      {kEngland, 22, 9, "Autumn Begins (7:01 pm)"},  {kEngland, 21, 12, "Winter Begins (2:07 pm)"},
      {kUsa, 22, 9, "Fall Begins (7:01 pm)"},        {kUsa, 7, 4, "Daylight Saving Time Begins (2:00 am)"},
      {kEngland, 31, 3, "British Summer Time Begins (1:00 am)"},
  };
  for (const Case& c : cases) {
    EventInputs inputs = England();
    // Zone and latitude stay those of England, so the U.S.A. gets the same autumn minute and
    // differs only in the word "Fall" and in its own saving rule: 7 April, against 31 March for
    // England.
    inputs.Country = c.country;
    EXPECT_EQ(DayEventText(c.day, c.month, 1996, inputs, engine().library()), c.text)
        << c.country << " " << c.day << "/" << c.month;
  }
}

TEST_P(CalendarWithEngine, EventListAndItsDaylightSavingDays) {
  DaylightSavingDays saving;
  const EventList list = BuildEventList(engine().library(), 1996, 0, England(), saving);
  // This has to stop the test on a mismatch, since the fixed positions up to 24 below would read
  // past the end of a shorter list.
  ASSERT_EQ(list.size(), 28u);
  EXPECT_EQ(EventName(list[5]), "Spring Begins");
  EXPECT_EQ(list[5].Day, 20);
  EXPECT_EQ(EventName(list[19]), "Summer Begins");
  EXPECT_EQ(list[19].Day, 21);
  EXPECT_EQ(EventName(list[21]), "Autumn Begins");
  EXPECT_EQ(list[21].Day, 22);
  EXPECT_EQ(EventName(list[24]), "Winter Begins");
  EXPECT_EQ(list[24].Day, 21);
  // All five pairs, whatever the country.
  EXPECT_EQ(saving[kBritishRule], (SavingDays{31, 27, 3, 10}));
  // Both days come first, then both months: begin 6 October, end 17 March. The end month is the
  // smaller one, so this period runs across the new year.
  EXPECT_EQ(saving[kNewZealandRule], (SavingDays{6, 17, 10, 3}));
}

// The engine's LOCAL_TIME and the calendar's rule days come from one table
// of laws: at noon of every day of 1753..2153 the engine saves time exactly
// on the days the calendar marks, for every country.
TEST(CalendarEngineSaving, EngineAndCalendarNeverDisagree) {
  const zx_test::Engine engine(platform::kHardwareEngineFile);
  const auto localTime = engine.Get<LOCAL_TIME_PROC>("LOCAL_TIME");
  ASSERT_NE(localTime, nullptr);
  int disagreements = 0;
  for (int year = 1753; year <= 2153; ++year) {
    const int jan1 = WeekdayOfJan1(year);
    const DaylightSavingDays days = DaylightSavingDaysOfYear(year, jan1);
    for (int country = 0; country < kCountryCount; ++country) {
      const SavingRule rule = SavingRuleOfCountry(country);
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(month, year); ++day) {
          bool calendarSaves = false;
          if (rule != kNoSavingRule) {
            const SavingDays& d = days[rule];
            // The begin day counts as saving and the end day does not, because by noon the clock
            // has already changed on both: in 1996 British time is saved at noon on 31 March but
            // no longer on 27 October.
            const bool afterBegin =
                month > d.BeginMonth || (month == d.BeginMonth && day >= d.BeginDay);
            const bool beforeEnd = month < d.EndMonth || (month == d.EndMonth && day < d.EndDay);
            // A period inside one year needs both conditions, one across the new year needs
            // either. For New Zealand in 1996, 15 January passes by beforeEnd, 20 December by
            // afterBegin, and 1 July by neither.
            calendarSaves = d.BeginMonth < d.EndMonth ? afterBegin && beforeEnd
                                                      : afterBegin || beforeEnd;
          }
          // The engine gets pointers to these, so each call needs fresh copies. Noon moved on by
          // an hour stays on the same date, so the hour alone, 13 or not, shows whether time is
          // saved.
          int16_t d = static_cast<int16_t>(day), m = static_cast<int16_t>(month), h = 12;
          localTime(year, static_cast<int16_t>(country), static_cast<int16_t>(jan1), 0, &d, &m,
                    &h);
          // The count rises only on a mismatch, and only the first nine are reported one by one;
          // the check after the loops still gives the total.
          if ((h == 13) != calendarSaves && ++disagreements < 10)
            ADD_FAILURE() << day << "." << month << "." << year << " country " << country;
        }
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
}

// The two builds give the same season days and minutes in every year.
TEST(CalendarEngineBuilds, AgreeOnEverySeasonInstant) {
  const zx_test::Engine hw(platform::kHardwareEngineFile);
  const zx_test::Engine sw(platform::kSoftwareEngineFile);
  for (const int country : {kEngland, kUsa, kWorld, kAustralia}) {
    EventInputs inputs = England();
    inputs.Country = country;
    for (int year = 1753; year <= 2153; ++year) {
      const int jan1 = WeekdayOfJan1(year);
      const SeasonInstants a = SeasonInstantsOfYear(hw.library(), inputs, year, jan1);
      const SeasonInstants b = SeasonInstantsOfYear(sw.library(), inputs, year, jan1);
      for (int event = 0; event < 4; ++event) {
        // The first difference ends the whole test, and its message gives country, year and event
        // index.
        ASSERT_EQ(a[event].Day, b[event].Day) << country << " " << year << " " << event;
        ASSERT_EQ(a[event].Hour, b[event].Hour) << country << " " << year << " " << event;
        ASSERT_EQ(a[event].Minute, b[event].Minute) << country << " " << year << " " << event;
      }
    }
  }
}

}  // namespace
}  // namespace calendar
