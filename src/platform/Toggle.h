#pragma once
// An on/off switch, alone or in a toggle group (one on at a time).
#include "platform/Event.h"
#include "platform/Widget.h"

namespace fc {

class ToggleGroup;

class Toggle : public Widget {
 public:
  ~Toggle() override;

  bool interactable = true;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Sets the state; a change runs the listeners (and switches the group's
  // other toggles off).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // A press: flips the state (a group's toggle that is on stays on unless
  // the group allows switching off). False when not interactable.
  bool Press();

  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_; }
  void ForgetGroup() { group_ = nullptr; }

  const char* Kind() const override { return "toggle"; }
  void Describe(JsonOut& out) const override;

 private:
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace fc
