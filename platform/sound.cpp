/*
 * Sends each request to a test sink if one is set, otherwise to functions looked up in a shared
 * library. The sink and the function table are static locals, so the library is loaded by the
 * first call that finds no sink, and a failed load is not tried again. After such a failure the
 * device count is 0, which stops playing before the null play pointer is reached.
 */
#include "sound.h"

#include <QFileInfo>
#include <array>
#include <string>

#include "dynamic_library.h"
#include "sound_module.h"

namespace platform {

namespace {

SoundSink& Sink() {
  static SoundSink sink;
  return sink;
}

bool SinkSet() { return static_cast<bool>(Sink().played); }

// The sound module's exports, loaded on first use from the program's
// directory; all null when it cannot be loaded (then there is no output,
// and the chime beeps).
struct SoundModule {
  SoundOutputCountProc outputCount = nullptr;
  SoundOutputNameProc outputName = nullptr;
  SoundPlayProc play = nullptr;
};

const SoundModule& Module() {
  static const SoundModule module = [] {
    SoundModule loaded;
    const LibraryHandle library =
        LoadModule(ProgramModulePath(kSoundModuleFile),
                   {kSoundOutputCountExport, kSoundOutputNameExport, kSoundPlayExport}, "the sound's");
    if (library == nullptr) return loaded;
    loaded.outputCount =
        reinterpret_cast<SoundOutputCountProc>(GetProcAddress(library, kSoundOutputCountExport));
    loaded.outputName =
        reinterpret_cast<SoundOutputNameProc>(GetProcAddress(library, kSoundOutputNameExport));
    loaded.play = reinterpret_cast<SoundPlayProc>(GetProcAddress(library, kSoundPlayExport));
    return loaded;
  }();
  return module;
}

}  // namespace

unsigned waveOutGetNumDevs() {
  if (SinkSet()) return Sink().devices;
  return Module().outputCount != nullptr ? Module().outputCount() : 0;
}

bool waveOutGetDevCaps(unsigned device, WaveOutCaps* caps) {
  if (SinkSet()) {
    // Devices count from 0: with one device, 0 is accepted and 1 is refused.
    if (device >= Sink().devices || !Sink().capsReadable) return false;
    caps->name = "test output " + std::to_string(device);
    return true;
  }
  constexpr unsigned kNameRoom = 256;
  std::array<char, kNameRoom> name{};
  if (Module().outputName == nullptr || !Module().outputName(device, name.data(), kNameRoom)) {
    return false;
  }
  caps->name = name.data();
  return true;
}

bool sndPlaySound(std::string_view file, unsigned /*flags*/) {
  const QString path = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
  // QFileInfo also resolves ":/" paths, so compiled-in sounds pass this check, while a directory
  // fails it.
  if (!QFileInfo(path).isFile() || waveOutGetNumDevs() == 0) return false;
  if (SinkSet()) {
    Sink().played(file);
    return true;
  }
  // A string_view need not end in a zero byte, which the module's C string needs; the copy adds
  // one and lives until the call returns.
  Module().play(std::string(file).c_str());
  return true;
}

void SetSoundSink(SoundSink sink) { Sink() = std::move(sink); }

}  // namespace platform
