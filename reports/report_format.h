// Small text pieces the three reports share.
#pragma once

#include <string>

namespace reports {

// `number` in decimal, right-aligned in `width` characters.
std::string RightAligned(int number, int width);

// `text` followed by spaces up to `width` characters (never cut).
std::string Padded(const std::string& text, int width);

// n spaces when `on`, else nothing: the indents of the report lines.
std::string Indent(bool on, int n);

// "Fri  5 Jan 1996" (day before month) or "Fri Jan  5 1996"; `weekday` is
// 0 = Monday .. 6 = Sunday.
std::string ReportDate(int weekday, int day, int month, int year, bool dayMonthOrder);

// The value as rounded on the program's 6-byte reals: what a variable holds
// after `x` is stored into it.
long double Stored(long double x);

}  // namespace reports
