/*
 * Keeps the set of live layout hints and writes each hint as JSON, leaving out sizes and offsets
 * that are zero. Places and PlacesAre apply the same rule to a grid's hidden cells. A change to
 * one must be made in the other, or ShowsKept would misjudge whether the kept JSON still fits.
 */
#include "platform/Layout.h"

#include "platform/Node.h"

namespace fc {

std::unordered_set<const Layout*>& Layout::Live() {
  static std::unordered_set<const Layout*> live;
  return live;
}

std::vector<int> Layout::Places() const {
  std::vector<int> places;
  if (!IsGrid() || node() == nullptr) return places;
  const auto& children = node()->children();
  bool gap = false;
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->activeSelf()) continue;
    // Shown, hidden, shown gives [0, 2]: at i = 2 only one place is stored, so gap is set. Shown,
    // shown, hidden gives none.
    gap = gap || static_cast<size_t>(places.size()) != i;
    places.push_back(static_cast<int>(i));
  }
  if (!gap) places.clear();
  return places;
}

bool Layout::PlacesAre(const std::vector<int>& places) const {
  if (!IsGrid() || node() == nullptr) return places.empty();
  const auto& children = node()->children();
  size_t shown = 0;
  bool same = true, gap = false;
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]->activeSelf()) continue;
    gap = gap || shown != i;
    same = same && shown < places.size() && places[shown] == static_cast<int>(i);
    ++shown;
  }
  return gap ? same && shown == places.size() : places.empty();
}

void Layout::Describe(JsonOut& out) const {
  out.BeginObject();
  out.Key("kind").String(kind);
  if (width > 0) out.Key("width").Int(width);
  if (height > 0) out.Key("height").Int(height);
  if (x != 0) out.Key("x").Number(x);
  if (y != 0) out.Key("y").Number(y);
  const std::vector<int> places = Places();
  if (!places.empty()) {
    out.Key("places").BeginArray();
    for (int place : places) out.Int(place);
    out.EndArray();
  }
  out.EndObject();
}

}  // namespace fc
