// The public holidays of each law against date-holidays (npm), read from
// tests/reference/holidays.csv (made by tests/reference/make_holidays.js).
// For every law the weekday holiday dates of 2000..2040 must agree to 99 %:
// the dates both give, over the dates either gives. The disagreements
// explained below (where the reference applies today's law to years before
// it, or misses a day the law gave) are left out of the score; the test
// prints each law's score with and without them, and every disagreement by
// name, the worst first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/country_code.h"
#include "calendar/date_helpers.h"
#include "calendar/holidays_of_year.h"

namespace calendar {
namespace {

constexpr int kFirstYear = 2000;
constexpr int kLastYear = 2040;
constexpr double kRequiredAgreement = 0.99;

struct Law {
  const char* Code;  // as the reference file names it
  int Country;
  int State;
};

constexpr Law kLaws[] = {
    {"ENG", kEngland, kNoAustralianState},     {"WLS", kWales, kNoAustralianState},
    {"SCT", kScotland, kNoAustralianState},    {"NIR", kNorthernIreland, kNoAustralianState},
    {"IE", kEire, kNoAustralianState},         {"US", kUsa, kNoAustralianState},
    {"CA", kCanada, kNoAustralianState},       {"NZ", kNewZealand, kNoAustralianState},
    {"AU-ACT", kAustralia, kCapitalTerritory}, {"AU-NSW", kAustralia, kNewSouthWales},
    {"AU-NT", kAustralia, kNorthernTerritory}, {"AU-QLD", kAustralia, kQueensland},
    {"AU-SA", kAustralia, kSouthAustralia},    {"AU-TAS", kAustralia, kTasmania},
    {"AU-VIC", kAustralia, kVictoria},         {"AU-WA", kAustralia, kWesternAustralia},
};

// A disagreement we know the cause of: on the laws whose codes start with
// `Laws`, dates from `From` to `To` whose disagreement text starts with
// `What`.
struct Explained {
  const char* Laws;
  const char* What;
  int From;
  int To;
  const char* Why;
};

const Explained kExplained[] = {
    // The reference misses days the law gave.
    {"", "only ours: Golden Jubilee", 2002, 2002, "proclaimed bank holiday 3 June 2002"},
    {"", "only ours: Royal Wedding", 2011, 2011, "proclaimed bank holiday 29 April 2011"},
    {"", "only ours: Spring Bank Holiday", 2002, 2012,
     "moved by proclamation to 4 June in 2002 and 2012"},
    {"", "only date-holidays: Spring bank holiday", 2002, 2012,
     "moved by proclamation to 4 June in 2002 and 2012"},
    {"US", "only ours: Veterans' Day", 1996, 2040,
     "5 U.S.C. 6103(b) keeps a Saturday or Sunday Veterans Day on the Friday or Monday"},
    // The reference applies today's law to years before it.
    {"SCT", "only date-holidays: St Andrew's Day", 1996, 2006,
     "a bank holiday from the St Andrew's Day Bank Holiday (Scotland) Act 2007"},
    {"NZ", "only date-holidays: Waitangi Day (substitute day)", 1996, 2013,
     "Mondayised from 2014 by the Holidays Amendment Act 2013"},
    {"NZ", "only date-holidays: ANZAC Day (substitute day)", 1996, 2013,
     "Mondayised from 2014 by the Holidays Amendment Act 2013"},
    {"AU-ACT", "only date-holidays: Reconciliation Day", 1996, 2017, "a holiday from 2018"},
    {"AU-ACT", "only date-holidays: Canberra Day", 1996, 2007,
     "the third Monday of March until 2007"},
    {"AU-ACT", "only ours: Canberra Day", 1996, 2007, "the third Monday of March until 2007"},
    {"AU-SA", "only date-holidays: Adelaide Cup Day", 1996, 2005,
     "the third Monday of May until 2005"},
    {"AU-SA", "only ours: Adelaide Cup Day", 1996, 2005, "the third Monday of May until 2005"},
    {"AU-NT", "only date-holidays: Christmas Eve", 1996, 2011, "part-day holidays from 2012"},
    {"AU-NT", "only date-holidays: New Year's Eve", 1996, 2011, "part-day holidays from 2012"},
    {"AU-SA", "only date-holidays: Christmas Eve", 1996, 2011, "part-day holidays from 2012"},
    {"AU-SA", "only date-holidays: New Year's Eve", 1996, 2011, "part-day holidays from 2012"},
    {"AU-QLD", "only date-holidays: Christmas Eve", 1996, 2018, "a part-day holiday from 2019"},
    {"AU-QLD", "only date-holidays: Queen's Birthday", 1996, 2015,
     "in June until 2015, except October 2012"},
    {"AU-QLD", "only ours: Queen's Birthday", 1996, 2015,
     "in June until 2015, except October 2012"},
    {"AU-QLD", "only date-holidays: Labour Day", 2013, 2015, "in October from 2013 to 2015"},
    {"AU-QLD", "only ours: Labour Day", 2013, 2015, "in October from 2013 to 2015"},
    // The law leaves the day open.
    {"AU-NSW", "only date-holidays: Anzac Day (substitute day)", 1996, 2040,
     "the Public Holidays Act 2010 gives no substitute; extra days are declared case by case"},
    {"AU-VIC", "only date-holidays: AFL Grand Final Friday", 2021, 2040,
     "the league sets the grand final's date each year"},
    {"AU-VIC", "only ours: AFL Grand Final Friday", 2021, 2040,
     "the league sets the grand final's date each year"},
};

bool IsExplained(const std::string& law, const std::string& what, int year) {
  for (const Explained& e : kExplained) {
    if (law.rfind(e.Laws, 0) == 0 && what.rfind(e.What, 0) == 0 && e.From <= year && year <= e.To)
      return true;
  }
  return false;
}

// A date as YYYY-MM-DD and the names given to it.
using Dated = std::map<std::string, std::string>;

std::string DateKey(int year, DayMonth date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, date.Month, date.Day);
  return text;
}

bool IsWeekday(int year, int month, int day) {
  return WeekdayOfDate(day, month, year, WeekdayOfJan1(year)) <= kFriday;
}

// law -> weekday date -> name, for the years of the test.
std::map<std::string, Dated> ReadReference() {
  std::map<std::string, Dated> reference;
  std::ifstream file(std::string(ZX_REFERENCE_DIR) + "/holidays.csv");
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    std::string law, date, name;
    std::getline(fields, law, ',');
    std::getline(fields, date, ',');
    std::getline(fields, name);
    const int year = std::stoi(date.substr(0, 4));
    if (year < kFirstYear || year > kLastYear) continue;
    if (!IsWeekday(year, std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)))) continue;
    std::string& names = reference[law][date];
    names += names.empty() ? name : " / " + name;
  }
  return reference;
}

Dated OurDays(const Law& law) {
  Dated ours;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (const Holiday& h : HolidaysOfYear(year, law.Country, law.State)) {
      if (!h.IsPublic || !IsWeekday(year, h.Date.Month, h.Date.Day)) continue;
      std::string& names = ours[DateKey(year, h.Date)];
      names += names.empty() ? h.Name : " / " + h.Name;
    }
  }
  return ours;
}

TEST(HolidayReference, EachLawAgreesWithDateHolidays) {
  const std::map<std::string, Dated> reference = ReadReference();
  ASSERT_EQ(reference.size(), std::size(kLaws)) << "tests/reference/holidays.csv";
  for (const Law& law : kLaws) {
    const Dated& theirs = reference.at(law.Code);
    const Dated ours = OurDays(law);
    // Disagreements by name: "only ours: Veterans' Day" and the dates.
    std::map<std::string, std::vector<std::string>> byName;
    std::set<std::string> all;
    int both = 0;
    for (const auto& [date, name] : ours) {
      all.insert(date);
      if (theirs.count(date) != 0) {
        ++both;
      } else {
        byName["only ours: " + name].push_back(date);
      }
    }
    for (const auto& [date, name] : theirs) {
      all.insert(date);
      if (ours.count(date) == 0) byName["only date-holidays: " + name].push_back(date);
    }
    int explained = 0;
    for (const auto& [what, dates] : byName) {
      for (const std::string& date : dates)
        if (IsExplained(law.Code, what, std::stoi(date.substr(0, 4)))) ++explained;
    }
    const double agreement =
        static_cast<double>(both) / static_cast<double>(all.size() - explained);
    std::vector<std::pair<std::string, std::vector<std::string>>> worst(byName.begin(),
                                                                        byName.end());
    std::stable_sort(worst.begin(), worst.end(), [](const auto& a, const auto& b) {
      return a.second.size() > b.second.size();
    });
    std::ostringstream report;
    report << law.Code << ": " << both << " of " << all.size() << " weekday dates agree ("
           << 100.0 * both / static_cast<double>(all.size()) << " %; " << explained
           << " explained, " << 100.0 * agreement << " % of the rest)";
    for (const auto& [name, dates] : worst) {
      report << "\n  " << dates.size() << " x " << name << ":";
      for (const std::string& date : dates) {
        report << " " << date
               << (IsExplained(law.Code, name, std::stoi(date.substr(0, 4))) ? "*" : "");
      }
    }
    std::printf("%s\n", report.str().c_str());  // * marks an explained date
    EXPECT_GE(agreement, kRequiredAgreement) << report.str();
  }
}

}  // namespace
}  // namespace calendar
