/*
 * Keeps a slider's value within its limits: both setters pass through the same fitting step, and
 * SetValue stores the new value before it runs the listeners.
 */
#include "platform/Slider.h"

#include <algorithm>
#include <cmath>

namespace fc {

float Slider::Fit(float value) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // A NaN would pass through clamp and, never equal to itself, make SetValue notify every time.
  if (std::isnan(value)) value = lo;
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  value = Fit(value);
  if (value == value_) return;
  value_ = value;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Fit(value); }

void Slider::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("min").Number(minValue);
  out.Key("max").Number(maxValue);
  out.Key("value").Number(value_);
  out.Key("whole").Bool(wholeNumbers);
  out.Key("interactable").Bool(interactable);
  out.EndObject();
}

}  // namespace fc
