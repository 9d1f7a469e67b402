#pragma once
// Descending sorts of member indexes by a chain of keys computed once per
// member (ratings are costly), keeping the order of members equal on all keys.
#include <algorithm>
#include <utility>
#include <vector>

template <class KeyOf>
void SortMembersDescending(std::vector<int>& members, KeyOf keyOf) {
  using Key = decltype(keyOf(0));
  std::vector<std::pair<Key, int>> keyed;
  keyed.reserve(members.size());
  for (int m : members) keyed.emplace_back(keyOf(m), m);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < members.size(); ++i) members[i] = keyed[i].second;
}
