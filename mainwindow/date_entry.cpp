/*
 * Turns typed text into a calendar date and back, with the day or the month first as a flag says.
 * Parsing gathers the runs of digits, gives them their meaning by position and then checks the
 * ranges. Text and parser must be given the same flag, or "3 4 1996" changes from 3 April to 4
 * March.
 */
#include "mainwindow/date_entry.h"

#include <cctype>
#include <vector>

#include "calendar/date_helpers.h"
#include "mainwindow/scroll_rules.h"

namespace mainwindow {

namespace {

// A number longer than this is no part of a date.
constexpr std::size_t kLongestNumber = 4;

// The runs of digits in `text`; nothing when one is too long.
std::optional<std::vector<int>> NumbersIn(std::string_view text) {
  std::vector<int> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // Checked before the conversion, so std::stoi gets at most four digits and cannot overflow.
    // One run such as "12345" refuses the whole text, not just that run.
    if (end - i > kLongestNumber) return std::nullopt;
    numbers.push_back(std::stoi(std::string(text.substr(i, end - i))));
    i = end;
  }
  return numbers;
}

}  // namespace

std::optional<calendar::CalendarDate> ParseDateEntry(std::string_view text, bool dayMonthOrder) {
  const std::optional<std::vector<int>> numbers = NumbersIn(text);
  // "3/3/1996" and "3 March 3 1996" both give 3, 3, 1996; a minus sign is only a separator, so no
  // number is negative.
  if (!numbers || numbers->size() != 3) return std::nullopt;
  const std::vector<int>& n = *numbers;
  const calendar::CalendarDate date{dayMonthOrder ? n[0] : n[1], dayMonthOrder ? n[1] : n[0], n[2]};
  if (date.Year < kFirstCalendarYear || date.Year > kLastCalendarYear) return std::nullopt;
  if (date.Month < 1 || date.Month > 12) return std::nullopt;
  // Comes after the year and month checks, so DaysInMonth is asked only about a month from 1 to
  // 12.
  if (date.Day < 1 || date.Day > calendar::DaysInMonth(date.Month, date.Year)) return std::nullopt;
  return date;
}

std::string DateEntryText(const calendar::CalendarDate& date, bool dayMonthOrder) {
  const int first = dayMonthOrder ? date.Day : date.Month;
  const int second = dayMonthOrder ? date.Month : date.Day;
  return std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(date.Year);
}

std::string DateEntryProblem(std::string_view text, bool dayMonthOrder) {
  return "\"" + std::string(text) + "\" is not a date Zodiax can count from. Please give the " +
         (dayMonthOrder ? "day, month" : "month, day") +
         " and year as three numbers, for example " +
         DateEntryText({3, 3, 1996}, dayMonthOrder) + ", from 1 January 1753 to 31 December 2153.";
}

}  // namespace mainwindow
