// Bit sets moved to and from a group of radio buttons or check boxes with
// consecutive ids (at most 16): bit i stands for the button first + i.
#pragma once

#include <cstdint>

namespace platform {

class Window;

// Checks button first + i for every bit i set in `bits`; the others are
// left as they are.
void SetGroup(Window* dialog, int first, int last, std::uint16_t bits);
// The bit set of the buttons from first to last that are checked.
std::uint16_t ReadGroup(Window* dialog, int first, int last);

}  // namespace platform
