// The text is decided in eleven stages, run in order. Within a stage that is
// a chain the first matching line wins; a later stage that matches replaces
// what an earlier one set. So the British summer-time days replace Palm
// Sunday or Easter Sunday when they coincide, "Spring Bank Holiday" replaces
// "Whit Monday", and under World the European change day wins in March.
#include "calendar/day_event.h"

#include <initializer_list>
#include <optional>

#include "calendar/country_code.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/easter.h"
#include "calendar/holiday_rules.h"
#include "calendar/legal_saving_days.h"

namespace calendar {

namespace {

struct ChainLine {
  bool Applies;
  DayMonth Date;
  const char* Text;
};

// The text of the first line that applies and names `asked`, or nullptr.
const char* FirstMatch(DayMonth asked, std::initializer_list<ChainLine> chain) {
  for (const ChainLine& line : chain)
    if (line.Applies && line.Date == asked) return line.Text;
  return nullptr;
}

// Everything the stages look at, computed once for the year.
struct YearRules {
  int Year;
  int Jan1;
  EasterFeastDates Feasts;
  DaylightSavingDays Saving;
  int ChristmasWeekday;

  YearRules(int year, int jan1, const PhaseInputs& inputs)
      : Year(year),
        Jan1(jan1),
        Feasts(EasterFeasts(year, jan1)),
        Saving(SavingDaysOfHome(inputs, year, jan1)),
        ChristmasWeekday(calendar::ChristmasWeekday(year, jan1)) {}

  DayMonth Feast(EasterFeast feast) const { return Feasts[feast]; }
  DayMonth Begin(SavingRule rule) const { return {Saving[rule].BeginDay, Saving[rule].BeginMonth}; }
  DayMonth End(SavingRule rule) const { return {Saving[rule].EndDay, Saving[rule].EndMonth}; }
  bool ChristmasOnWeekend() const {
    return ChristmasWeekday == kSaturday || ChristmasWeekday == kSunday;
  }
};

const char* ChristianFeast(DayMonth asked, const YearRules& r) {
  return FirstMatch(asked, {
      {true, {6, 1}, "The Epiphany"},
      {true, r.Feast(kAshWednesday), "Ash Wednesday"},
      {true, r.Feast(kPalmSunday), "Palm Sunday"},
      {true, r.Feast(kMaundyThursday), "Maundy Thursday"},
      {true, r.Feast(kGoodFriday), "Good Friday"},
      {true, r.Feast(kEasterSunday), "Easter Sunday"},
      {true, r.Feast(kAscensionDay), "Ascension Day"},
      {true, r.Feast(kWhitSunday), "Whit Sunday"},
      {true, r.Feast(kWhitMonday), "Whit Monday"},
      {true, r.Feast(kTrinitySunday), "Trinity Sunday"},
      {true, r.Feast(kCorpusChristi), "Corpus Christi"},
      {true, {15, 8}, "The Assumption"},
      {true, {8, 12}, "The Immaculate Conception"},
      {true, {1, 11}, "All Saints Day"},
      {true, {2, 11}, "All Souls Day"},
      {true, AdventSunday(r.Year, r.Jan1), "Advent Sunday"},
      {true, {25, 12}, "Christmas Day"},
  });
}

const char* NationalHoliday(DayMonth asked, int country, const YearRules& r) {
  const int y = r.Year, j1 = r.Jan1;
  switch (country) {
    case kAustralia:
    case kNewZealand: {
      const bool au = country == kAustralia, nz = !au;
      const int queensBirthday = SecondMondayOfJune(y, j1) - (nz ? 7 : 0);
      return FirstMatch(asked, {
          {nz, {SecondJanuaryObserved(j1).Day, 1}, "New Year Bank Holiday"},
          {au, {January26Observed(y, j1), 1}, "Australia Day"},
          {nz, {WaitangiDay(y, j1), 2}, "Waitangi Day"},
          {true, {April25Observed(y, j1), 4}, "Anzac Day"},
          {true, {queensBirthday, 6}, "Queen's Birthday"},
          {au, r.Feast(kEasterSaturday), "Easter Saturday"},
          {nz, {FourthMondayOfOctober(y, j1), 10}, "Labour Day Holiday"},
          {au, r.Begin(kAustralianRule), "Daylight Saving Time Begins"},
          {au, r.End(kAustralianRule), "Daylight Saving Time Ends"},
          {nz, r.Begin(kNewZealandRule), "Daylight Saving Time Begins"},
          {nz, r.End(kNewZealandRule), "Daylight Saving Time Ends"},
      });
    }
    case kWorld:
      return FirstMatch(asked, {
          {true, r.Begin(kEuropeanRule), "European Summer Time Begins (2:00 am)"},
          {true, r.End(kEuropeanRule), "European Summer Time Ends (2:00 am)"},
          {true, r.Begin(kNorthAmericanRule), "US Daylight Saving Time Begins (2:00 am)"},
          {true, r.End(kNorthAmericanRule), "US Daylight Saving Time Ends (2:00 am)"},
          {true, r.Begin(kBritishRule), "British Summer Time Begins (1:00 am)"},
          {true, r.End(kBritishRule), "British Summer Time Ends (2:00 am)"},
      });
    case kCanada:
      return FirstMatch(asked, {
          {true, {SecondMondayOfMarch(y, j1), 3}, "Commonwealth Day"},
          {true, {VictoriaDay(y, j1), 5}, "Victoria Day"},
          {true, r.Begin(kNorthAmericanRule), "Daylight Saving Time Begins (2:00 am)"},
          {true, {July1Observed(y, j1), 7}, "Canada Day"},
          {true, {FirstMondayOfSeptember(y, j1), 9}, "Labour Day"},
          {true, r.End(kNorthAmericanRule), "Daylight Saving Time Ends (2:00 am)"},
          {true, {SecondMondayOfOctober(y, j1), 10}, "Thanksgiving Day"},
          {true, {11, 11}, "Remembrance Day"},
      });
    case kEurope:
      return FirstMatch(asked, {
          {true, r.Begin(kEuropeanRule), "European Summer Time Begins (2:00 am)"},
          {true, r.End(kEuropeanRule), "European Summer Time Ends (2:00 am)"},
          {true, {1, 5}, "Labour Day"},
      });
    case kUsa:
      return FirstMatch(asked, {
          {true, {ThirdMondayOfJanuary(y, j1), 1}, "Martin Luther King Day"},
          {true, {ThirdMondayOfFebruary(y, j1), 2}, "George Washington's Birthday"},
          {true, r.Begin(kNorthAmericanRule), "Daylight Saving Time Begins (2:00 am)"},
          {true, {SecondSundayOfMay(y, j1), 5}, "Mother's Day"},
          {true, {12, 2}, "Abraham Lincoln's Birthday"},
          {true, {MayBankHolidays(y, j1).Last, 5}, "Memorial Day"},
          {true, {FirstMondayOfSeptember(y, j1), 9}, "Labor Day"},
          {true, {SecondMondayOfOctober(y, j1), 10}, "Columbus Day"},
          {true, {November11Observed(y, j1), 11}, "Veterans' Day"},
          {true, {FourthThursdayOfNovember(y, j1), 11}, "Thanksgiving Day"},
          {true, {ThirdSundayOfJune(y, j1), 6}, "Father's Day"},
          {true, r.End(kNorthAmericanRule), "Daylight Saving Time Ends (2:00 am)"},
      });
    case kEire:
      return FirstMatch(asked, {
          {true, {17, 3}, "St. Patrick's Day"},
          {true, {FirstMondayOfJune(y, j1), 6}, "June Bank Holiday"},
          {true, {FirstMondayOfAugust(y, j1), 8}, "August Bank Holiday"},
          {true, {LastMondayOfOctober(y, j1), 10}, "October Bank Holiday"},
      });
    case kNorthernIreland:
      return FirstMatch(asked, {
          {true, {12, 7}, "Orangeman's Day"},
          {true, {17, 3}, "St. Patrick's Day"},
      });
    case kScotland:
      return FirstMatch(asked, {
          {true, {SecondJanuaryObserved(j1).Day, 1}, "New Year Bank Holiday"},
          {true, {FirstMondayOfAugust(y, j1), 8}, "August Bank Holiday"},
          {true, {30, 11}, "St. Andrew's Day"},
      });
    case kWales:
      return FirstMatch(asked, {{true, {1, 3}, "St David's Day"}});
    case kEngland:
      return FirstMatch(asked, {{true, {23, 4}, "St. George's Day"}});
    default:
      return nullptr;
  }
}

// Stage 4: the new year, the seasons and the year's end.
std::optional<std::string> NewYearSeasonsAndYearEnd(DayMonth asked, const YearRules& r,
                                                    const EventInputs& inputs,
                                                    const SeasonInstants& seasons) {
  if (asked == DayMonth{1, 1}) return "New Year's Day";
  if (asked == DayMonth{NewYearObserved(r.Year, r.Jan1), 1}) return "New Year Holiday";
  for (int event = kMarchEquinox; event <= kDecemberSolstice; ++event) {
    const auto season = static_cast<SeasonEvent>(event);
    if (asked == SeasonDay(season, seasons))
      return SeasonText(season, seasons[static_cast<std::size_t>(event)], inputs);
  }
  if (asked == DayMonth{25, 12}) return "Christmas Day";
  if (asked == DayMonth{31, 12}) return "New Year's Eve";
  return std::nullopt;
}

const char* ChristmasHoliday(DayMonth asked, int country, const YearRules& r) {
  const DayMonth boxing{BoxingDayObserved(r.Year, r.Jan1), 12};
  if (IsBritishIsles(country) && asked == boxing)
    return country == kEire ? "St. Stephen's Holiday" : "Boxing Day";
  if (country == kCanada || country == kAustralia || country == kNewZealand) {
    const DayMonth holiday = r.ChristmasWeekday == kFriday ? DayMonth{26, 12} : boxing;
    return asked == holiday ? "Christmas Holiday" : nullptr;
  }
  if (country == kUsa && r.ChristmasOnWeekend() && asked == boxing) return "Christmas Holiday";
  if (country == kEurope && asked == DayMonth{26, 12}) return "Christmas Holiday";
  return nullptr;
}

}  // namespace

std::string DayEventTextFor(int day, int month, int year, const EventInputs& inputs,
                            const SeasonInstants& seasons) {
  const DayMonth asked{day, month};
  const int country = inputs.Country;
  const YearRules r(year, WeekdayOfJan1(year), inputs);
  std::string text;
  const auto replace = [&text](const char* found) {
    if (found != nullptr) text = found;
  };

  // 1: Christian feasts; Europe shows them whatever the setting.
  if (inputs.ShowChristianEvents || country == kEurope) replace(ChristianFeast(asked, r));
  if (!inputs.ShowNationalEvents) return text;

  // 2
  if (IsBritishIsles(country) && asked == r.Feast(kGoodFriday)) text = "Good Friday";
  if (asked == DayMonth{25, 12}) text = "Christmas Day";

  // 3
  replace(NationalHoliday(asked, country, r));

  // 4
  if (auto found = NewYearSeasonsAndYearEnd(asked, r, inputs, seasons)) text = *found;

  // 5, 6
  if (country != kScotland && country != kUsa && asked == r.Feast(kEasterMonday))
    text = "Easter Monday";
  if ((country <= kScotland || country == kEire) && asked == r.Feast(kShroveTuesday))
    text = "Shrove Tuesday";

  // 7, 8, 9: the British Isles
  if (IsBritishIsles(country)) {
    replace(FirstMatch(asked, {
        {true, r.Begin(kBritishRule), "British Summer Time Begins (1:00 am)"},
        {true, r.End(kBritishRule), "British Summer Time Ends (1:00 am)"},
        {true, r.Feast(kMotheringSunday), "Mother's Day"},
        {true, {ThirdSundayOfJune(year, r.Jan1), 6}, "Father's Day"},
    }));
  }
  if (country <= kNorthernIreland) {
    const MayMondays may = MayBankHolidays(year, r.Jan1);
    replace(FirstMatch(asked, {
        {true, {may.First, 5}, "May Day Bank Holiday"},
        {true, {may.Last, 5}, "Spring Bank Holiday"},
    }));
  }
  if ((country == kEngland || country == kWales || country == kNorthernIreland) &&
      asked == DayMonth{LastMondayOfAugust(year, r.Jan1), 8})
    text = "August Bank Holiday";

  // 10
  replace(ChristmasHoliday(asked, country, r));

  // 11: the Tuesday after a Christmas weekend
  if (IsBritishIsles(country) && r.ChristmasOnWeekend() &&
      asked == DayMonth{r.ChristmasWeekday == kSaturday ? 28 : 27, 12})
    text = "Holiday Tuesday";
  return text;
}

std::string DayEventText(int day, int month, int year, const EventInputs& inputs,
                         const platform::EngineLibrary& engine) {
  const SeasonInstants seasons = SeasonInstantsOfYear(engine, inputs, year, WeekdayOfJan1(year));
  return DayEventTextFor(day, month, year, inputs, seasons);
}

}  // namespace calendar
