/*
 * Sends the music level to the mixer's BGMVolum parameter, straight from the slider or from a
 * button that alternates between silence and the given value.
 */
#include "creation/CreateSettings.h"

#include "platform/AudioMixer.h"
#include "platform/Image.h"
#include "platform/Node.h"

namespace {
constexpr float kOff = -80;  // decibels: the music is off
}

void CreateSettings::MusicVolum(float value) { fc::AudioMixer::Music().SetFloat("BGMVolum", value); }

void CreateSettings::OpenOrCloseMusic(float value) {
  // True here means muted, so the initial false makes the first press mute.
  if (!musicIson) {
    fc::AudioMixer::Music().SetFloat("BGMVolum", kOff);
    if (musicBtn != nullptr) musicBtn->sprite = closeMusicImage;
  } else {
    fc::AudioMixer::Music().SetFloat("BGMVolum", value);
    if (musicBtn != nullptr) musicBtn->sprite = musicImage;
  }
  musicIson = !musicIson;
}

void CreateSettings::OpenBackHomePanel() {
  if (backHomePanel != nullptr) backHomePanel->Show();
}
