/*
 * Tracks a group's toggles without owning them, and turns the others off when one goes on.
 */
#include "platform/ToggleGroup.h"

#include <algorithm>

#include "platform/Toggle.h"

namespace fc {

ToggleGroup::~ToggleGroup() {
  // Clears the back pointers, so a toggle destroyed later does not call into a dead group.
  for (Toggle* t : toggles_) t->ForgetGroup();
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyOn(Toggle* toggle) {
  // Listeners may register or unregister toggles meanwhile, so the loop walks a copy.
  auto others = toggles_;
  for (Toggle* t : others)
    if (t != toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

}  // namespace fc
