/*
 * Plays WAV files and lists output devices through Qt Multimedia, or through a replaceable
 * SoundSink. The sink takes over in each query and in playback as soon as its `played` function is
 * set; its other fields have no effect without it.
 */
#include "sound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace platform {

namespace {

SoundSink& Sink() {
  static SoundSink sink;
  return sink;
}

bool SinkSet() { return static_cast<bool>(Sink().played); }

}  // namespace

unsigned waveOutGetNumDevs() {
  if (SinkSet()) return Sink().devices;
  return static_cast<unsigned>(QMediaDevices::audioOutputs().size());
}

bool waveOutGetDevCaps(unsigned device, WaveOutCaps* caps) {
  if (SinkSet()) {
    if (device >= Sink().devices || !Sink().capsReadable) return false;
    caps->name = "test output " + std::to_string(device);
    return true;
  }
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  if (device >= static_cast<unsigned>(outputs.size()) || outputs[device].isNull()) return false;
  caps->name = outputs[device].description().toStdString();
  return true;
}

bool sndPlaySound(std::string_view file, unsigned /*flags*/) {
  const QString path = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
  // These checks come before the sink is used, so a test also needs a real file and a nonzero
  // device count.
  if (!QFileInfo(path).isFile() || waveOutGetNumDevs() == 0) return false;
  if (SinkSet()) {
    Sink().played(file);
    return true;
  }
  // One sound at a time, kept until the next one replaces it.
  static std::unique_ptr<QSoundEffect> effect;
  effect = std::make_unique<QSoundEffect>();
  // QSoundEffect takes a URL, so the resource path \":/sounds/a.wav\" becomes
  // \"qrc:/sounds/a.wav\".
  effect->setSource(path.startsWith(":/") ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
  effect->play();
  return true;
}

void SetSoundSink(SoundSink sink) { Sink() = std::move(sink); }

}  // namespace platform
