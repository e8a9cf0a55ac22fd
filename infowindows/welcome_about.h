// The two small information boxes: the welcome box of the first start and
// the About box. Both are centred on the screen.
#pragma once

#include "platform/window.h"

namespace infowindows {

inline constexpr const char* kWelcomeTemplate = "WELCOME";
inline constexpr const char* kAboutTemplate = "ABOUT_R";
inline constexpr int kAboutTextId = 1100;
inline constexpr const char* kProgramVersionText = "Zodiax, v3.05";

void RegisterWelcomeAndAboutTemplates();

// The position that centres a window of the given size on the screen.
platform::POINT CentreOnScreen(int screenWidth, int screenHeight, int width, int height);

void ShowWelcome(platform::Window* owner);
void ShowAbout(platform::Window* owner);

}  // namespace infowindows
