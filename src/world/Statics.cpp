#include "world/Statics.h"

#include "platform/AudioMixer.h"
#include "platform/Display.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "world/Career.h"

namespace fc {

void ResetAllStatics() {
  // The platform's own state: the random streams, the file-step hooks of tests,
  // the music and the display settings.
  RandomSource::Reset();
  FileSteps::Reset();
  AudioMixer::Reset();
  Display::Reset();
  // Everything of a career.
  Career::Restart();
}

}  // namespace fc
