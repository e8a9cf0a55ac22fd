// The keyboard and mouse buttons as they stood at the last input event:
// what GetKeyState answers while that event's message is handled.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

// Negative (the high bit set) while the key is down: VK_SHIFT,
// VK_CONTROL, VK_MENU, VK_LBUTTON, VK_RBUTTON and every key seen pressed.
std::int16_t GetKeyState(int virtualKey);

// The virtual key of a Qt key event; 0 for keys the program has no code for.
int VirtualKeyOf(const QKeyEvent& event);

// Starts following input events (done by the first window; harmless twice).
void TrackKeyState();

}  // namespace platform
