// The hourly chime: with a sound device, the bell (the user's own
// "CHIME.WAV" in the program's directory, else the program's built-in
// one) plays without holding the program up; with none, a plain beep; when
// the device cannot be asked, silence. No message either way.
#pragma once

namespace mainwindow {

inline constexpr const char* kChimeFile = "CHIME.WAV";

void PlayHourlyChime();

}  // namespace mainwindow
