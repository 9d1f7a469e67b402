#pragma once
// A curve of values over time, for fades and other eased changes: keys of
// (time, value), joined straight or smoothly; before the first key and after
// the last the curve holds that key's value.
#include <vector>

namespace fc {

class Curve {
 public:
  struct Key {
    double time;
    double value;
  };

  Curve() = default;
  Curve(std::vector<Key> keys, bool smooth);
  static Curve Linear(double t0, double v0, double t1, double v1);
  // Eases in and out (zero slope at both ends).
  static Curve EaseInOut(double t0, double v0, double t1, double v1);

  double Evaluate(double time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
  bool smooth_ = false;
};

}  // namespace fc
