// The start date of a two-date selection as the TWODATE dialog shows it:
// "Sunday, 23 September, 1995" (or "Sunday, September 23, 1995").
#pragma once

#include <string>

#include "platform/engine_library.h"
#include "settings/settings.h"

namespace mainwindow {

// The weekday comes from the Julian Day, (Trunc(JD + 1.5)) mod 7 with
// 0 = Sunday.
std::string TwoDateText(const platform::EngineLibrary& engine, const settings::Settings& s,
                        int day, int month, int year);

}  // namespace mainwindow
