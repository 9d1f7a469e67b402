#pragma once
// A text input: its text changes as the user types; the end of editing runs
// the end-of-edit listeners with the final text.
#include <string>

#include "platform/Event.h"
#include "platform/Widget.h"

namespace fc {

class InputField : public Widget {
 public:
  bool interactable = true;
  std::string placeholder;
  int characterLimit = 0;  // 0: no limit (counted in characters)
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cut to the limit); a change runs the value listeners.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // The user typed `text` and finished editing. False when not interactable.
  bool Type(std::string text);

  const char* Kind() const override { return "input"; }
  void Describe(JsonOut& out) const override;

 private:
  std::string Limit(std::string text) const;
  std::string text_;
};

}  // namespace fc
