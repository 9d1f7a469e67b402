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
  if (isOn_ && group_ && !group_->allowSwitchOff) return true;
  SetIsOn(!isOn_);
  return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group_) {
    group_->Register(this);
    if (isOn_) SetIsOnWithoutNotify(true);
  }
}

void Toggle::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("isOn").Bool(isOn_);
  out.Key("interactable").Bool(interactable);
  if (group_ && group_->node()) {
    out.Key("group").Int(static_cast<int64_t>(group_->node()->id()));
  }
  out.EndObject();
}

}  // namespace fc
