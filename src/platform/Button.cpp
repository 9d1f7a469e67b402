/*
 * Runs the click listeners only while enabled, and writes that flag as JSON.
 */
#include "platform/Button.h"

namespace fc {

bool Button::Press() {
  if (!interactable) return false;
  onClick.Invoke();
  return true;
}

void Button::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("interactable").Bool(interactable);
  out.EndObject();
}

}  // namespace fc
