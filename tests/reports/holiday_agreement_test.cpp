// The day's event, the iCalendar file and the events list name the same
// holidays, all from the one holiday table. For every country (and every
// state of Australia) in three years: each entry of the list is an all-day
// event of the file with its name and date, in the category "Holiday"
// exactly when the list shows it red; and on every day of the year the
// day's event names one of the list's public holidays of that day (or the
// day's clock change), and no national day that the list does not have on
// that day.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "model/australian_state.h"
#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/day_event.h"
#include "calendar/event_list.h"
#include "calendar/holidays_of_year.h"
#include "report_fixture.h"
#include "reports/ical_export.h"
#include "platform/cp1252.h"

namespace reports {
namespace {

struct Law {
  int Country;
  int State;
};

std::vector<Law> EveryLaw() {
  std::vector<Law> laws;
  for (int country = 0; country < calendar::kCountryCount; ++country) {
    if (country != calendar::kAustralia) laws.push_back({country, calendar::kNoAustralianState});
  }
  for (int state = 0; state < calendar::kAustralianStateCount; ++state)
    laws.push_back({calendar::kAustralia, state});
  return laws;
}

TEST(HolidayAgreement, TheDaysEventAndTheFileAgreeWithTheList) {
  const platform::EngineLibrary& engine = zx_test::HardwareEngine();
  for (const int year : {2021, 2022, 2027}) {
    for (const Law& law : EveryLaw()) {
      ReportInputs in = zx_test::London(1, year);
      in.Country = law.Country;
      in.AustralianState = law.State;
      const std::string where = std::to_string(law.Country) + "/" + std::to_string(law.State) +
                                " " + std::to_string(year);
      calendar::DaylightSavingDays saving;
      const calendar::EventList list = calendar::BuildEventList(
          engine, year, calendar::WeekdayOfJan1(year), EventInputsOf(in), saving);

      // The file: (name, month, day) -> holiday. A clock change the list
      // names is that day's one event of the change; a season the list
      // names is its instant, under the list's name.
      std::set<std::tuple<std::string, int, int, bool>> file, changes;
      std::set<std::string> seasonNames;
      for (const AlmanacEvent& e : AlmanacEvents(engine, in)) {
        if (e.AllDay && e.Category != "Daylight saving") {
          file.insert({e.Summary, e.Month, e.Day, e.Category == "Holiday"});
        } else if (e.AllDay) {
          changes.insert({e.Summary, e.Month, e.Day, false});
        } else if (e.Category == "Season") {
          seasonNames.insert(e.Summary);
        }
      }
      std::size_t inFile = 0;
      for (const calendar::EventEntry& entry : list) {
        const std::string name = platform::Cp1252ToUtf8(calendar::EventName(entry));
        const auto day = std::make_tuple(name, entry.Month, entry.Day, entry.IsHoliday);
        inFile += file.count(day);
        EXPECT_EQ(file.count(day) + changes.count(day) + seasonNames.count(name), 1u)
            << name << " " << entry.Day << "." << entry.Month << " " << where;
      }
      ASSERT_EQ(file.size(), inFile) << where;

      // The day's event on every day.
      const calendar::SeasonInstants seasons = calendar::SeasonInstantsOfYear(
          engine, EventInputsOf(in), year, calendar::WeekdayOfJan1(year));
      std::set<std::string> nationalNames;
      for (const calendar::Holiday& h : calendar::HolidaysOfYear(year, law.Country, law.State))
        nationalNames.insert(h.Name);
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= calendar::DaysInMonth(month, year); ++day) {
          const std::string text =
              calendar::DayEventTextFor(day, month, year, EventInputsOf(in), seasons);
          std::set<std::string> publicThatDay, namesThatDay;
          for (const calendar::EventEntry& entry : list) {
            if (entry.Day != day || entry.Month != month) continue;
            namesThatDay.insert(calendar::EventName(entry));
            if (entry.IsHoliday) publicThatDay.insert(calendar::EventName(entry));
          }
          const bool clockChange = text.find("Time Begins") != std::string::npos ||
                                   text.find("Time Ends") != std::string::npos;
          const std::string at = "\"" + text + "\" on " + std::to_string(day) + "." +
                                 std::to_string(month) + " " + where;
          if (!publicThatDay.empty() && !clockChange) {
            EXPECT_EQ(publicThatDay.count(text), 1u) << at;
          }
          if (nationalNames.count(text) != 0) {
            EXPECT_EQ(namesThatDay.count(text), 1u) << at;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace reports
