#pragma once
// Base class of the widgets that the web page draws: each one writes its own
// part of a node's snapshot entry under its kind's key.
#include "platform/Component.h"
#include "platform/JsonOut.h"

namespace fc {

class Widget : public Component {
 public:
  // The key of this widget in a node's snapshot entry ("text", "button", ...).
  virtual const char* Kind() const = 0;
  // Writes the widget's value (the writer stands after the key).
  virtual void Describe(JsonOut& out) const = 0;
};

}  // namespace fc
