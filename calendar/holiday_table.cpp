// The rows follow the statutes of each country year by year: for the regions
// of the United Kingdom the Banking and Financial Dealings Act 1971 with its
// royal proclamations (and the St Andrew's Day Bank Holiday (Scotland) Act
// 2007), for Eire the Organisation of Working Time Act 1997 (its public
// holidays have no substitute days), for the U.S.A 5 U.S.C. 6103 (a Saturday
// holiday is kept on the Friday before, a Sunday one on the Monday after), for
// Canada the general holidays of the Canada Labour Code with s. 193(2) (the
// working day that follows is taken), for New Zealand the Holidays Act 2003
// (Mondayised from 2014 for Waitangi and ANZAC Day) and the Te Kahui o
// Matariki Public Holiday Act 2022, and for Australia each state's and
// territory's holidays acts. Europe and World keep their lists of days.
//
// Within one date the order of the rows is the order the events list keeps,
// and rows take free days for their weekend moves in table order.
#include "calendar/holiday_table.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "model/calendar_date.h"
#include "model/country_code.h"
#include "model/weekday.h"

namespace calendar {

namespace {

// Each code becomes the bit at its own position, so codes 1 and 3 give 2 | 8 = 10, and Holds later
// tests a country with a single AND. Naming a code twice changes nothing, and an empty list gives
// 0, a mask that no country matches.
constexpr unsigned In(std::initializer_list<int> countries) {
  unsigned bits = 0;
  // The shift needs a code that is not negative and is below the width of unsigned; in the
  // constexpr masks below, a code outside that range stops the build.
  for (const int country : countries) bits |= 1u << country;
  return bits;
}
constexpr unsigned Only(std::initializer_list<int> states) {
  unsigned bits = 0;
  for (const int state : states) bits |= 1u << state;
  return bits;
}

// One row with this mask serves all four countries. A day that differs between them, like the
// August bank holiday, needs rows with narrower masks instead.
constexpr unsigned kUk = In({kEngland, kWales, kScotland, kNorthernIreland});
// Eire is joined in for Mother's Day and Father's Day. It stays out of kUk because many of its
// days are kept differently: its 26 December row has kStays where the kUk row has kMovesOn.
constexpr unsigned kBritishIsles = kUk | In({kEire});
// Scotland is left out for Easter Monday, which has no Scottish row, and for the August bank
// holiday, which is the last Monday here but the first Monday in Scotland.
constexpr unsigned kEnglandWalesNi = In({kEngland, kWales, kNorthernIreland});
// Holds looks at a row's States only when the country is Australia. A row that joins this bit with
// other countries, as Easter Monday does, still needs a state mask that is right for Australia.
constexpr unsigned kAu = In({kAustralia});
constexpr unsigned kNz = In({kNewZealand});
constexpr unsigned kAuNz = kAu | kNz;
// One less than a power of two sets every lower bit: a count of 4 would give 16 - 1 = 15, the
// codes 0 to 3. Rows take countries out with & ~In({...}), so a country added to the count joins
// those rows unless it is named there.
constexpr unsigned kEverywhere = (1u << kCountryCount) - 1;

// Both limits of a row's years are inclusive, since Holds turns down only year < From and year >
// To. Successive rows for one day must therefore meet without sharing a year: one Waitangi Day row
// of New Zealand ends in 2013 and the next starts in 2014.
constexpr int kAlways = kFirstCalendarYear;
// PlacedRows also asks for the years on either side of the one wanted; a row ending here gives
// nothing for the year after the calendar's last.
constexpr int kEver = kLastCalendarYear;

// The values fill DateRule in the order Kind, Day, Month, Weekday, N, and the zeros are fields
// DateOf does not read for this kind. DateOf does not check the day against the month, so it has
// to exist in every year the row holds.
constexpr DateRule Fixed(int day, int month) { return {DateKind::kFixed, day, month, 0, 0}; }
// NthWeekday finds the first such weekday from the 1st of the month and adds 7 * (n - 1) days.
// Nth(3, M, 1) in 2024 starts from Monday 1 January and gives 15 January. Nothing checks that the
// result is still in the month, so n should not go above 4 unless a fifth is certain.
constexpr DateRule Nth(int n, int weekday, int month) {
  // Month comes before weekday here, the reverse of the parameters. Both are plain ints, so
  // swapping them would still compile and give wrong dates.
  return {DateKind::kNthWeekday, 0, month, weekday, n};
}
// A negative N makes NthWeekday count back from the month's last day. For Last(M, 5) in 2024 that
// day is Friday 31 May, weekday 4, so it goes back 4 days to 27 May.
constexpr DateRule Last(int weekday, int month) { return Nth(-1, weekday, month); }
// The signed offset travels in the Day field and is added to the full date, so it may cross into
// another month. With Easter on 31 March 2024, Easter(1) is 1 April and Easter(-21) is 10 March.
constexpr DateRule Easter(int offset) { return {DateKind::kEaster, offset, 0, 0, 0}; }
// The given date itself counts. OnOrAfter(M, 27, 5) is 27 May in 2024, when that is a Monday, but
// 2 June in 2025, when 27 May is a Tuesday and 6 days are added.
constexpr DateRule OnOrAfter(int weekday, int day, int month) {
  return {DateKind::kWeekdayOnOrAfter, day, month, weekday, 0};
}
// The given date itself does not count. DateOf steps back 7 days and takes the first such weekday
// from there, so Before(M, 25, 5) falls from 18 to 24 May: in 2026, when 25 May is a Monday, it
// gives 18 May.
constexpr DateRule Before(int weekday, int day, int month) {
  return {DateKind::kWeekdayBefore, day, month, weekday, 0};
}
// DateOf works from 1 February by itself and does not read the month given here. In 2024 that day
// is a Thursday, so the result is Monday 5 February; in 2030 it is a Friday and is kept.
constexpr DateRule kStBrigidsDay{DateKind::kStBrigid, 0, 2, 0, 0};
// No field is needed, because DateOf looks the date up by year - 2022 in a list of 31 entries:
// 2024 reads entry 2, 28 June. The index is not checked there, so a row using this rule must keep
// its years within 2022 to 2052. Extend the list before extending the row.
constexpr DateRule kMatarikiDay{DateKind::kMatariki, 0, 0, 0, 0};
// Only the month is read. The last Saturday is found first and one day is taken off: in September
// 2021 that is the 25th, so the Friday is the 24th. Looking for the last Friday instead would go
// wrong in a month that ends on a Friday.
constexpr DateRule kGrandFinalFriday{DateKind::kFridayBeforeLastSaturday, 0, 9, 0, 0};

// Short forms that keep the rows narrow. The numbers must agree with WeekdayOf, where Monday is 0,
// because the date arithmetic subtracts one from the other.
constexpr int M = kMonday, Tu = kTuesday, Th = kThursday, F = kFriday, Su = kSunday;

using K = HolidayKind;
using W = WeekendRule;

// A row of every state, or of the states named.
constexpr HolidayRow Row(const char* name, unsigned countries, int from, int to, DateRule date,
                         K kind, W weekend, int spaces, int labelX,
                         const char* substitute = nullptr, unsigned states = kAllStates) {
  // The values go in by position, and states comes third although it is the last parameter. That
  // lets most rows leave it out and hold in every state. A row with one of the kSubstitute rules
  // must pass a substitute name, since HolidaysOfYear lists the extra day under it; with the other
  // rules the name is not read and may stay null.
  return {name, countries, states, from, to, date, kind, weekend, substitute, spaces, labelX};
}
// The country is fixed to Australia and the state mask has no default, so a row for some states
// cannot turn into one for all of them by a forgotten argument.
constexpr HolidayRow State(const char* name, unsigned states, int from, int to, DateRule date,
                           K kind, W weekend, int spaces, int labelX,
                           const char* substitute = nullptr) {
  return {name, kAu, states, from, to, date, kind, weekend, substitute, spaces, labelX};
}

// These bits match the test 1u << state in Holds. They are joined with | for several states, and
// kAllStates & ~(kQld | kWa) means every state but those two.
constexpr unsigned kAct = 1u << kCapitalTerritory, kNsw = 1u << kNewSouthWales,
                   kNt = 1u << kNorthernTerritory, kQld = 1u << kQueensland,
                   kSa = 1u << kSouthAustralia, kTas = 1u << kTasmania, kVic = 1u << kVictoria,
                   kWa = 1u << kWesternAustralia;

// Rows of one name for the same country and state must not share a year, or the day is listed
// twice. Weekend rules act only on kPublic rows, and an earlier row gets the earlier free day. In
// 2021 Christmas fell on a Saturday: the kUk Boxing Day row comes first and moves from Sunday 26
// to Monday 27 December, leaving Tuesday 28 as Christmas's substitute. In Australia the Christmas
// row comes first and takes the Monday. Moving a row can therefore change dates as well as the
// listing.
const auto kRows = std::to_array<HolidayRow>({
    // The new year.
    // 1 January is the holiday in law whatever its weekday; the day off
    // after a weekend one is the "New Year Holiday".
    Row("New Year's Day", kEverywhere & ~In({kEurope, kWorld, kAustralia}), kAlways, kEver,
        Fixed(1, 1), K::kPublic, W::kStays, 13, 14),
    Row("New Year's Day", In({kEurope}), kAlways, kEver, Fixed(1, 1), K::kPublicOnWeekdays,
        W::kStays, 13, 14),
    Row("New Year's Day", In({kWorld}), kAlways, kEver, Fixed(1, 1), K::kNamed, W::kStays, 13, 14),
    Row("New Year's Day", kAu, kAlways, kEver, Fixed(1, 1), K::kPublic, W::kSubstitute, 13, 14,
        "New Year Holiday", kAllStates & ~kTas),
    Row("New Year's Day", kAu, kAlways, kEver, Fixed(1, 1), K::kPublicOnWeekdays, W::kStays, 13, 14,
        nullptr, kTas),
    Row("New Year Holiday", kUk | In({kCanada, kNewZealand}), kAlways, kEver, Fixed(1, 1),
        K::kPublic, W::kMovesOn, 14, 2),
    Row("New Year Holiday", In({kUsa}), kAlways, kEver, Fixed(1, 1), K::kPublic, W::kMovesToNearest,
        14, 2),
    Row("New Year Holiday", kAu, kAlways, kEver, Fixed(1, 1), K::kPublic, W::kMovesOn, 14, 2,
        nullptr, kTas),
    Row("New Year Bank Holiday", In({kScotland}), kAlways, kEver, Fixed(2, 1), K::kPublic,
        W::kMovesOn, 5, 1),
    Row("Day after New Year's Day", kNz, kAlways, kEver, Fixed(2, 1), K::kPublic, W::kMovesOn, 3,
        1),
    Row("Martin Luther King Day", In({kUsa}), 1986, kEver, Nth(3, M, 1), K::kPublic, W::kStays, 6,
        3),
    Row("St. Brigid's Day", In({kEire}), 2023, kEver, kStBrigidsDay, K::kPublic, W::kStays, 16, 1),
    Row("Australia Day", kAu, kAlways, kEver, Fixed(26, 1), K::kPublic, W::kMovesToMonday, 22, 1),
    Row("Australia Day", kNz, kAlways, kEver, Fixed(26, 1), K::kNamed, W::kStays, 22, 1),
    Row("Waitangi Day", kAu, kAlways, kEver, Fixed(6, 2), K::kNamed, W::kStays, 21, 2),
    Row("Waitangi Day", kNz, kAlways, 2013, Fixed(6, 2), K::kPublic, W::kStays, 21, 2),
    Row("Waitangi Day", kNz, 2014, kEver, Fixed(6, 2), K::kPublic, W::kMovesToMonday, 21, 2),
    Row("Lincoln's Birthday", In({kUsa}), kAlways, kEver, Fixed(12, 2), K::kNamed, W::kStays, 15,
        2),
    Row("Washington's Birthday", In({kUsa}), kAlways, kEver, Nth(3, M, 2), K::kPublic, W::kStays, 7,
        3),
    Row("St. George's Day", In({kEngland}), kAlways, kEver, Fixed(23, 4), K::kNamed, W::kStays, 16,
        1),
    Row("St. David's Day", In({kWales}), kAlways, kEver, Fixed(1, 3), K::kNamed, W::kStays, 18, 2),
    Row("Mother's Day", In({kUsa}), kAlways, kEver, Nth(2, Su, 5), K::kNamed, W::kStays, 22, 1),
    Row("Mother's Day", kBritishIsles, kAlways, kEver, Easter(-21), K::kNamed, W::kStays, 22, 1),
    Row("Commonwealth Day", In({kCanada}), kAlways, kEver, Nth(2, M, 3), K::kNamed, W::kStays, 11,
        2),
    Row("St. Patrick's Day", In({kNorthernIreland}), kAlways, kEver, Fixed(17, 3), K::kPublic,
        W::kMovesToMonday, 16, 3),
    Row("St. Patrick's Day", In({kEire}), kAlways, kEver, Fixed(17, 3), K::kPublic, W::kStays, 16,
        3),

    // Easter.
    Row("Good Friday", kUk | In({kCanada, kAustralia, kNewZealand}), kAlways, kEver, Easter(-2),
        K::kPublic, W::kStays, 23, 3),
    Row("Good Friday", In({kEire, kUsa, kEurope, kWorld}), kAlways, kEver, Easter(-2), K::kNamed,
        W::kStays, 23, 3),
    Row("Easter Saturday", kAu, kAlways, kEver, Easter(-1), K::kPublic, W::kStays, 17, 3, nullptr,
        kAct | kNsw | kNt | kQld | kSa | kVic),
    Row("Easter Saturday", kAu, kAlways, kEver, Easter(-1), K::kNamed, W::kStays, 17, 3, nullptr,
        kTas | kWa),
    Row("Easter Saturday", kNz, kAlways, kEver, Easter(-1), K::kNamed, W::kStays, 17, 3),
    Row("Easter Monday", kEnglandWalesNi | In({kEire, kEurope, kAustralia, kNewZealand}), kAlways,
        kEver, Easter(1), K::kPublic, W::kStays, 19, 1),
    Row("Easter Monday", In({kCanada}), kAlways, kEver, Easter(1), K::kNamed, W::kStays, 19, 1),

    Row("Anzac Day", kAu, kAlways, kEver, Fixed(25, 4), K::kPublic, W::kSubstituteMonday, 25, 2,
        "Anzac Day Holiday", kAct | kWa),
    Row("Anzac Day", kAu, kAlways, kEver, Fixed(25, 4), K::kPublic, W::kSundayToMonday, 25, 2,
        nullptr, kNt | kQld),
    Row("Anzac Day", kAu, kAlways, kEver, Fixed(25, 4), K::kPublic, W::kStays, 25, 2, nullptr,
        kNsw | kSa | kTas | kVic),
    Row("Anzac Day", kNz, kAlways, 2013, Fixed(25, 4), K::kPublic, W::kStays, 25, 2),
    Row("Anzac Day", kNz, 2014, kEver, Fixed(25, 4), K::kPublic, W::kMovesToMonday, 25, 2),

    // Spring.
    Row("May Day Bank Holiday", kUk, kAlways, 2019, Nth(1, M, 5), K::kPublic, W::kStays, 6, 3),
    Row("May Day Bank Holiday", kUk, 2020, 2020, Fixed(8, 5), K::kPublic, W::kStays, 6, 3),
    Row("May Day Bank Holiday", kUk, 2021, kEver, Nth(1, M, 5), K::kPublic, W::kStays, 6, 3),
    Row("May Day Bank Holiday", In({kEire}), kAlways, kEver, Nth(1, M, 5), K::kPublic, W::kStays, 6,
        3),
    Row("King's Coronation", kUk, 2023, 2023, Fixed(8, 5), K::kPublic, W::kStays, 11, 2),
    Row("Spring Bank Holiday", kUk, kAlways, 2001, Last(M, 5), K::kPublic, W::kStays, 10, 3),
    Row("Spring Bank Holiday", kUk, 2002, 2002, Fixed(4, 6), K::kPublic, W::kStays, 10, 3),
    Row("Golden Jubilee", kUk, 2002, 2002, Fixed(3, 6), K::kPublic, W::kStays, 18, 3),
    Row("Spring Bank Holiday", kUk, 2003, 2011, Last(M, 5), K::kPublic, W::kStays, 10, 3),
    Row("Spring Bank Holiday", kUk, 2012, 2012, Fixed(4, 6), K::kPublic, W::kStays, 10, 3),
    Row("Diamond Jubilee", kUk, 2012, 2012, Fixed(5, 6), K::kPublic, W::kStays, 16, 3),
    Row("Spring Bank Holiday", kUk, 2013, 2021, Last(M, 5), K::kPublic, W::kStays, 10, 3),
    Row("Spring Bank Holiday", kUk, 2022, 2022, Fixed(2, 6), K::kPublic, W::kStays, 10, 3),
    Row("Platinum Jubilee", kUk, 2022, 2022, Fixed(3, 6), K::kPublic, W::kStays, 16, 3),
    Row("Spring Bank Holiday", kUk, 2023, kEver, Last(M, 5), K::kPublic, W::kStays, 10, 3),
    Row("Royal Wedding", kUk, 2011, 2011, Fixed(29, 4), K::kPublic, W::kStays, 17, 3),
    Row("June Bank Holiday", In({kEire}), kAlways, kEver, Nth(1, M, 6), K::kPublic, W::kStays, 13,
        1),
    Row("Memorial Day", In({kUsa}), kAlways, kEver, Last(M, 5), K::kPublic, W::kStays, 21, 2),
    Row("Labour Day", In({kEurope}), kAlways, kEver, Fixed(1, 5), K::kPublic, W::kStays, 24, 2),
    Row("Victoria Day", In({kCanada}), kAlways, kEver, Before(M, 25, 5), K::kPublic, W::kStays, 23,
        3),
    Row("Father's Day", kBritishIsles | In({kUsa}), kAlways, kEver, Nth(3, Su, 6), K::kNamed,
        W::kStays, 23, 1),
    Row("Juneteenth", In({kUsa}), 2021, kEver, Fixed(19, 6), K::kPublic, W::kSubstituteNearest, 21,
        2, "Juneteenth Holiday"),

    // Australia's states and territories, in the order of the year.
    State("Canberra Day", kAct, kAlways, 2007, Nth(3, M, 3), K::kPublic, W::kStays, 21, 2),
    State("Canberra Day", kAct, 2008, kEver, Nth(2, M, 3), K::kPublic, W::kStays, 21, 2),
    State("Labour Day", kVic, kAlways, kEver, Nth(2, M, 3), K::kPublic, W::kStays, 24, 2),
    State("Eight Hours Day", kTas, kAlways, kEver, Nth(2, M, 3), K::kPublic, W::kStays, 15, 2),
    State("Labour Day", kWa, kAlways, kEver, Nth(1, M, 3), K::kPublic, W::kStays, 24, 2),
    State("Adelaide Cup Day", kSa, kAlways, 2005, Nth(3, M, 5), K::kPublic, W::kStays, 10, 2),
    State("Adelaide Cup Day", kSa, 2006, kEver, Nth(2, M, 3), K::kPublic, W::kStays, 10, 2),
    State("Easter Sunday", kNsw, 2011, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kAct | kVic, 2016, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kQld, 2017, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kWa, 2022, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kNt, 2023, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kSa, 2024, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("Easter Sunday", kTas, 2027, kEver, Easter(0), K::kPublic, W::kStays, 19, 3),
    State("May Day", kNt, kAlways, kEver, Nth(1, M, 5), K::kPublic, W::kStays, 25, 2),
    State("Labour Day", kQld, kAlways, 2012, Nth(1, M, 5), K::kPublic, W::kStays, 24, 2),
    State("Labour Day", kQld, 2013, 2015, Nth(1, M, 10), K::kPublic, W::kStays, 24, 2),
    State("Labour Day", kQld, 2016, kEver, Nth(1, M, 5), K::kPublic, W::kStays, 24, 2),
    State("Reconciliation Day", kAct, 2018, kEver, OnOrAfter(M, 27, 5), K::kPublic, W::kStays, 10,
          2),
    State("Western Australia Day", kWa, kAlways, kEver, Nth(1, M, 6), K::kPublic, W::kStays, 2, 2),
    State("Queen's Birthday", kAllStates & ~(kQld | kWa), kAlways, 2022, Nth(2, M, 6), K::kPublic,
          W::kStays, 15, 4),
    State("King's Birthday", kAllStates & ~(kQld | kWa), 2023, kEver, Nth(2, M, 6), K::kPublic,
          W::kStays, 17, 4),
    State("Queen's Birthday", kQld, kAlways, 2011, Nth(2, M, 6), K::kPublic, W::kStays, 15, 4),
    State("Queen's Birthday", kQld, 2012, 2012, Nth(1, M, 10), K::kPublic, W::kStays, 15, 4),
    State("Queen's Birthday", kQld, 2013, 2015, Nth(2, M, 6), K::kPublic, W::kStays, 15, 4),
    State("Queen's Birthday", kQld, 2016, 2021, Nth(1, M, 10), K::kPublic, W::kStays, 15, 4),
    State("King's Birthday", kQld, 2022, kEver, Nth(1, M, 10), K::kPublic, W::kStays, 17, 4),
    State("Queen's Birthday", kWa, kAlways, 2021, Last(M, 9), K::kPublic, W::kStays, 15, 4),
    // Proclaimed each year, as a rule on the last Monday of September.
    State("King's Birthday", kWa, 2022, 2023, Last(M, 9), K::kPublic, W::kStays, 17, 4),
    State("King's Birthday", kWa, 2024, 2024, Fixed(23, 9), K::kPublic, W::kStays, 17, 4),
    State("King's Birthday", kWa, 2025, kEver, Last(M, 9), K::kPublic, W::kStays, 17, 4),
    State("Picnic Day", kNt, kAlways, kEver, Nth(1, M, 8), K::kPublic, W::kStays, 23, 2),
    // The Friday before the grand final, whose date the league sets: as
    // proclaimed to 2020, then before the last Saturday of September.
    State("AFL Grand Final Friday", kVic, 2015, 2015, Fixed(2, 10), K::kPublic, W::kStays, 2, 2),
    State("AFL Grand Final Friday", kVic, 2016, 2016, Fixed(30, 9), K::kPublic, W::kStays, 2, 2),
    State("AFL Grand Final Friday", kVic, 2017, 2019, kGrandFinalFriday, K::kPublic, W::kStays, 2,
          2),
    State("AFL Grand Final Friday", kVic, 2020, 2020, Fixed(23, 10), K::kPublic, W::kStays, 2, 2),
    State("AFL Grand Final Friday", kVic, 2021, kEver, kGrandFinalFriday, K::kPublic, W::kStays, 2,
          2),
    State("Labour Day", kAct | kNsw | kSa, kAlways, kEver, Nth(1, M, 10), K::kPublic, W::kStays, 24,
          2),
    State("Melbourne Cup Day", kVic, kAlways, kEver, Nth(1, Tu, 11), K::kPublic, W::kStays, 6, 2),

    Row("Queen's Birthday", kNz, kAlways, 2022, Nth(1, M, 6), K::kPublic, W::kStays, 15, 4),
    Row("King's Birthday", kNz, 2023, kEver, Nth(1, M, 6), K::kPublic, W::kStays, 17, 4),
    Row("Matariki", kNz, 2022, 2052, kMatarikiDay, K::kPublic, W::kStays, 26, 2),
    Row("Labour Day", kNz, kAlways, kEver, Nth(4, M, 10), K::kPublic, W::kStays, 24, 2),

    // Summer and autumn.
    Row("Orangeman's Day", In({kNorthernIreland}), kAlways, kEver, Fixed(12, 7), K::kPublic,
        W::kMovesToMonday, 14, 3),
    Row("USA Independence Day", In({kUsa}), kAlways, kEver, Fixed(4, 7), K::kPublic,
        W::kSubstituteNearest, 4, 1, "Independence Holiday"),
    Row("Canada Day", In({kCanada}), kAlways, kEver, Fixed(1, 7), K::kPublic, W::kMovesToMonday, 23,
        1),
    Row("USA Independence Day", In({kCanada}), kAlways, kEver, Fixed(4, 7), K::kNamed, W::kStays, 4,
        1),
    Row("August Bank Holiday", In({kScotland, kEire}), kAlways, kEver, Nth(1, M, 8), K::kPublic,
        W::kStays, 9, 3),
    Row("August Bank Holiday", kEnglandWalesNi, kAlways, kEver, Last(M, 8), K::kPublic, W::kStays,
        9, 3),
    Row("Labor Day", In({kUsa}), kAlways, kEver, Nth(1, M, 9), K::kPublic, W::kStays, 25, 3),
    Row("Labour Day", In({kCanada}), kAlways, kEver, Nth(1, M, 9), K::kPublic, W::kStays, 24, 3),
    Row("Queen's State Funeral", kUk, 2022, 2022, Fixed(19, 9), K::kPublic, W::kStays, 6, 2),
    Row("Queen's Memorial Day", kAu, 2022, 2022, Fixed(22, 9), K::kPublic, W::kStays, 5, 2),
    Row("Queen's Memorial Day", kNz, 2022, 2022, Fixed(26, 9), K::kPublic, W::kStays, 5, 2),
    Row("Truth and Reconciliation", In({kCanada}), 2021, kEver, Fixed(30, 9), K::kPublic, W::kStays,
        0, 1),
    Row("October Bank Holiday", In({kEire}), kAlways, kEver, Last(M, 10), K::kPublic, W::kStays, 8,
        1),
    Row("Columbus Day", In({kUsa}), kAlways, kEver, Nth(2, M, 10), K::kPublic, W::kStays, 17, 2),
    Row("Thanksgiving Day", In({kCanada}), kAlways, kEver, Nth(2, M, 10), K::kPublic, W::kStays, 14,
        1),
    Row("Veterans' Day", In({kUsa}), kAlways, kEver, Fixed(11, 11), K::kPublic, W::kMovesToNearest,
        20, 3),
    Row("Remembrance Day", In({kCanada}), kAlways, kEver, Fixed(11, 11), K::kPublic,
        W::kMovesToMonday, 12, 2),
    Row("Thanksgiving Day", In({kUsa}), kAlways, kEver, Nth(4, Th, 11), K::kPublic, W::kStays, 14,
        1),
    Row("St. Andrew's Day", In({kScotland}), kAlways, 2006, Fixed(30, 11), K::kNamed, W::kStays, 12,
        3),
    Row("St. Andrew's Day", In({kScotland}), 2007, kEver, Fixed(30, 11), K::kPublic,
        W::kSubstituteMonday, 12, 3, "St. Andrew's Day Holiday"),

    // Christmas. In Australia Christmas Day takes its free day first (after
    // a Saturday Christmas its substitute is the Monday); elsewhere Boxing
    // Day does, and the Tuesday is Christmas's ("Holiday Tuesday").
    State("Christmas Eve", kNt | kSa, 2012, kEver, Fixed(24, 12), K::kPublic, W::kStays, 19, 2),
    State("Christmas Eve", kQld, 2019, kEver, Fixed(24, 12), K::kPublic, W::kStays, 19, 2),
    Row("Christmas Day", kAu, kAlways, kEver, Fixed(25, 12), K::kPublic, W::kSubstitute, 20, 2,
        "Christmas Holiday"),
    Row("Boxing Day", kUk, kAlways, kEver, Fixed(26, 12), K::kPublic, W::kMovesOn, 24, 3),
    Row("St. Stephen's Day", In({kEire}), kAlways, kEver, Fixed(26, 12), K::kPublic, W::kStays, 12,
        1),
    Row("Boxing Day", In({kCanada, kNewZealand}), kAlways, kEver, Fixed(26, 12), K::kPublic,
        W::kMovesOn, 24, 3),
    Row("Boxing Day", kAu, kAlways, kEver, Fixed(26, 12), K::kPublic, W::kSubstitute, 24, 3,
        "Boxing Day Holiday", kAct | kNsw | kQld | kVic | kWa),
    Row("Boxing Day", kAu, kAlways, kEver, Fixed(26, 12), K::kPublic, W::kMovesOn, 24, 3, nullptr,
        kNt | kTas),
    Row("Proclamation Day", kAu, kAlways, kEver, Fixed(26, 12), K::kPublic, W::kMovesOn, 9, 1,
        nullptr, kSa),
    Row("Christmas Day", kUk, kAlways, kEver, Fixed(25, 12), K::kPublic, W::kSubstitute, 20, 2,
        "Holiday Tuesday"),
    Row("Christmas Day", In({kEire, kEurope}), kAlways, kEver, Fixed(25, 12), K::kPublic, W::kStays,
        20, 2),
    Row("Christmas Day", In({kWorld}), kAlways, kEver, Fixed(25, 12), K::kNamed, W::kStays, 20, 2),
    Row("Christmas Day", In({kUsa}), kAlways, kEver, Fixed(25, 12), K::kPublic,
        W::kSubstituteNearest, 20, 2, "Christmas Holiday"),
    Row("Christmas Day", In({kCanada, kNewZealand}), kAlways, kEver, Fixed(25, 12), K::kPublic,
        W::kSubstitute, 20, 2, "Christmas Holiday"),
    Row("Christmas Holiday", In({kEurope}), kAlways, kEver, Fixed(26, 12), K::kPublic, W::kStays,
        15, 1),
    Row("Millennium Holiday", kUk, 1999, 1999, Fixed(31, 12), K::kPublic, W::kStays, 7, 2),
    State("New Year's Eve", kNt | kSa, 2012, kEver, Fixed(31, 12), K::kPublic, W::kStays, 17, 2),
    Row("New Year's Eve", kEverywhere, kAlways, kEver, Fixed(31, 12), K::kNamed, W::kStays, 17, 2,
        nullptr, kAllStates & ~(kNt | kSa)),
    Row("New Year's Eve", kAu, kAlways, 2011, Fixed(31, 12), K::kNamed, W::kStays, 17, 2, nullptr,
        kNt | kSa),
});

// A HolidayRow holds label spacing for the day itself only, so a substitute day's spacing is kept
// apart here and found by its name.
struct SubstitutePlace {
  // Has to match the substitute text in kRows character for character, full stops and apostrophes
  // included.
  const char* Name;
  LabelPlace Place;
};
// Each substitute name used in kRows has one entry here, and a new name needs its own. Two names
// are also ordinary rows, "New Year Holiday" with 14 and 2 and "Christmas Holiday" with 15 and 1;
// the values are written in both places, so change them together.
constexpr SubstitutePlace kSubstitutePlaces[] = {
    {"New Year Holiday", {14, 2}},    {"Holiday Tuesday", {16, 2}},
    {"Christmas Holiday", {15, 1}},   {"Boxing Day Holiday", {10, 3}},
    {"Anzac Day Holiday", {13, 1}},   {"Juneteenth Holiday", {11, 2}},
    {"Independence Holiday", {5, 2}}, {"St. Andrew's Day Holiday", {1, 2}},
};

}  // namespace

// The span only points at kRows, which lives as long as the program, so callers may keep pointers
// to rows, as PlacedRows does. They must walk it from front to back for free days to be given out
// in table order.
std::span<const HolidayRow> HolidayRows() { return kRows; }

// The name must not be null, because it is compared through a string_view. HolidaysOfYear keeps to
// this by calling only for a row that was given a substitute day, and such a row carries a name.
LabelPlace SubstituteLabelPlace(const char* substituteName) {
  // The view compares the characters, not the addresses, since equal literals need not share one
  // address. The first match wins, so a second entry of the same name would have no effect.
  for (const SubstitutePlace& place : kSubstitutePlaces)
    if (std::string_view(place.Name) == substituteName) return place.Place;
  // A name without an entry is still listed, with one leading space at pixel column 1, so a
  // forgotten entry shows up as a misplaced label and not as a lost holiday.
  return {1, 1};
}

}  // namespace calendar
