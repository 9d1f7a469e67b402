/*
 * Switches a toggle and keeps its group in step: SetIsOn stores the state, has the group turn the
 * others off with their listeners, and only then runs its own.
 */
#include "platform/Toggle.h"

#include "platform/Node.h"
#include "platform/ToggleGroup.h"

namespace fc {

Toggle::~Toggle() {
  if (group_) group_->Unregister(this);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  if (on && group_) group_->NotifyOn(this);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (on && group_) {
    for (Toggle* t : group_->toggles())
      if (t != this) t->isOn_ = false;
  }
}

bool Toggle::Press() {
  if (!interactable) return false;
  // The press counts as handled although the state stays.
  if (isOn_ && group_ && !group_->allowSwitchOff) return true;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group_) {
    group_->Register(this);
    // A toggle that joins while on turns the other members off without running listeners.
    if (isOn_) SetIsOnWithoutNotify(true);
  }
}

uint64_t Toggle::GroupId() const { return group_ && group_->node() ? group_->node()->id() : 0; }

void Toggle::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("isOn").Bool(isOn_);
  out.Key("interactable").Bool(interactable);
  if (uint64_t group = GroupId()) out.Key("group").Int(static_cast<int64_t>(group));
  out.EndObject();
}

}  // namespace fc
