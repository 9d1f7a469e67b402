#pragma once
// A slider between a minimum and a maximum, optionally in whole numbers.
#include "platform/Event.h"
#include "platform/Widget.h"

namespace fc {

class Slider : public Widget {
 public:
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Sets the value (clamped, rounded when whole); a change runs the listeners.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  const char* Kind() const override { return "slider"; }
  void Describe(JsonOut& out) const override;

 protected:
  bool ShowsKept() const override {
    return SameBits(minValue, kept_.minValue) && SameBits(maxValue, kept_.maxValue) &&
           SameBits(value_, kept_.value) && wholeNumbers == kept_.wholeNumbers &&
           interactable == kept_.interactable;
  }
  void KeepShown() const override { kept_ = {minValue, maxValue, value_, wholeNumbers, interactable}; }

 private:
  struct Shown {
    float minValue = 0, maxValue = 0, value = 0;
    bool wholeNumbers = false, interactable = false;
  };
  mutable Shown kept_;  // the fields as the kept JSON shows them

  float Fit(float value) const;
  float value_ = 0;
};

}  // namespace fc
