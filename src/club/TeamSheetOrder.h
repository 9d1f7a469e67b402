#pragma once
// Descending sorts of member indexes by a chain of keys computed once per
// member (ratings are costly), keeping the order of members equal on all keys.
#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

// A stable insertion sort: for a squad's few dozen entries it needs no
// buffer and few moves, and as every stable sort it gives the one order in
// which equal entries keep their places.
template <class Entry, class Before>
void StableInsertionSort(std::vector<Entry>& entries, Before before) {
  for (size_t i = 1; i < entries.size(); ++i) {
    if (!before(entries[i], entries[i - 1])) continue;
    Entry moving = std::move(entries[i]);
    size_t j = i;
    for (; j > 0 && before(moving, entries[j - 1]); --j) entries[j] = std::move(entries[j - 1]);
    entries[j] = std::move(moving);
  }
}

namespace sheet_order {

// a > b for a key or a tuple of keys, as the tuple's own comparison decides
// it (the first element that is not equal decides; an unordered double
// decides "not greater"), written out element by element.
template <class T>
bool Greater(const T& a, const T& b) {
  return a > b;
}
template <class... T>
bool Greater(const std::tuple<T...>& a, const std::tuple<T...>& b) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    bool greater = false;
    // Each element: greater decides yes, anything but equal decides no.
    (void)((std::get<I>(a) > std::get<I>(b) ? (greater = true, false) : std::get<I>(a) == std::get<I>(b)) && ...);
    return greater;
  }(std::index_sequence_for<T...>{});
}

}  // namespace sheet_order

template <class KeyOf>
void SortMembersDescending(std::vector<int>& members, KeyOf keyOf) {
  if (members.size() < 2) return;  // nothing to order
  using Key = decltype(keyOf(0));
  // One buffer per key type, reused by every sort of the thread.
  thread_local std::vector<std::pair<Key, int>> keyed;
  keyed.clear();
  for (int m : members) keyed.emplace_back(keyOf(m), m);
  StableInsertionSort(keyed, [](const auto& a, const auto& b) { return sheet_order::Greater(a.first, b.first); });
  for (size_t i = 0; i < members.size(); ++i) members[i] = keyed[i].second;
}
