#pragma once
// The music mixer: named exposed parameters in decibels. The game's music
// volume is "BGMVolum" (0 dB full, -80 dB off); the page shows it.
#include <map>
#include <string>

namespace fc {

class AudioMixer {
 public:
  // The one mixer of the background music.
  static AudioMixer& Music();
  // False (and nothing changed) for a parameter the mixer does not expose.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  const std::map<std::string, float>& parameters() const { return parameters_; }
  // Program-start values.
  static void Reset();

 private:
  std::map<std::string, float> parameters_{{"BGMVolum", 0.0f}};
};

}  // namespace fc
