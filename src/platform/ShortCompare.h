#pragma once
// Equality of short texts and short runs of ints without a library call: the
// records' texts (names, birth texts, codes) are mostly under 17 bytes and
// the skill groups under 25 ints, where a call to memcmp costs more than the
// comparison itself. Only the bytes inside each text or run are read.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fc {

namespace short_compare_detail {
template <class Word>
inline Word Load(const void* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}
}  // namespace short_compare_detail

// a == b, texts of up to 16 bytes compared as two overlapping words.
inline bool SameText(std::string_view a, std::string_view b) {
  using short_compare_detail::Load;
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    if (n > 16) return std::memcmp(p, q, n) == 0;
    return ((Load<uint64_t>(p) ^ Load<uint64_t>(q)) | (Load<uint64_t>(p + n - 8) ^ Load<uint64_t>(q + n - 8))) == 0;
  }
  if (n >= 4) return ((Load<uint32_t>(p) ^ Load<uint32_t>(q)) | (Load<uint32_t>(p + n - 4) ^ Load<uint32_t>(q + n - 4))) == 0;
  if (n == 0) return true;
  return p[0] == q[0] && p[n / 2] == q[n / 2] && p[n - 1] == q[n - 1];
}

// to = from, nothing written when they are already equal (mostly the case
// for a record refreshed from the same source).
inline void AssignText(std::string& to, const std::string& from) {
  if (!SameText(to, from)) to = from;
}

// Whether the n ints at p and at q are the same: four at a time, the last
// four overlapping the ones before.
inline bool SameInts(const int* p, const int* q, size_t n) {
#if defined(__SSE2__)
  if (n >= 4) {
    auto load = [](const int* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    __m128i diff = _mm_xor_si128(load(p + n - 4), load(q + n - 4));
    for (size_t k = 0; k + 4 < n; k += 4) diff = _mm_or_si128(diff, _mm_xor_si128(load(p + k), load(q + k)));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  for (size_t k = 0; k < n; ++k)
    if (p[k] != q[k]) return false;
  return true;
}

#if defined(__SSE2__)
namespace short_compare_detail {
inline __m128i Xor4(const int* p, const int* q) {
  return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)));
}
// The xor of the N ints at p and q, folded into four lanes: the fours from
// the start, then the last four.
template <size_t N, size_t... K>
inline __m128i FoldedXor(const int* p, const int* q, std::index_sequence<K...>) {
  __m128i diff = Xor4(p + N - 4, q + N - 4);
  ((diff = _mm_or_si128(diff, Xor4(p + 4 * K, q + 4 * K))), ...);
  return diff;
}
}  // namespace short_compare_detail
#endif

// SameInts for a count known when compiling: straight code, no loop.
template <size_t N>
inline bool SameIntsOf(const int* p, const int* q) {
#if defined(__SSE2__)
  if constexpr (N >= 4) {
    const __m128i diff = short_compare_detail::FoldedXor<N>(p, q, std::make_index_sequence<(N - 1) / 4>{});
    return _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  bool same = true;
  for (size_t k = 0; k < N; ++k) same &= p[k] == q[k];
  return same;
}

// a == b for vectors of ints.
inline bool SameInts(const std::vector<int>& a, const std::vector<int>& b) {
  return a.size() == b.size() && SameInts(a.data(), b.data(), a.size());
}

}  // namespace fc
