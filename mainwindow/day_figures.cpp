/*
 * Asks the engine library for a day's figures and turns its raw results into plain numbers, flags
 * and strings. RiseAndSetOn serves both sun and moon, and SunOfDay narrows its answer to the sun.
 * Nothing is kept between calls, so each call asks the engine again.
 */
#include "mainwindow/day_figures.h"

#include <cmath>

#include "calendar/date_helpers.h"
#include "calendar/legal_rise_and_set.h"
#include "engine/real48.h"
#include "infowindows/now_positions.h"

namespace mainwindow {

namespace {

// The first byte holds the length and the characters follow it, so the bytes 3, 'a', 'b', 'c' give
// "abc". No closing zero is looked for.
std::string CountedText(const uint8_t* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Rounds to the nearest whole number, where a plain cast would cut: 0.506 becomes 50.6 and then
// 51.
int RoundedPercent(long double fraction) {
  return static_cast<int>(std::lround(static_cast<double>(fraction * 100)));
}

}  // namespace

DayRiseSet RiseAndSetOn(const platform::EngineLibrary& engine, const settings::Settings& s,
                        const location::HomeLocation& home, bool isSun, int day, int month,
                        int year) {
  DayRiseSet r;
  r.IsSun = isSun;
  const calendar::RiseSetOutputs out = calendar::RiseAndSetOnLocalDay(
      engine, isSun, calendar::PhaseInputsFrom(s, home), home.Latitude, home.Longitude, day, month,
      year);
  r.Status = out.RiseSetStatus;
  r.AlwaysAbove = out.AlwaysAbove != 0;
  r.FirstHour = out.RiseHour;
  r.FirstMinute = out.RiseMinute;
  r.SecondHour = out.SetHour;
  r.SecondMinute = out.SetMinute;
  r.RiseSetText = CountedText(out.RiseSetText);
  return r;
}

TodaySun SunOfDay(const platform::EngineLibrary& engine, const settings::Settings& s,
                  const location::HomeLocation& home, int day, int month, int year) {
  const DayRiseSet r = RiseAndSetOn(engine, s, home, true, day, month, year);
  TodaySun sun;
  // Copied before the early return, so a day without sunrise still tells whether the sun stays up
  // or stays down.
  sun.AlwaysAbove = r.AlwaysAbove;
  if (r.Status == 1) return sun;  // rise hour -1
  sun.RiseHour = r.FirstHour;
  sun.RiseMinute = r.FirstMinute;
  sun.SetHour = r.SecondHour;
  sun.SetMinute = r.SecondMinute;
  return sun;
}

int DaysBetween(const platform::EngineLibrary& engine, int day1, int month1, int year1, int day2,
                int month2, int year2) {
  int32_t days = 0;
  // The count comes back through the pointer, not as the call's result.
  engine.Call<DATEDIFFERENCE_PROC>("DATEDIFFERENCE", day1, month1, year1, day2, month2, year2,
                                   &days);
  return days;
}

MoonIconPercent MoonIconPercents(const platform::EngineLibrary& engine, Real48 zone, int day,
                                 int month, int year, int hour, int minute) {
  MoonIconPercent percent;
  const Real48 jd = infowindows::LocalClockJulianDay(engine, day, month, year, hour, minute);
  // The zone is added as Zone x 0.04 days, as the icon always has.
  const long double localJd = real48::ToLongDouble(jd) + real48::ToLongDouble(zone) * 0.04L;
  // Both moments carry the same zone shift (a zone of 5 adds 5 x 0.04 = 0.2 days), and taking 1
  // from a Julian day gives the same clock time a day earlier. The sums are done in long double,
  // and only the finished value is made a Real48 for the engine.
  Real48 now{}, before{};
  engine.Call<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION", real48::Make(localJd), &now);
  engine.Call<CALCMOONSFRACTION_PROC>("CALCMOONSFRACTION", real48::Make(localJd - 1), &before);
  percent.Now = RoundedPercent(real48::ToLongDouble(now));
  percent.DayBefore = RoundedPercent(real48::ToLongDouble(before));
  return percent;
}

}  // namespace mainwindow
