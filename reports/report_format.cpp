/*
 * Builds the fixed-width text pieces of the report lines and rounds values to the 6-byte reals.
 * ReportDate gets its day column from RightAligned, which in turn takes its leading blanks from
 * Padded.
 */
#include "reports/report_format.h"

#include "calendar/date_names.h"
#include "engine/real48.h"

namespace reports {

std::string RightAligned(int number, int width) {
  const std::string digits = std::to_string(number);
  // A number as wide as `width` or wider gives a count of zero or less, and Padded then adds
  // nothing: 5 in width 2 gives " 5", 123 comes out whole.
  return Padded("", width - static_cast<int>(digits.size())) + digits;
}

std::string Padded(const std::string& text, int width) {
  std::string padded = text;
  if (static_cast<int>(padded.size()) < width)
    padded.append(static_cast<std::size_t>(width) - padded.size(), ' ');
  return padded;
}

std::string Indent(bool on, int n) {
  return std::string(static_cast<std::size_t>(on ? n : 0), ' ');
}

std::string ReportDate(int weekday, int day, int month, int year, bool dayMonthOrder) {
  const std::string monthName = calendar::ShortMonthName(month);
  const std::string dayText = RightAligned(day, 2);
  return calendar::ShortWeekdayName(weekday) + " " +
         (dayMonthOrder ? dayText + " " + monthName : monthName + " " + dayText) + " " +
         std::to_string(year);
}

long double Stored(long double x) {
  bool overflow = false;
  return real48::Round(x, &overflow);
}

}  // namespace reports
