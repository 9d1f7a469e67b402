#pragma once
// Descending sorts of member indexes by a chain of keys computed once per
// member (ratings are costly), keeping the order of members equal on all keys.
#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

// A stable insertion sort: for a squad's few dozen entries it needs no
// buffer and few moves, and as every stable sort it gives the one order in
// which equal entries keep their places.
template <class Entry, class Before>
void StableInsertionSort(Entry* first, Entry* last, Before before) {
  const size_t size = static_cast<size_t>(last - first);
  for (size_t i = 1; i < size; ++i) {
    if (!before(first[i], first[i - 1])) continue;
    Entry moving = std::move(first[i]);
    size_t j = i;
    for (; j > 0 && before(moving, first[j - 1]); --j) first[j] = std::move(first[j - 1]);
    first[j] = std::move(moving);
  }
}
template <class Entry, class Before>
void StableInsertionSort(std::vector<Entry>& entries, Before before) {
  StableInsertionSort(entries.data(), entries.data() + entries.size(), before);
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

// Whether a key, or any element of a tuple of keys, is an unordered double.
template <class T>
bool Unordered(const T& key) {
  if constexpr (std::is_floating_point_v<T>) {
    return key != key;
  } else {
    return false;
  }
}
template <class... T>
bool Unordered(const std::tuple<T...>& key) {
  return std::apply([](const auto&... k) { return (Unordered(k) || ...); }, key);
}

// Greater of the tuples (rating, reputation, fans) of two entries with those
// fields, written out.
template <class Entry>
bool ByRatingReputationFans(const Entry& a, const Entry& b) {
  if (a.rating > b.rating) return true;
  if (!(a.rating == b.rating)) return false;
  if (a.reputation != b.reputation) return a.reputation > b.reputation;
  return a.fans > b.fans;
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

// The first member that `eligible` takes in the order SortMembersDescending
// would give `members` (the first of the greatest keys among the eligible),
// or -1: found in one pass, without sorting. An unordered key (any member's)
// makes the comparison no order, where the places follow the sort's steps:
// then the members are sorted as SortMembersDescending sorts them, in a
// buffer.
template <class KeyOf, class Eligible>
int FirstInOrder(std::span<const int> members, KeyOf keyOf, Eligible eligible) {
  using Key = decltype(keyOf(0));
  int best = -1;
  Key bestKey{};
  for (int m : members) {
    const Key key = keyOf(m);
    if (sheet_order::Unordered(key)) [[unlikely]] {
      thread_local std::vector<int> sorted;
      sorted.assign(members.begin(), members.end());
      SortMembersDescending(sorted, keyOf);
      for (int s : sorted)
        if (eligible(s)) return s;
      return -1;
    }
    if (eligible(m) && (best < 0 || sheet_order::Greater(key, bestKey))) {
      best = m;
      bestKey = key;
    }
  }
  return best;
}

// Offers entry e to top[0, size): the first `places` entries of the order
// `before` gives, of the entries offered (an entry offered after an equal
// one stays after it, as in a stable sort). `before` must be an order.
template <class Entry, class Before>
void OfferTop(Entry* top, size_t& size, size_t places, const Entry& e, Before before) {
  size_t j;
  if (size == places) {
    if (places == 0 || !before(e, top[size - 1])) return;
    j = size - 1;
  } else {
    j = size++;
  }
  for (; j > 0 && before(e, top[j - 1]); --j) top[j] = top[j - 1];
  top[j] = e;
}
