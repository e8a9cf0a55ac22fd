/*
 * Computes the instants of the Moon's principal phases and lists those that fall in a local
 * calendar month. An instant is a mean value, nearly linear in the lunation count, corrected by
 * periodic terms. The month routine estimates a lunation near the previous month and walks forward
 * phase by phase, bringing each instant to zone and saving time before deciding which month it
 * belongs to. The walk ends at the first phase outside the wanted month and the two before it.
 * Results go into the caller's structure; nothing is kept between calls.
 */
#include "moon_phases.h"

#include "calendar_conversions.h"
#include "ephemeris_time.h"
#include "positions.h"

namespace ephem {

namespace {

// Day sums are formed in uint32_t, where overflow wraps modulo 2^32; in int32_t it would be
// undefined behaviour.
int32_t WrapInt32(uint32_t value) { return static_cast<int32_t>(value); }

constexpr long double kHalfMinuteHours = 0.5L / 60;

// The periodic terms of the phase instant, in days. The sines of sums and
// differences are formed from the sines and cosines of the single angles
// with the addition formulas, so that each phase costs about a dozen
// sine or cosine evaluations.
Ext PeriodicTerms(int32_t phase, bool approximate, Real t, Real m, Real mm, Real f) {
  const Real degToRad = kDegToRad;
  // Each named value is a Real, so the hardware model rounds it to 6 bytes here. Holding one as
  // Ext instead would change the last digits of the result.
  const Real sinM = Sin(m * degToRad);
  const Real sinMm = Sin(mm * degToRad);
  // New and full moon share one set of coefficients, the two quarters another.
  const bool newOrFull = phase == 0 || phase == 2;
  const Real sunTerm = newOrFull ? Real(0.1734L - 0.000393L * t) : Real(0.1721L - 0.0004L * t);
  Ext x = sunTerm * sinM + (newOrFull ? -0.4068L : -0.6280L) * sinMm;
  if (approximate) return x;

  const Real cosM = Cos(m * degToRad);
  const Real cosMm = Cos(mm * degToRad);
  const Real sin2M = Sin(2 * m * degToRad);
  const Real cos2M = Cos(2 * m * degToRad);
  const Real sin2Mm = Sin(2 * mm * degToRad);
  const Real cos2Mm = Cos(2 * mm * degToRad);
  const Real sin3Mm = Sin(3 * mm * degToRad);
  const Real sin2F = Sin(2 * f * degToRad);
  const Real cos2F = Cos(2 * f * degToRad);

  const Real sinMPlusMm = sinM * cosMm + cosM * sinMm;
  const Real sinMMinusMm = sinM * cosMm - cosM * sinMm;
  const Real sin2FPlusM = sin2F * cosM + cos2F * sinM;
  const Real sin2FMinusM = sin2F * cosM - cos2F * sinM;
  const Real sin2FPlusMm = sin2F * cosMm + cos2F * sinMm;
  const Real sin2FMinusMm = sin2F * cosMm - cos2F * sinMm;
  const Real sinMPlus2Mm = sinM * cos2Mm + cosM * sin2Mm;

  if (newOrFull) {
    // Every operator rounds in the software model, so regrouping or reordering these terms can
    // change the last digits.
    x = x + 0.0021L * sin2M + 0.0161L * sin2Mm - 0.0004L * sin3Mm + 0.0104L * sin2F
          - 0.0051L * sinMPlusMm - 0.0074L * sinMMinusMm + 0.0004L * sin2FPlusM
          - 0.0004L * sin2FMinusM - 0.0006L * sin2FPlusMm + 0.0010L * sin2FMinusMm
          + 0.0005L * sinMPlus2Mm;
    return x;
  }
  const Real sinMMinus2Mm = sinM * cos2Mm - cosM * sin2Mm;
  const Real sin2MPlusMm = sin2M * cosMm + cos2M * sinMm;
  x = x + 0.0021L * sin2M + 0.0089L * sin2Mm - 0.0004L * sin3Mm + 0.0079L * sin2F
        - 0.0119L * sinMPlusMm - 0.0047L * sinMMinusMm + 0.0003L * sin2FPlusM
        - 0.0004L * sin2FMinusM - 0.0006L * sin2FPlusMm + 0.0021L * sin2FMinusMm
        + 0.0003L * sinMPlus2Mm + 0.0004L * sinMMinus2Mm - 0.0003L * sin2MPlusMm;
  // The quarters differ by one correction of equal size and opposite sign: added at the first,
  // subtracted at the last.
  if (phase == 1) {
    x = x + 0.0028L - 0.0004L * cosM + 0.0003L * cosMm;
  } else {
    x = x - 0.0028L + 0.0004L * cosM - 0.0003L * cosMm;
  }
  return x;
}

}  // namespace

PhaseInstant FlMoon(int32_t n, int32_t phase, bool approximate) {
  const Real degToRad = kDegToRad;
  const Real c = Real(n) + Real(phase) / 4;
  const Real t = c / 1236.85L;
  const Real t2 = t * t;
  const Real t3 = t2 * t;
  const Real m = 359.2242L + 29.10535608L * c - 0.0000333L * t2 - 0.00000347L * t3;
  const Real mm = 306.0253L + 385.81691806L * c + 0.0107306L * t2 + 0.00001236L * t3;
  const Real f = 21.2964L + 390.67050646L * c - 0.0016528L * t2 - 0.00000239L * t3;
  PhaseInstant result;
  // 32-bit day arithmetic wraps as the 32-bit integers of the formula do.
  result.dayNumber = WrapInt32(2415020u + 28u * static_cast<uint32_t>(n) +
                               7u * static_cast<uint32_t>(phase));
  // Of the 29.53058868 days in a mean lunation, 28 are already counted in dayNumber, exactly, as
  // 28n + 7 * phase; n = 1, phase 2 gives 42 = 28 * 1.5. Only the remaining 1.53058868 per
  // lunation goes into x, which leaves more of its 40 bits for the fraction of the day.
  Real x = 0.75933L + 1.53058868L * c + (0.0001178L - 0.000000155L * t) * t2 +
           0.00033L * Sin((166.56L + 132.87L * t - 0.009173L * t2) * degToRad);
  if (phase >= 0 && phase <= 3) x = x + PeriodicTerms(phase, approximate, t, m, mm, f);
  // Trunc cuts toward zero, so a negative x is lowered by 1 first: -0.25 gives i = -1 and fraction
  // 0.75.
  const int32_t i = x >= 0 ? Trunc(x) : Trunc(x - 1);
  result.dayNumber = WrapInt32(static_cast<uint32_t>(result.dayNumber) + static_cast<uint32_t>(i));
  result.fraction = x - Real(i);
  return result;
}

std::string TwoDigitText(int16_t number) {
  std::string text = std::to_string(number);
  if (number < 10) text.insert(0, "0");
  return text;
}

void AmPmHour(bool use24HourClock, int16_t& hour, std::string& suffix) {
  if (use24HourClock) {
    suffix.clear();
    return;
  }
  // The suffix must be read from the 24-hour value before hour changes: 13 becomes 1 pm, 0 becomes
  // 12 am, and 12 stays 12 pm.
  suffix = hour > 11 ? " pm" : " am";
  if (hour > 12) {
    hour = static_cast<int16_t>(hour - 12);
  } else if (hour == 0) {
    hour = 12;
  }
}

namespace {

// Months between the one wanted and the phase's month, across a year end:
// 0 the same month, 1 the month before, 2 the one before that.
int MonthsBefore(int32_t month, int phaseMonth) {
  // Years are not compared; -11 and -10 cover the turn of the year. January against December gives
  // 1 - 12 = -11, one month before. The final -1 is what ends the caller's loop.
  const int diff = month - phaseMonth;
  if (diff == 0) return 0;
  if (diff == 1 || diff == -11) return 1;
  if (diff == 2 || diff == -10) return 2;
  return -1;
}

}  // namespace

void CalcNextMoonPhases(int country, int32_t month, int32_t year, int jan1Weekday, Real zone,
                        bool disableDst, bool use24HourClock, bool approximate,
                        MonthPhases& result) {
  // Apart from these flags and phaseCount, entries not filled by this call keep their old
  // contents.
  for (bool& s : result.stored) s = false;
  const Real deltaTHours = approximate ? Real(0) : Real(EphemerisTime(year) / 3600);
  const Real zoneDays = zone / 24;

  // The estimate ignores the month: 2000 gives Trunc(1236.85) = 1236. The distance from that new
  // moon to the first of the previous month then shifts n by one for each full 28 days.
  int32_t n = Trunc(12.3685L * Real(year - 1900));
  int32_t previousMonth = month - 1, previousYear = year;
  if (previousMonth < 1) {
    previousMonth = 12;
    previousYear = year - 1;
  }
  const int32_t jd1 = Trunc(GregToJul(Real(1), previousMonth, previousYear));
  const int32_t jd = FlMoon(n, 0, approximate).dayNumber;
  n = n + Trunc(Real(jd1 - jd) / 28);

  int32_t phase = 0;
  int calls = 0;
  bool foundNext = false;
  result.phaseCount = 0;
  // Starting at the wanted month lets the loop run at least once.
  int16_t phaseMonth = static_cast<int16_t>(month);
  while (MonthsBefore(month, phaseMonth) >= 0) {
    const PhaseInstant instant = FlMoon(n, phase, approximate);
    ++calls;
    int32_t day = instant.dayNumber;
    // Hours after noon of day `day`, local standard time, half a minute on:
    // the clock time read from it below, cut to the minute, is the
    // instant's to the nearest minute.
    Real hours = (instant.fraction + zoneDays) * 24 - deltaTHours + kHalfMinuteHours;
    // With fraction 0.1 and zone -5, leaving out the small corrections, hours is -2.6: 21.4 hours
    // after the previous noon, which the next step turns into 09:24 on the original day.
    if (hours < 0) {
      day = day - 1;
      hours = hours + 24;
    }
    // Now hours after midnight of the civil day.
    if (hours > 12) {
      day = day + 1;
      hours = hours - 12;
    } else {
      hours = hours + 12;
    }
    const CalendarDay date = JulToGreg(Real(day));
    int16_t phaseDay = date.day;
    phaseMonth = date.month;
    int32_t phaseYear = date.year;
    int16_t h = static_cast<int16_t>(Trunc(hours));
    // Taken before LocalTime, which may change h; h would then no longer match hours.
    const Real seconds = (hours - Real(h)) * 3600;
    const int16_t monthBefore = phaseMonth;
    LocalTime(phaseYear, country, jan1Weekday, disableDst, phaseDay, phaseMonth, h);
    phaseYear = AdvanceYearIfRolled(phaseYear, monthBefore, phaseMonth);

    int slot = -1;
    if (phaseMonth == month) {
      // Five phases can fit in one month, as four steps take about 29.5 days. Slot 5 stays
      // reserved for the next month's first phase.
      if (result.phaseCount < 5) slot = result.phaseCount++;
    } else if (phaseMonth == (month % 12) + 1 && !foundNext) {
      foundNext = true;
      result.nextPhaseDay = phaseDay;
      result.nextPhaseMonth = phaseMonth;
      result.nextPhaseYear = static_cast<int16_t>(phaseYear);
      slot = 5;
    }
    if (slot >= 0) {
      const int16_t minutes = static_cast<int16_t>(Trunc(seconds / 60));
      std::string suffix;
      AmPmHour(use24HourClock, h, suffix);
      result.phaseDays[slot] = phaseDay;
      result.phaseKinds[slot] = phase;
      result.phaseTimes[slot] = TwoDigitText(h) + ":" + TwoDigitText(minutes) + suffix;
      result.stored[slot] = true;
    }

    if (phase == 3) {
      phase = 0;
      n = n + 1;
    } else if (calls == 1 && MonthsBefore(month, phaseMonth) == 2) {
      n = n + 1;
    } else if (calls == 1 && MonthsBefore(month, phaseMonth) == 1) {
      // Skips phases that cannot reach the wanted month: after a new moon on the 7th, the last
      // quarter comes about 22 days later. From the 20th on, phase stays 0 and the same new moon
      // is computed once more; calls is then 2, so the walk goes on to the first quarter.
      if (phaseDay < 11) {
        phase = 3;
      } else if (phaseDay < 20) {
        phase = 2;
      }
    } else {
      phase = phase + 1;
    }
  }
}

}  // namespace ephem
