// Wave sound output, for the hourly chime: how many output devices there
// are, what a device is, and playing a WAV file without waiting for it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct WaveOutCaps {
  std::string name;
};

// The number of audio output devices.
unsigned waveOutGetNumDevs();

// The description of device `device` (0-based); false when there is none.
bool waveOutGetDevCaps(unsigned device, WaveOutCaps* caps);

inline constexpr unsigned SND_ASYNC = 0x0001;

// Starts playing the WAV file `file` on the default device and returns at
// once (SND_ASYNC is the only way it plays). `file` is a path or a sound
// compiled into the program (":/sounds/..."). False when the file is
// missing or there is no device to play it on.
bool sndPlaySound(std::string_view file, unsigned flags);

// Stands in for the audio system, for tests: the devices there are,
// whether their capabilities can be read, and what is played. An empty
// sink (played unset) brings the audio system back.
struct SoundSink {
  unsigned devices = 1;
  bool capsReadable = true;
  std::function<void(std::string_view file)> played;
};
void SetSoundSink(SoundSink sink);

}  // namespace platform
