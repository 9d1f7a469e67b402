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

 protected:
  bool ShowsKept() const override {
    return text_ == kept_.text && placeholder == kept_.placeholder && characterLimit == kept_.characterLimit &&
           interactable == kept_.interactable;
  }
  void KeepShown() const override { kept_ = {text_, placeholder, characterLimit, interactable}; }

 private:
  struct Shown {
    std::string text, placeholder;
    int characterLimit = 0;
    bool interactable = false;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them

  std::string Limit(std::string text) const;
  std::string text_;
};

}  // namespace fc
