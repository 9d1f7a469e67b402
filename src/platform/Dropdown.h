#pragma once
// A drop-down list of texts with one selected entry; the shown text is the
// selected entry's.
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Widget.h"

namespace fc {

class Text;

class Dropdown : public Widget {
 public:
  bool interactable = true;
  Event<int> onValueChanged;
  // An optional label that shows the selected entry's text.
  Text* captionText = nullptr;

  const std::vector<std::string>& options() const { return options_; }
  int OptionCount() const { return static_cast<int>(options_.size()); }
  // Removes every entry; the selection stays as a number (shows nothing).
  void ClearOptions();
  void AddOption(std::string option);
  void AddOptions(const std::vector<std::string>& options);

  int value() const { return value_; }
  // Selects an entry (clamped to the list); a change runs the listeners.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The selected entry's text, or "" when there is none.
  std::string ShownText() const;
  // Writes the shown text into the caption label.
  void RefreshShownValue();

  const char* Kind() const override { return "dropdown"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override {
    return options_ == kept_.options && value_ == kept_.value && interactable == kept_.interactable;
  }
  void KeepShown() const override { kept_ = {options_, value_, interactable}; }

 private:
  struct Shown {
    std::vector<std::string> options;
    int value = 0;
    bool interactable = false;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them

  int Clamp(int index) const;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace fc
