// The sounds compiled into the program.
#pragma once

namespace resources {

// The hourly chime, a Qt resource path the platform's sndPlaySound plays.
inline constexpr const char* kBuiltInChime = ":/sounds/chime.wav";

// Makes the compiled-in sounds available; called once at start.
void RegisterSounds();

}  // namespace resources
