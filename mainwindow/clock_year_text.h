// The message shown, with the stop icon, when the clock's year lies outside
// the calendar's years; the program then ends.
#pragma once

#include <string>

namespace mainwindow {

std::string ClockYearText(int year);

}  // namespace mainwindow
