// The minimized window's picture of the moon: a black square with the disc
// in it, lit as the plan says.
#pragma once

#include "mainwindow/minimized_display.h"

namespace platform {
class DeviceContext;
}

namespace mainwindow {

void DrawMoonIcon(platform::DeviceContext& dc, const MoonIconPlan& plan);

}  // namespace mainwindow
