// The three fonts of the calendar and its companion windows, made for each
// drawing and deleted afterwards by the caller.
#pragma once

#include <memory>

#include "platform/gdi_objects.h"

namespace calendar {

// "Times", 20 pixels, default quality, variable pitch, modern family.
std::unique_ptr<platform::Font> MakeTimesFont20();
// "Times", 12 pixels, proof quality, fixed pitch, modern family.
std::unique_ptr<platform::Font> MakeTimesFont12();
// "Helv", 12 pixels, proof quality, variable pitch, modern family.
std::unique_ptr<platform::Font> MakeHelvFont12();

}  // namespace calendar
