#pragma once
// A pressable button: its click listeners run when it is pressed while it is
// interactable and shown.
#include "platform/Event.h"
#include "platform/Widget.h"

namespace fc {

class Button : public Widget {
 public:
  bool interactable = true;
  Event<> onClick;

  // A press: runs the listeners when interactable; false otherwise.
  bool Press();

  const char* Kind() const override { return "button"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override { return interactable == keptInteractable_; }
  void KeepShown() const override { keptInteractable_ = interactable; }

 private:
  mutable bool keptInteractable_ = true;  // as the kept JSON shows it
};

}  // namespace fc
