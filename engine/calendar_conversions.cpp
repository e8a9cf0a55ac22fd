/*
 * Converts between calendar dates and Julian day numbers, and turns standard clock times into
 * local ones with daylight saving. For the latter, LocalTime gets the country's rule from
 * DstRuleOf and the year's two change days from DaylightSavingDates, lets SavingHourApplies decide
 * whether the moment lies in the saving period, and carries an hour past midnight into the date.
 * No state is kept between calls, so the 1 January weekday passed in must belong to the year
 * passed with it.
 */
#include "calendar_conversions.h"

#include "daylight_saving_laws.h"
#include "gregorian_calendar.h"

namespace ephem {

Real GregToJul(Real day, int32_t month, int32_t year) {
  int32_t y = year, m = month;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the end of the counted year.
  if (month <= 2) {
    y = year - 1;
    m = month + 12;
  }
  const int32_t a = Trunc(Real(y) / 100);
  const int32_t b = 2 - a + Trunc(Real(a) / 4);
  // Integer parts and small remainders, so that the large day count is
  // never multiplied by a fraction: 1720994 + 0.5 = 365.25 * 4716 - 1524.5.
  Real jd = Real(30 * (m + 1) + 365 * y) + day + 1720994.0L;
  // For 1 January 2000, y = 1999 and m = 13: the sum so far is 2451050, this line adds 499 + 8 +
  // 0.5, and b = 2 - 19 + 4 = -13 brings it to 2451544.5.
  jd = Real(Trunc(0.25L * Real(y))) + jd + Real(Trunc(0.6001L * Real(m + 1))) + 0.5L;
  jd = jd + Real(b);
  return jd;
}

CalendarDay JulToGreg(Real jd) {
  // Julian days begin at noon; the half day moves the start to midnight, so that z is the whole
  // civil day and f the part of it gone by.
  const Real j = jd + 0.5L;
  const int32_t z = Trunc(j);
  const Real f = j - Real(z);
  int32_t a = z;
  // Smaller day numbers skip the century correction and come out as Julian calendar dates.
  if (z >= 2299161) {
    const int32_t alpha = Trunc((Real(z) - 1867216.25L) / 36524.25L);
    a = z + 1 + alpha - Trunc(Real(alpha) * 0.25L);
  }
  const int32_t b = a + 1524;
  const int32_t c = Trunc((Real(b) - 122.1L) / 365.25L);
  const int32_t d = Trunc(365.25L * Real(c));
  const int32_t e = Trunc(Real(b - d) / 30.6001L);
  const Real dayWithFraction = Real(b - d - Trunc(30.6001L * Real(e))) + f;
  CalendarDay result;
  result.day = static_cast<int16_t>(Trunc(dayWithFraction));
  result.fraction = dayWithFraction - Real(result.day);
  // Here e is the month plus one, with 14 and 15 for January and February, which also belong to
  // the following year. Day 2451544.5 gives e = 14 and c = 6715, so month 1 of 6715 - 4715 = 2000.
  result.month = static_cast<int16_t>(e < 13.5 ? e - 1 : e - 13);
  result.year = static_cast<int16_t>(result.month > 2.5 ? c - 4716 : c - 4715);
  return result;
}

int32_t DateDifference(int32_t day1, int32_t month1, int32_t year1, int32_t day2,
                       int32_t month2, int32_t year2) {
  const Real jd1 = GregToJul(Real(day1), month1, year1);
  const Real jd2 = GregToJul(Real(day2), month2, year2);
  // Both day numbers are at midnight and end in .5, so the difference is whole; it is negative
  // when the second date is the earlier one.
  return Trunc(jd2 - jd1);
}

bool IsLeapYear(int32_t year) { return gregorian::IsLeapYear(year); }

// Any month outside 1..12 counts 31 days, as the engine always took it.
int DaysInMonth(int month, int32_t year) {
  return month >= 1 && month <= 12 ? gregorian::DaysInMonth(month, year) : 31;
}

int FirstWeekdayOfMonth(int month, int32_t year, int jan1Weekday) {
  return gregorian::FirstWeekdayOfMonth(month, year, jan1Weekday);
}

DstRule DstRuleOf(int country) {
  switch (country) {
    case 0: case 1: case 2: case 3: case 4:
      return DstRule::British;
    case 5: case 7:
      return DstRule::NorthAmerican;
    case 6:
      return DstRule::European;
    case 9:
      return DstRule::Australian;
    case 10:
      return DstRule::NewZealand;
    default:
      return DstRule::None;
  }
}

DstDates DaylightSavingDates(DstRule rule, int32_t year, int jan1Weekday) {
  if (rule == DstRule::None) return {DstRule::None, 0, 0, 0, 0, 0, 0};
  // The cast relies on the DstRule values running one above those of saving_laws::Rule in the same
  // order; None has already returned.
  const auto law = static_cast<saving_laws::Rule>(static_cast<int>(rule) - 1);
  const int y = static_cast<int>(year);
  const saving_laws::Change& begin = saving_laws::BeginIn(law, y);
  const saving_laws::Change& end = saving_laws::EndIn(law, y);
  // The weekday of the 1st and the length are those of the change's own month, so one function
  // serves both changes.
  auto dayOf = [&](const saving_laws::Change& change) {
    return saving_laws::DayOfChange(change, FirstWeekdayOfMonth(change.month, year, jan1Weekday),
                                    DaysInMonth(change.month, year));
  };
  return {rule, begin.month, dayOf(begin), end.month, dayOf(end), begin.hour, end.hour};
}

namespace {

// The hour is the clock hour before any saving hour is added, and both change hours are compared
// with it. The change days are settled first, so the comparisons after them can be strict.
bool SavingHourApplies(const DstDates& dst, int day, int month, int hour) {
  const bool onBeginDay = month == dst.beginMonth && day == dst.beginDay;
  const bool onEndDay = month == dst.endMonth && day == dst.endDay;
  if (onBeginDay) return hour >= dst.beginHour;
  if (onEndDay) return hour < dst.endHour;
  const bool afterBegin =
      month > dst.beginMonth || (month == dst.beginMonth && day > dst.beginDay);
  const bool beforeEnd = month < dst.endMonth || (month == dst.endMonth && day < dst.endDay);
  // Northern rules save between the two days; the southern ones' saving
  // period spans the new year.
  if (dst.beginMonth < dst.endMonth) return afterBegin && beforeEnd;
  // With a begin in October and an end in April, January passes as before the end and November as
  // after the begin, while June passes neither test.
  return afterBegin || beforeEnd;
}

}  // namespace

// Changes day, month and hour in place. The year is passed by value, so a carry from 31 December
// comes back as 1 January without telling the caller that the year has changed.
void LocalTime(int32_t year, int country, int jan1Weekday, bool disableDst, int16_t& day,
               int16_t& month, int16_t& hour) {
  const int32_t y = static_cast<int16_t>(year);  // only the low 16 bits count
  const DstRule rule = DstRuleOf(country);
  if (!disableDst && rule != DstRule::None) {
    const DstDates dst = DaylightSavingDates(rule, y, jan1Weekday);
    if (SavingHourApplies(dst, day, month, hour)) ++hour;
  }
  // At most one hour is added, so an hour from 0 to 23 can only reach 24, which is 0 on the next
  // day.
  if (hour > 23) {
    hour = 0;
    ++day;
    if (day > DaysInMonth(month, y)) {
      day = 1;
      month = static_cast<int16_t>(month == 12 ? 1 : month + 1);
    }
  }
}

// Returns only the clock time, not whether the offset moved it to another day. One day at most is
// added or taken off: a fraction of 0.875 with an offset of 6 hours gives 1.125, then 0.125, which
// is 3:00:00. Seconds are cut off, not rounded, so they cannot reach 60.
ClockTime DayFractionToClock(Real offsetHours, Real dayFraction) {
  Real t = dayFraction + offsetHours / 24;
  if (t > 1) {
    t = t - 1;
  } else if (t < 0) {
    t = t + 1;
  }
  const Real h = 24 * t;
  const Real m = (h - Real(Trunc(h))) * 60;
  const Real s = (m - Real(Trunc(m))) * 60;
  return {static_cast<int16_t>(Trunc(h)), static_cast<int16_t>(Trunc(m)),
          static_cast<int16_t>(Trunc(s))};
}

}  // namespace ephem
