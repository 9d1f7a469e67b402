/*
 * Finds the two keys around a time and blends their values, which relies on the keys staying
 * sorted by time.
 */
#include "platform/Curve.h"

#include <algorithm>

namespace fc {

Curve::Curve(std::vector<Key> keys, bool smooth) : keys_(std::move(keys)), smooth_(smooth) {
  // Keys with equal times keep their given order, so between the end keys the later one decides
  // the value at that time.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(double t0, double v0, double t1, double v1) { return Curve({{t0, v0}, {t1, v1}}, false); }

Curve Curve::EaseInOut(double t0, double v0, double t1, double v1) { return Curve({{t0, v0}, {t1, v1}}, true); }

double Curve::Evaluate(double time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  double span = b.time - a.time;
  double u = span > 0 ? (time - a.time) / span : 1;
  // Smoothstep flattens both ends of each segment: u = 0.25 becomes 0.0625 * 2.5 = 0.15625.
  if (smooth_) u = u * u * (3 - 2 * u);
  return a.value + (b.value - a.value) * u;
}

}  // namespace fc
