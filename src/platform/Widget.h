#pragma once
// Base class of the widgets that the web page draws: each one writes its own
// part of a node's snapshot entry under its kind's key.
#include <cstring>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/JsonOut.h"

namespace fc {

class Widget : public Component {
 public:
  using Json = std::shared_ptr<const std::string>;

  // The key of this widget in a node's snapshot entry ("text", "button", ...).
  virtual const char* Kind() const = 0;
  // Writes the widget's value (the writer stands after the key).
  virtual void Describe(JsonOut& out) const = 0;
  const Widget* AsWidget() const final { return this; }

  // What Describe writes, kept between calls: written again only when a field
  // it shows changed since the last call, and then the same pointer while the
  // text is the same, so views tell changed widgets apart by pointer. Screens
  // set the fields directly, so the fields are compared with a kept copy
  // instead of being marked. Game thread only.
  const Json& DescribedJson() const;

 protected:
  // True when every field that Describe reads still equals the copy that
  // KeepShown made. The default says no: Describe runs at every call.
  virtual bool ShowsKept() const { return false; }
  virtual void KeepShown() const {}

 private:
  mutable Json json_;
};

// Floats compared as their bits, as the JSON text tells them apart (0 and -0).
inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool SameBits(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace fc
