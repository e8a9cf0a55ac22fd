// The sounds compiled into the program.
#pragma once

namespace resources {

// The hourly chime, a Qt resource path the platform's sndPlaySound plays.
inline constexpr const char* kBuiltInChime = ":/sounds/chime.wav";

// Makes sure the compiled-in sounds are there (they live in a static
// library, whose resources must be named once to be linked in).
void RegisterSounds();

}  // namespace resources
