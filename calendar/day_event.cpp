// The text is decided in stages, run in order: the Christian feasts, the
// season, the country's named days from the holiday table, its public
// holidays, its clock changes. Within a stage that is a chain the first
// matching line wins; a later stage that matches replaces what an earlier
// one set. So the British summer-time days replace Palm Sunday or Easter
// Sunday when they coincide, "Spring Bank Holiday" replaces "Whit Monday",
// and under World the European change day wins in March. The holiday days
// are the events list's own, so the two always agree.
#include "calendar/day_event.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "model/country_code.h"
#include "calendar/daylight_saving_rules.h"
#include "calendar/easter.h"
#include "calendar/holiday_rules.h"
#include "calendar/holidays_of_year.h"
#include "calendar/legal_saving_days.h"

namespace calendar {

namespace {

// One row of a chain. A row switched off by Applies still has its Date worked out, because the
// whole list is built before FirstMatch looks at it.
struct ChainLine {
  bool Applies;
  DayMonth Date;
  const char* Text;
};

// The text of the first line that applies and names `asked`, or nullptr.
const char* FirstMatch(DayMonth asked, std::initializer_list<ChainLine> chain) {
  // Order is priority: a date shared by two rows gets the text of the earlier one.
  for (const ChainLine& line : chain)
    if (line.Applies && line.Date == asked) return line.Text;
  return nullptr;
}

// Everything the stages look at, computed once for the year.
struct YearRules {
  // Jan1 must be the weekday of 1 January of this same Year; the feasts, the change days and
  // Christmas are all derived from the pair.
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
  // Day and month travel together because the month, too, comes from the law of the year.
  DayMonth Begin(SavingRule rule) const { return {Saving[rule].BeginDay, Saving[rule].BeginMonth}; }
  DayMonth End(SavingRule rule) const { return {Saving[rule].EndDay, Saving[rule].EndMonth}; }
  // A weekend Christmas gives the British Isles a "Holiday Tuesday" in stage 11: with the 25th on
  // Saturday it is 25 + 3 = 28, on Sunday 25 + 2 = 27. For the U.S.A. the same test decides
  // whether there is a Christmas holiday at all.
  bool ChristmasOnWeekend() const {
    return ChristmasWeekday == kSaturday || ChristmasWeekday == kSunday;
  }
};

// The movable feasts cannot clash with each other, since each has its own offset from Easter.
// Shrove Tuesday, Mothering Sunday, Easter Saturday and Easter Monday are not in this chain; later
// stages set them for particular countries, so they need national events switched on.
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

// The clock change of the country's rule on `asked`, if any.
const char* ClockChange(DayMonth asked, int country, const YearRules& r) {
  switch (country) {
    case kAustralia:
    case kNewZealand: {
      const SavingRule rule = country == kAustralia ? kAustralianRule : kNewZealandRule;
      return FirstMatch(asked, {
          {true, r.Begin(rule), "Daylight Saving Time Begins"},
          {true, r.End(rule), "Daylight Saving Time Ends"},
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
    case kUsa:
      return FirstMatch(asked, {
          {true, r.Begin(kNorthAmericanRule), "Daylight Saving Time Begins (2:00 am)"},
          {true, r.End(kNorthAmericanRule), "Daylight Saving Time Ends (2:00 am)"},
      });
    case kEurope:
      return FirstMatch(asked, {
          {true, r.Begin(kEuropeanRule), "European Summer Time Begins (2:00 am)"},
          {true, r.End(kEuropeanRule), "European Summer Time Ends (2:00 am)"},
      });
    default:
      return FirstMatch(asked, {
          {true, r.Begin(kBritishRule), "British Summer Time Begins (1:00 am)"},
          {true, r.End(kBritishRule), "British Summer Time Ends (1:00 am)"},
      });
  }
}

// The first day of the holiday table on `asked` that is (or is not) a
// public holiday.
const char* TableDay(DayMonth asked, const std::vector<Holiday>& holidays, bool isPublic) {
  for (const Holiday& h : holidays)
    if (h.Date == asked && h.IsPublic == isPublic) return h.Name.c_str();
  return nullptr;
}

// The season text when `asked` is the day of an equinox or a solstice.
std::optional<std::string> Season(DayMonth asked, const EventInputs& inputs,
                                  const SeasonInstants& seasons) {
  for (int event = kMarchEquinox; event <= kDecemberSolstice; ++event) {
    const auto season = static_cast<SeasonEvent>(event);
    if (asked == SeasonDay(season, seasons))
      return SeasonText(season, seasons[static_cast<std::size_t>(event)], inputs);
  }
  return std::nullopt;
}

bool In(int country, std::initializer_list<int> countries) {
  return std::find(countries.begin(), countries.end(), country) != countries.end();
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

  // 2: the seasons, then the named days of the country, its public
  // holidays and its clock changes, each replacing what came before.
  if (auto found = Season(asked, inputs, seasons)) text = *found;
  const std::vector<Holiday> holidays = HolidaysOfYear(year, country, inputs.AustralianState);
  if (In(country, {kEngland, kWales, kScotland, kEire}) && asked == r.Feast(kShroveTuesday))
    text = "Shrove Tuesday";
  if (country == kWorld && asked == r.Feast(kEasterMonday)) text = "Easter Monday";
  replace(TableDay(asked, holidays, false));
  replace(TableDay(asked, holidays, true));
  replace(ClockChange(asked, country, r));
  return text;
}

std::string DayEventText(int day, int month, int year, const EventInputs& inputs,
                         const platform::EngineLibrary& engine) {
  // The instants hold for the whole year, so a caller asking for many dates of one year can work
  // them out once and call DayEventTextFor for each, which spares the engine calls.
  const SeasonInstants seasons = SeasonInstantsOfYear(engine, inputs, year, WeekdayOfJan1(year));
  return DayEventTextFor(day, month, year, inputs, seasons);
}

}  // namespace calendar
