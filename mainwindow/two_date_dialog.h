// The "Two Date Selection" box that confirms the start date of a two-date
// count (an Alt+Ctrl press on a day).
#pragma once

#include <string>

#include "platform/window.h"

namespace mainwindow {

inline constexpr const char* kTwoDateTemplate = "TWODATE";
inline constexpr int kTwoDateTextId = 100;

void RegisterTwoDateTemplate();

// Shows `dateText` between the fixed lines; true for OK, false for Cancel.
bool ShowTwoDateDialog(platform::Window* owner, const std::string& dateText);

}  // namespace mainwindow
