/*
 * Keeps a list of options and a selected index, and rewrites the optional caption whenever either
 * is set through its methods. Only SetValue tells the listeners.
 */
#include "platform/Dropdown.h"

#include "platform/Text.h"

namespace fc {

void Dropdown::ClearOptions() {
  options_.clear();
  RefreshShownValue();
}

void Dropdown::AddOption(std::string option) {
  options_.push_back(std::move(option));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

int Dropdown::Clamp(int index) const {
  // With 3 options, 7 becomes 2; with none, the index becomes -1 and the next line raises it to 0.
  if (index >= OptionCount()) index = OptionCount() - 1;
  return index < 0 ? 0 : index;
}

void Dropdown::SetValue(int index) {
  index = Clamp(index);
  // Compared after clamping, so asking for 7 when the last entry is already selected notifies
  // nobody.
  if (index == value_) return;
  value_ = index;
  // The caption is updated before the listeners run, so they see the new text.
  RefreshShownValue();
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Clamp(index);
  RefreshShownValue();
}

std::string Dropdown::ShownText() const {
  // ClearOptions leaves the index alone, so it can lie past the end of the list.
  if (value_ < 0 || value_ >= OptionCount()) return "";
  return options_[value_];
}

void Dropdown::RefreshShownValue() {
  if (captionText) captionText->text = ShownText();
}

void Dropdown::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("options").BeginArray();
  for (const auto& o : options_) out.String(o);
  out.EndArray();
  out.Key("value").Int(value_);
  out.Key("interactable").Bool(interactable);
  out.EndObject();
}

}  // namespace fc
