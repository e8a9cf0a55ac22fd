/*
 * Gets the Julian Day from the engine, derives the weekday and leaves the wording to LongDateText.
 */
#include "mainwindow/two_date_text.h"

#include "calendar/date_names.h"
#include "engine/real48.h"

namespace mainwindow {

std::string TwoDateText(const platform::EngineLibrary& engine, const settings::Settings& s,
                        int day, int month, int year) {
  Real48 jd{};
  engine.Call<GREGTOJUL_PROC>("GREGTOJUL", real48::Make(day), month, year, &jd);
  // For 1 January 2000, 2451544.5 + 1.5 = 2451546, which leaves 6, a Saturday.
  const int weekday = static_cast<int>(static_cast<long long>(real48::ToLongDouble(jd) + 1.5L) % 7);
  return calendar::LongDateText(weekday, day, month, year, s.DayMonthOrder);
}

}  // namespace mainwindow
