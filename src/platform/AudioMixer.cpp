/*
 * Keeps named decibel levels under a fixed set of keys, which setting a value cannot extend.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace fc {

AudioMixer& AudioMixer::Music() {
  static AudioMixer mixer;
  return mixer;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = parameters_.find(name);
  // NaN is refused here because the comparisons in std::clamp would let it through.
  if (it == parameters_.end() || std::isnan(value)) return false;
  // A value of 25 is stored as 20 and still returns true.
  it->second = std::clamp(value, -80.0f, 20.0f);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  value = it->second;
  return true;
}

void AudioMixer::Reset() { Music() = AudioMixer(); }

}  // namespace fc
