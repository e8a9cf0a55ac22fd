#include "sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

#include "platform/text_file.h"

namespace platform {

unsigned waveOutGetNumDevs() {
  return static_cast<unsigned>(QMediaDevices::audioOutputs().size());
}

bool waveOutGetDevCaps(unsigned device, WaveOutCaps* caps) {
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  if (device >= static_cast<unsigned>(outputs.size()) || outputs[device].isNull()) return false;
  caps->name = outputs[device].description().toStdString();
  return true;
}

bool sndPlaySound(std::string_view file, unsigned /*flags*/) {
  const std::string path(file);
  if (!platform::OrdinaryFileExists(path) || waveOutGetNumDevs() == 0) return false;
  // One sound at a time, kept until the next one replaces it.
  static std::unique_ptr<QSoundEffect> effect;
  effect = std::make_unique<QSoundEffect>();
  effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  effect->play();
  return true;
}

}  // namespace platform
