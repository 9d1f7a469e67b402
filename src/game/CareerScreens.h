#pragma once
// The career screen set's screens around the main screen: the screens the
// daily loop opens (pre-match and live match, weekly and season settlement,
// the offer phase, the end of the youth stage, the story panels) and the
// screens the main screen's buttons open. The career set calls Wire once its
// main screen and save-slot screen are built.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace fc {
class Node;
}
class Character;
class ContinueBtn;
class GameMainInterface;

namespace career_screens {

// Hides the screens it covers when its own panel is shown; with `restore`,
// shows again, when the panel is hidden, those it hid. A full-screen panel
// of the career that opens over the main screen (or over the calendar) uses
// it, since the page lays shown screens one below the other.
class CoverScreens : public fc::Component {
 public:
  std::vector<fc::Node*> covered;
  bool restore = false;

  void OnShow() override;
  void OnHide() override;

 private:
  std::vector<fc::Node*> hidden_;
};

// Builds the screens under `root` and hooks them to the main screen `main`
// and its continue button; returns the set's save-slot screen (storing
// `player`), built last so that it lies over the panels that open it.
fc::Node* Wire(fc::Node& root, GameMainInterface& main, Character* player);

// The names of the loop's panels that a continue button lacks ("" when it
// has them all): a screen set that misses one would stop the career.
std::string MissingLoopPanels(const ContinueBtn& loop);

}  // namespace career_screens
