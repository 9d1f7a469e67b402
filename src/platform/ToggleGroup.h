#pragma once
// Keeps at most one of its toggles on: turning one on turns the others off.
#include <vector>

#include "platform/Component.h"

namespace fc {

class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;
  // Off by default: the toggle that is on stays on when pressed again.
  bool allowSwitchOff = false;

  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // A toggle of the group was turned on: the others go off.
  void NotifyOn(Toggle* toggle);
  bool AnyTogglesOn() const;
  Toggle* ActiveToggle() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace fc
