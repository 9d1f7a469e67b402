#pragma once
// Text assets of the game (dialogue scripts), read from the program's assets
// folder: beside the program, in its installed share folder, or in the source.
#include <string>

class TextAsset {
 public:
  // The whole text of assets/<name>; throws when it cannot be found.
  static std::string Read(const std::string& name);
};
