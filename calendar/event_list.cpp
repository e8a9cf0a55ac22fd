// The country's days of the holiday table come first, then the church
// feasts, the seasons and the clock changes; the sort then orders them by
// date and keeps that order for entries on the same date ("New Year's Day"
// before "New Year Holiday"). The fillers at the end, added only while the
// list is short, bring a list to 28; a year whose law gives more days has
// more entries.
#include "calendar/event_list.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/country_code.h"
#include "calendar/legal_saving_days.h"
#include "calendar/date_names.h"
#include "calendar/easter.h"
#include "calendar/holiday_rules.h"
#include "calendar/holidays_of_year.h"
#include "platform/engine_library.h"

namespace calendar {

namespace {

// Indexed by the country number, so the order must follow the Country values.
constexpr std::array<const char*, kCountryCount> kCountryNames = {
    "England", "Wales",  "Scotland", "N. Ireland", "Eire",       "U.S.A",
    "Europe",  "Canada", "World",    "Australia",  "New Zealand"};

// Leading spaces and label column of each season name, whichever row it
// stands in (the southern lists swap the names).
struct LabelPlace {
  // Spaces becomes part of the label text, while LabelX is only stored in the entry.
  int Spaces;
  int LabelX;
};
// Compares the exact wording of the season name. A renamed season would fall through to the winter
// figures without any error.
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

  // The event fixes the date and the hemisphere only the name, so the padding has to be looked up
  // by name: the March equinox is "Spring Begins" in the north and "Autumn Begins" in the south.
  void AddSeason(SeasonEvent event, bool southern, const SeasonInstants& seasons) {
    const std::string name = SeasonName(event, southern);
    const LabelPlace place = SeasonLabelPlace(name);
    Add(name, place.Spaces, place.LabelX, SeasonDay(event, seasons), false);
  }

  // Asked again before each filler, so one that was just added counts for the next.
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
  // A number outside the table gives an empty title instead of an invalid index.
  if (country < 0 || country >= kCountryCount) return "";
  return std::string("Events (") + kCountryNames[static_cast<std::size_t>(country)] + "): ";
}

std::string EventName(const EventEntry& entry) {
  const std::size_t start = entry.Label.find_first_not_of(' ');
  // The last colon is the one Add puts after the name, so a name could itself contain one. For "
  // BST Ends:  Sun" start is 2 and colon is 10, and the eight characters from 2 are the name.
  const std::size_t colon = entry.Label.rfind(':');
  if (start == std::string::npos || colon == std::string::npos || colon < start) return "";
  return entry.Label.substr(start, colon - start);
}

std::string EventWeekday(const EventEntry& entry) {
  const std::size_t colon = entry.Label.rfind(':');
  if (colon == std::string::npos) return "";
  // Skips the blanks after the colon and takes three letters; a label with nothing behind the
  // colon gives an empty text.
  const std::size_t start = entry.Label.find_first_not_of(' ', colon + 1);
  return start == std::string::npos ? "" : entry.Label.substr(start, 3);
}

EventList BuildEventListFor(int y, int j1, int country, bool southern,
                            const SeasonInstants& seasons, int state) {
  return BuildEventListFor(y, j1, country, southern, seasons, DaylightSavingDaysOfYear(y, j1),
                           state);
}

EventList BuildEventListFor(int y, int j1, int country, bool southern,
                            const SeasonInstants& seasons, const DaylightSavingDays& s,
                            int state) {
  ListBuilder b(y, j1);
  const EasterFeastDates e = EasterFeasts(y, j1);
  const bool british = IsBritishIsles(country);
  const bool au = country == kAustralia, nz = country == kNewZealand;
  const bool europeOrWorld = In(country, {kEurope, kWorld});

  // The country's named days and public holidays, from the holiday table.
  const std::vector<Holiday> holidays = HolidaysOfYear(y, country, state);
  for (const Holiday& h : holidays) b.Add(h.Name, h.Spaces, h.LabelX, h.Date, h.IsPublic);
  const auto listed = [&holidays](const char* name) {
    return std::any_of(holidays.begin(), holidays.end(),
                       [name](const Holiday& h) { return h.Name == name; });
  };

  // Church feasts, seasons and clock changes.
  b.Add("Ash Wednesday", 16, 3, e[kAshWednesday], false);
  if (country != kUsa) b.AddSeason(kMarchEquinox, southern, seasons);
  if (british) b.Add("BST Begins", 24, 1, SavingBegin(s[kBritishRule]), false);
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
  if (!listed("Easter Sunday")) b.Add("Easter Sunday", 19, 3, e[kEasterSunday], false);
  b.Add("Ascension Day", 19, 1, e[kAscensionDay], false);
  b.Add("Whit Sunday", 22, 2, e[kWhitSunday], false);
  if (country == kEurope) b.Add("Whit Monday", 21, 3, e[kWhitMonday], false);
  if (In(country, {kEngland, kWales, kScotland, kEurope, kCanada, kWorld}))
    b.Add("Trinity Sunday", 20, 2, e[kTrinitySunday], false);
  b.Add("Corpus Christi", 21, 2, e[kCorpusChristi], false);
  b.AddSeason(kJuneSolstice, southern, seasons);
  if (europeOrWorld) {
    b.Add("The Assumption", 17, 2, {15, 8}, false);
    b.Add("Immaculate Conception", 5, 3, {8, 12}, false);
  }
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
  b.Add("Advent Sunday", 18, 2, AdventSunday(y, j1), false);
  b.AddSeason(kDecemberSolstice, southern, seasons);

  // Fillers, only while the list is short.
  if (b.Short() && In(country, {kEngland, kWales, kScotland, kEire}))
    b.Add("Shrove Tuesday", 16, 3, e[kShroveTuesday], false);
  if (b.Short() && In(country, {kNorthernIreland, kEire, kUsa, kAustralia, kNewZealand}))
    b.Add("Trinity Sunday", 20, 2, e[kTrinitySunday], false);
  if (b.Short() && europeOrWorld) b.Add("The Epiphany", 20, 3, {6, 1}, false);
  if (b.Short() && country == kWorld) b.Add("Easter Monday", 19, 1, e[kEasterMonday], false);
  // Years whose law gives fewer days (before a holiday was made) take
  // these too.
  if (b.Short() && !europeOrWorld) b.Add("The Epiphany", 20, 3, {6, 1}, false);
  if (b.Short() && !europeOrWorld) b.Add("Maundy Thursday", 14, 2, e[kMaundyThursday], false);
  if (b.Short() && !In(country, {kEurope, kWorld, kEngland, kWales, kScotland, kEire}))
    b.Add("Shrove Tuesday", 16, 3, e[kShroveTuesday], false);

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
                           savingDays, inputs.AustralianState);
}

// Finds the next date with events and returns the positions of all its entries, counted from 1.
// The list must be sorted by date. If the sixth and seventh entries share the first date not yet
// past, the range grows from 6..6 to 6..7.
EventRange NextEventRange(const EventList& list, int displayedYear, const CalendarDate& today) {
  EventRange range;
  // In another year's list nothing is "next", so the range stays as constructed.
  if (displayedYear != today.Year) return range;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const EventEntry& entry = list[static_cast<std::size_t>(i)];
    // A negative Last means that no entry has been found yet.
    if (range.Last < 0) {
      // An event of today still counts as next.
      if (entry.Month > today.Month || (entry.Month == today.Month && entry.Day >= today.Day))
        range = {i + 1, i + 1};
    } else if (entry.Day == list[static_cast<std::size_t>(range.First - 1)].Day &&
               entry.Month == list[static_cast<std::size_t>(range.First - 1)].Month) {
      range.Last = i + 1;
    } else {
      // In a sorted list no later entry can share the date, so the search ends.
      break;
    }
  }
  // Unset if the list is empty or all its dates are past. A list from BuildEventListFor holds 31
  // December, so in the current year it always gives a range.
  return range;
}

}  // namespace calendar
