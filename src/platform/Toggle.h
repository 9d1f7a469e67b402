#pragma once
// An on/off switch, alone or in a toggle group (one on at a time).
#include <cstdint>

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

 protected:
  bool ShowsKept() const override {
    return isOn_ == kept_.isOn && interactable == kept_.interactable && GroupId() == kept_.group;
  }
  void KeepShown() const override { kept_ = {isOn_, interactable, GroupId()}; }

 private:
  // The id of the group's node, or 0 when there is none.
  uint64_t GroupId() const;
  struct Shown {
    bool isOn = false, interactable = false;
    uint64_t group = 0;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace fc
