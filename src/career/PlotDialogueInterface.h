#pragma once
// The footballer's monologue panel, shown when the story closes: his portrait
// and name; the loop writes the monologue into the panel's second text.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fc {
class Image;
class Text;
}  // namespace fc

class PlotDialogueInterface : public fc::Component {
 public:
  fc::Image* playerImage = nullptr;
  std::vector<std::string> allPlayerImages;
  fc::Text* playerName = nullptr;

  void OnShow() override;
};
