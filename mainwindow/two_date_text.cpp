#include "mainwindow/two_date_text.h"

#include "calendar/date_names.h"
#include "engine/real48.h"

namespace mainwindow {

std::string TwoDateText(const platform::EngineLibrary& engine, const settings::Settings& s,
                        int day, int month, int year) {
  int weekday = 0;
  if (const auto gregToJul = engine.Entry<GREGTOJUL_PROC>("GREGTOJUL")) {
    Real48 jd{};
    gregToJul(real48::Make(day), month, year, &jd);
    weekday = static_cast<int>(static_cast<long long>(real48::ToLongDouble(jd) + 1.5L) % 7);
  }
  const std::string monthName = calendar::MonthName(month);
  const std::string dayAndMonth = s.DayMonthOrder ? std::to_string(day) + " " + monthName
                                                  : monthName + " " + std::to_string(day);
  return calendar::DayName(weekday) + ", " + dayAndMonth + ", " + std::to_string(year);
}

}  // namespace mainwindow
