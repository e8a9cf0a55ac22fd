// The rows are appended in a fixed order, each for the countries it names;
// the sort then orders them by date and keeps that order for entries on the
// same date ("New Year's Day" before "New Year Holiday"). Every country's
// rows give 27 or 28 entries; the fillers at the end, added only while the
// list is short, bring each list to exactly 28.
#include "calendar/event_list.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "calendar/country_code.h"
#include "calendar/legal_saving_days.h"
#include "calendar/date_names.h"
#include "calendar/easter.h"
#include "calendar/holiday_rules.h"
#include "platform/engine_library.h"

namespace calendar {

namespace {

constexpr std::array<const char*, kCountryCount> kCountryNames = {
    "England", "Wales",  "Scotland", "N. Ireland", "Eire",       "U.S.A",
    "Europe",  "Canada", "World",    "Australia",  "New Zealand"};

// Leading spaces and label column of each season name, whichever row it
// stands in (the southern lists swap the names).
struct LabelPlace {
  int Spaces;
  int LabelX;
};
LabelPlace SeasonLabelPlace(const std::string& name) {
  if (name == "Spring Begins") return {21, 1};
  if (name == "Summer Begins") return {18, 2};
  if (name == "Autumn Begins") return {19, 1};
  return {20, 3};  // "Winter Begins"
}

class ListBuilder {
 public:
  ListBuilder(int year, int jan1Weekday) : year_(year), jan1_(jan1Weekday) {
    list_.reserve(kEventListSize);
  }

  void Add(const std::string& name, int spaces, int labelX, DayMonth date, bool holiday) {
    if (date.Day == 0) return;  // a clock change the home place does not make
    EventEntry entry;
    entry.Label = std::string(static_cast<std::size_t>(spaces), ' ') + name + ":  " +
                  ShortWeekdayName(WeekdayOfDate(date.Day, date.Month, year_, jan1_));
    entry.DateText = TwoDigitText(date.Day) + "  " + MonthName(date.Month);
    entry.LabelX = labelX;
    entry.Day = date.Day;
    entry.Month = date.Month;
    entry.IsHoliday = holiday;
    list_.push_back(std::move(entry));
  }

  void AddSeason(SeasonEvent event, bool southern, const SeasonInstants& seasons) {
    const std::string name = SeasonName(event, southern);
    const LabelPlace place = SeasonLabelPlace(name);
    Add(name, place.Spaces, place.LabelX, SeasonDay(event, seasons), false);
  }

  bool Short() const { return list_.size() < kEventListSize; }
  EventList Take() { return std::move(list_); }

 private:
  int year_;
  int jan1_;
  EventList list_;
};

// The change days, in the months they fall in under the year's law.
DayMonth SavingBegin(const SavingDays& days) { return {days.BeginDay, days.BeginMonth}; }
DayMonth SavingEnd(const SavingDays& days) { return {days.EndDay, days.EndMonth}; }

bool In(int country, std::initializer_list<int> countries) {
  return std::find(countries.begin(), countries.end(), country) != countries.end();
}

}  // namespace

std::string EventListTitle(int country) {
  if (country < 0 || country >= kCountryCount) return "";
  return std::string("Events (") + kCountryNames[static_cast<std::size_t>(country)] + "): ";
}

std::string EventName(const EventEntry& entry) {
  const std::size_t start = entry.Label.find_first_not_of(' ');
  const std::size_t colon = entry.Label.rfind(':');
  if (start == std::string::npos || colon == std::string::npos || colon < start) return "";
  return entry.Label.substr(start, colon - start);
}

std::string EventWeekday(const EventEntry& entry) {
  const std::size_t colon = entry.Label.rfind(':');
  if (colon == std::string::npos) return "";
  const std::size_t start = entry.Label.find_first_not_of(' ', colon + 1);
  return start == std::string::npos ? "" : entry.Label.substr(start, 3);
}

EventList BuildEventListFor(int y, int j1, int country, bool southern,
                            const SeasonInstants& seasons) {
  return BuildEventListFor(y, j1, country, southern, seasons, DaylightSavingDaysOfYear(y, j1));
}

EventList BuildEventListFor(int y, int j1, int country, bool southern,
                            const SeasonInstants& seasons, const DaylightSavingDays& s) {
  ListBuilder b(y, j1);
  const EasterFeastDates e = EasterFeasts(y, j1);
  const bool british = IsBritishIsles(country);
  const bool au = country == kAustralia, nz = country == kNewZealand;
  const bool europeOrWorld = In(country, {kEurope, kWorld});
  const int christmas = ChristmasWeekday(y, j1);
  const bool christmasWeekend = christmas == kSaturday || christmas == kSunday;

  b.Add("New Year's Day", 13, 14, {1, 1}, j1 <= kFriday && country != kWorld);
  if (!europeOrWorld) b.Add("New Year Holiday", 14, 2, {NewYearObserved(y, j1), 1}, true);
  if (au || nz) {
    b.Add("Australia Day", 22, 1, {January26Observed(y, j1), 1}, au);
    b.Add("Waitangi Day", 21, 2, {WaitangiDay(y, j1), 2}, nz);
    b.Add("Easter Saturday", 17, 3, e[kEasterSaturday], au);
    b.Add("Anzac Day", 25, 2, {April25Observed(y, j1), 4}, true);
    b.Add("Queen's Birthday", 15, 4, {SecondMondayOfJune(y, j1) - (nz ? 7 : 0), 6}, true);
    // Australia's as in the Capital Territory, New South Wales and South
    // Australia.
    const int labourDay = au ? FirstMondayOfOctober(y, j1) : FourthMondayOfOctober(y, j1);
    b.Add("Labour Day", 24, 2, {labourDay, 10}, nz);
  }
  if (In(country, {kScotland, kAustralia, kNewZealand}))
    b.Add("New Year Bank Holiday", 5, 1, {SecondJanuaryObserved(j1).Day, 1}, !au);
  if (country == kUsa) {
    b.Add("Martin Luther King Day", 6, 3, {ThirdMondayOfJanuary(y, j1), 1}, true);
    b.Add("Lincoln's Birthday", 15, 2, {February12Weekday(y, j1).Day, 2}, false);
    b.Add("Washington's Birthday", 7, 3, {ThirdMondayOfFebruary(y, j1), 2}, true);
  }
  b.Add("Ash Wednesday", 16, 3, e[kAshWednesday], false);
  if (country == kEngland) b.Add("St. George's Day", 16, 1, {23, 4}, false);
  if (country == kWales) b.Add("St. David's Day", 18, 2, {1, 3}, false);
  if (country == kScotland) b.Add("St. Andrew's Day", 15, 3, {30, 11}, false);
  if (country == kUsa) b.Add("Mother's Day", 22, 1, {SecondSundayOfMay(y, j1), 5}, false);
  if (country != kUsa) b.AddSeason(kMarchEquinox, southern, seasons);
  if (british) {
    b.Add("Mother's Day", 22, 1, e[kMotheringSunday], false);
    b.Add("BST Begins", 24, 1, SavingBegin(s[kBritishRule]), false);
  }
  if (country == kUsa || country == kCanada)
    b.Add("DST Begins", 23, 3, SavingBegin(s[kNorthAmericanRule]), false);
  if (country == kWorld) b.Add("US DST Begins", 17, 3, SavingBegin(s[kNorthAmericanRule]), false);
  if (au) b.Add("DST Begins", 23, 3, SavingBegin(s[kAustralianRule]), false);
  if (nz) b.Add("DST Begins", 23, 3, SavingBegin(s[kNewZealandRule]), false);
  if (country == kEurope) b.Add("EST Begins", 24, 1, SavingBegin(s[kEuropeanRule]), false);
  // The British and the European change share March's last Sunday.
  if (country == kWorld) b.Add("BST/EST Begins", 15, 2, SavingBegin(s[kEuropeanRule]), false);
  b.Add("Palm Sunday", 22, 1, e[kPalmSunday], false);
  if (europeOrWorld) b.Add("Maundy Thursday", 14, 2, e[kMaundyThursday], false);
  b.Add("Good Friday", 23, 3, e[kGoodFriday], !In(country, {kUsa, kEurope, kWorld}));
  b.Add("Easter Sunday", 19, 3, e[kEasterSunday], false);
  if (!In(country, {kScotland, kUsa, kWorld}))
    b.Add("Easter Monday", 19, 1, e[kEasterMonday], true);

  const MayMondays may = MayBankHolidays(y, j1);
  if (british) b.Add("May Day Bank Holiday", 6, 3, {may.First, 5}, true);
  if (country <= kNorthernIreland) b.Add("Spring Bank Holiday", 10, 3, {may.Last, 5}, true);
  if (country == kEire) b.Add("June Bank Holiday", 13, 1, {FirstMondayOfJune(y, j1), 6}, true);
  if (country == kUsa) b.Add("Memorial Day", 21, 2, {may.Last, 5}, true);
  if (country == kEurope) b.Add("Labour Day", 24, 2, {1, 5}, true);
  b.Add("Ascension Day", 19, 1, e[kAscensionDay], false);
  b.Add("Whit Sunday", 22, 2, e[kWhitSunday], false);
  if (country == kEurope) b.Add("Whit Monday", 21, 3, e[kWhitMonday], false);
  if (In(country, {kEngland, kWales, kScotland, kEurope, kCanada, kWorld}))
    b.Add("Trinity Sunday", 20, 2, e[kTrinitySunday], false);
  b.Add("Corpus Christi", 21, 2, e[kCorpusChristi], false);
  if (country <= kUsa) b.Add("Father's Day", 23, 1, {ThirdSundayOfJune(y, j1), 6}, false);
  b.AddSeason(kJuneSolstice, southern, seasons);

  if (country == kNorthernIreland)
    b.Add("Orangeman's Day", 14, 3, {July12Observed(y, j1).Day, 7}, true);
  if (country == kUsa || country == kCanada)
    b.Add("USA Independence Day", 4, 1, {4, 7}, country == kUsa);
  if (country == kScotland || country == kEire)
    b.Add("August Bank Holiday", 9, 3, {FirstMondayOfAugust(y, j1), 8}, true);
  if (In(country, {kEngland, kWales, kNorthernIreland}))
    b.Add("August Bank Holiday", 9, 3, {LastMondayOfAugust(y, j1), 8}, true);
  if (country == kUsa)
    b.Add("Labor Day Holiday", 13, 3, {FirstMondayOfSeptember(y, j1), 9}, true);
  if (country == kCanada)
    b.Add("Labour Day Holiday", 11, 3, {FirstMondayOfSeptember(y, j1), 9}, true);
  if (europeOrWorld) {
    b.Add("The Assumption", 17, 2, {15, 8}, false);
    b.Add("Immaculate Conception", 5, 3, {8, 12}, false);
  }
  if (country == kEire)
    b.Add("October Bank Holiday", 8, 1, {LastMondayOfOctober(y, j1), 10}, true);
  if (country == kUsa)
    b.Add("Columbus Day Holiday", 7, 2, {SecondMondayOfOctober(y, j1), 10}, true);
  if (country != kUsa) b.AddSeason(kSeptemberEquinox, southern, seasons);

  if (british || country == kWorld) b.Add("BST Ends", 26, 3, SavingEnd(s[kBritishRule]), false);
  if (country == kUsa || country == kCanada)
    b.Add("DST Ends", 26, 2, SavingEnd(s[kNorthAmericanRule]), false);
  if (country == kWorld) b.Add("US DST Ends", 20, 2, SavingEnd(s[kNorthAmericanRule]), false);
  if (au) b.Add("DST Ends", 26, 2, SavingEnd(s[kAustralianRule]), false);
  if (nz) b.Add("DST Ends", 26, 2, SavingEnd(s[kNewZealandRule]), false);
  if (europeOrWorld) {
    b.Add("EST Ends", 26, 3, SavingEnd(s[kEuropeanRule]), false);
    b.Add("All Saints Day", 21, 1, {1, 11}, false);
    b.Add("All Souls Day", 22, 1, {2, 11}, false);
  }
  if (country == kUsa) {
    b.Add("Veterans' Day", 20, 3, {November11Observed(y, j1), 11}, true);
    b.Add("Thanksgiving Day", 14, 1, {FourthThursdayOfNovember(y, j1), 11}, true);
  }
  b.Add("Advent Sunday", 18, 2, AdventSunday(y, j1), false);
  b.AddSeason(kDecemberSolstice, southern, seasons);
  b.Add("Christmas Day", 20, 2, {25, 12}, country != kWorld);
  if (country == kCanada) {
    b.Add("Canada Day", 23, 1, {July1Observed(y, j1), 7}, true);
    b.Add("Remembrance Day", 12, 2, {November11MondayObserved(y, j1).Day, 11}, true);
    b.Add("Victoria Day", 23, 3, {VictoriaDay(y, j1), 5}, true);
    b.Add("Thanksgiving Day", 14, 1, {SecondMondayOfOctober(y, j1), 10}, true);
    b.Add("Commonwealth Day", 11, 2, {SecondMondayOfMarch(y, j1), 3}, false);
  }

  const DayMonth boxing{BoxingDayObserved(y, j1), 12};
  if (country <= kNorthernIreland) b.Add("Boxing Day", 24, 3, boxing, true);
  if (country == kEire) b.Add("St. Stephen's Holiday", 9, 1, boxing, true);
  if (In(country, {kCanada, kAustralia, kNewZealand}))
    b.Add("Christmas Holiday", 15, 1, christmas == kFriday ? DayMonth{26, 12} : boxing, true);
  if (country == kUsa && christmasWeekend) b.Add("Christmas Holiday", 15, 1, boxing, true);
  if (country == kEurope) b.Add("Christmas Holiday", 15, 1, {26, 12}, true);
  if ((british && christmasWeekend) || ((au || nz) && christmas == kSunday))
    b.Add("Holiday Tuesday", 16, 2, {christmas == kSaturday ? 28 : 27, 12}, true);
  b.Add("New Year's Eve", 17, 2, {31, 12}, false);

  // Fillers, only while the list is short.
  if (b.Short() && In(country, {kNorthernIreland, kEire}))
    b.Add("St. Patrick's Day", 16, 3, {March17Observed(y, j1).Day, 3}, true);
  if (b.Short() && In(country, {kEngland, kWales, kScotland}))
    b.Add("Shrove Tuesday", 16, 3, e[kShroveTuesday], false);
  if (b.Short() && In(country, {kNorthernIreland, kEire, kUsa, kAustralia, kNewZealand}))
    b.Add("Trinity Sunday", 20, 2, e[kTrinitySunday], false);
  if (b.Short() && europeOrWorld) b.Add("The Epiphany", 20, 3, {6, 1}, false);
  if (b.Short() && country == kWorld) b.Add("Easter Monday", 19, 1, e[kEasterMonday], false);

  // By month, then by day within a month; entries on the same date keep
  // the order they were appended in.
  EventList list = b.Take();
  std::stable_sort(list.begin(), list.end(), [](const EventEntry& lhs, const EventEntry& rhs) {
    return lhs.Month != rhs.Month ? lhs.Month < rhs.Month : lhs.Day < rhs.Day;
  });
  return list;
}

EventList BuildEventList(const platform::EngineLibrary& engine, int year, int jan1Weekday,
                         const EventInputs& inputs, DaylightSavingDays& savingDays) {
  savingDays = SavingDaysOfHome(inputs, year, jan1Weekday);
  const SeasonInstants seasons = SeasonInstantsOfYear(engine, inputs, year, jan1Weekday);
  return BuildEventListFor(year, jan1Weekday, inputs.Country, IsSouthern(inputs), seasons,
                           savingDays);
}

EventRange NextEventRange(const EventList& list, int displayedYear, const CalendarDate& today) {
  EventRange range;
  if (displayedYear != today.Year) return range;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const EventEntry& entry = list[static_cast<std::size_t>(i)];
    if (range.Last < 0) {
      if (entry.Month > today.Month || (entry.Month == today.Month && entry.Day >= today.Day))
        range = {i + 1, i + 1};
    } else if (entry.Day == list[static_cast<std::size_t>(range.First - 1)].Day &&
               entry.Month == list[static_cast<std::size_t>(range.First - 1)].Month) {
      range.Last = i + 1;
    } else {
      break;
    }
  }
  return range;
}

}  // namespace calendar
