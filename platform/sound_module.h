// The sound output lives in a module of its own, libzx_sound.so beside the
// program, loaded when a chime first asks for a device: it brings Qt
// Multimedia and the audio system (PulseAudio and the codecs), which the
// program does without until then, so it starts faster.
#pragma once

namespace platform {

inline constexpr const char* kSoundModuleFile = "libzx_sound.so";

// The number of audio outputs.
inline constexpr const char* kSoundOutputCountExport = "ZX_SOUND_OUTPUT_COUNT";
using SoundOutputCountProc = unsigned (*)();

// The description of output `device` into `name` (`room` bytes, always
// zero-terminated); false when there is no such output.
inline constexpr const char* kSoundOutputNameExport = "ZX_SOUND_OUTPUT_NAME";
using SoundOutputNameProc = bool (*)(unsigned device, char* name, unsigned room);

// Starts playing the WAV file `path` (UTF-8, or ":/..." for a sound
// compiled into the program) on the default output and returns at once.
inline constexpr const char* kSoundPlayExport = "ZX_SOUND_PLAY";
using SoundPlayProc = void (*)(const char* path);

}  // namespace platform
