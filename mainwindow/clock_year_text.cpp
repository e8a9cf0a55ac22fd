/*
 * Builds the sentence that names the clock's year and the years covered, with both limits taken
 * from the calendar's own constants.
 */
#include "mainwindow/clock_year_text.h"

#include "model/calendar_date.h"

namespace mainwindow {

std::string ClockYearText(int year) {
  return "The computer's clock gives the year " + std::to_string(year) +
         ". Zodiax shows the years " + std::to_string(calendar::kFirstCalendarYear) + " to " +
         std::to_string(calendar::kLastCalendarYear) +
         " only: please set the clock right and start Zodiax again.";
}

}  // namespace mainwindow
