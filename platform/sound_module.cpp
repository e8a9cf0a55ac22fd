// libzx_sound.so: the audio outputs and the playing of a WAV file through
// Qt Multimedia, for platform/sound.cpp, which loads it by name.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

#include "platform/sound_module.h"

extern "C" {

__attribute__((visibility("default"))) unsigned ZX_SOUND_OUTPUT_COUNT() {
  return static_cast<unsigned>(QMediaDevices::audioOutputs().size());
}

__attribute__((visibility("default"))) bool ZX_SOUND_OUTPUT_NAME(unsigned device, char* name,
                                                                 unsigned room) {
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  if (device >= static_cast<unsigned>(outputs.size()) || outputs[device].isNull()) return false;
  if (room == 0) return true;
  const QByteArray text = outputs[device].description().toUtf8();
  const std::size_t length = std::min<std::size_t>(static_cast<std::size_t>(text.size()), room - 1);
  std::memcpy(name, text.constData(), length);
  name[length] = '\0';
  return true;
}

__attribute__((visibility("default"))) void ZX_SOUND_PLAY(const char* path) {
  const QString file = QString::fromUtf8(path);
  // One sound at a time, kept until the next one replaces it.
  static std::unique_ptr<QSoundEffect> effect;
  effect = std::make_unique<QSoundEffect>();
  effect->setSource(file.startsWith(":/") ? QUrl("qrc" + file) : QUrl::fromLocalFile(file));
  effect->play();
}

}  // extern "C"

// The module's exports match the types the program calls them with.
static_assert(std::is_same_v<decltype(&ZX_SOUND_OUTPUT_COUNT), platform::SoundOutputCountProc>);
static_assert(std::is_same_v<decltype(&ZX_SOUND_OUTPUT_NAME), platform::SoundOutputNameProc>);
static_assert(std::is_same_v<decltype(&ZX_SOUND_PLAY), platform::SoundPlayProc>);
