/*
 * Keeps a field's text within its character limit and tells listeners about changes; both setters
 * and Type pass through Limit.
 */
#include "platform/InputField.h"

#include "platform/Utf8.h"

namespace fc {

std::string InputField::Limit(std::string text) const {
  if (characterLimit > 0 && Utf8Length(text) > static_cast<size_t>(characterLimit))
    return Utf8First(text, characterLimit);
  return text;
}

void InputField::SetText(std::string text) {
  text = Limit(std::move(text));
  // Compared after the cut, so with limit 3 typing "abcd" over "abc" is no change.
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = Limit(std::move(text)); }

bool InputField::Type(std::string text) {
  if (!interactable) return false;
  SetText(std::move(text));
  // Runs even when SetText found no change.
  onEndEdit.Invoke(text_);
  return true;
}

void InputField::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("text").String(text_);
  out.Key("placeholder").String(placeholder);
  out.Key("limit").Int(characterLimit);
  out.Key("interactable").Bool(interactable);
  out.EndObject();
}

}  // namespace fc
