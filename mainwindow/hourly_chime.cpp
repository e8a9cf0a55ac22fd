#include "mainwindow/hourly_chime.h"

#include "platform/message_box.h"
#include "platform/sound.h"
#include "resources/sounds.h"
#include "platform/text_file.h"

namespace mainwindow {

void PlayHourlyChime() {
  const unsigned devices = platform::waveOutGetNumDevs();
  if (devices == 0) {
    platform::MessageBeep(0);
    return;
  }
  platform::WaveOutCaps caps;
  if (!platform::waveOutGetDevCaps(devices - 1, &caps)) return;
  const bool own = platform::OrdinaryFileExists(kChimeFile);
  if (!platform::sndPlaySound(own ? kChimeFile : resources::kBuiltInChime, platform::SND_ASYNC) &&
      own) {
    // A file of the user's that cannot be played: the bell of our own.
    platform::sndPlaySound(resources::kBuiltInChime, platform::SND_ASYNC);
  }
}

}  // namespace mainwindow
