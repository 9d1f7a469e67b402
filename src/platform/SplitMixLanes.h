#pragma once
// Splitmix steps four and eight at a time on the vector unit (AVX2), for
// block draws made while nobody watches: Random's own, and callers that keep
// a generator's state or a seed counter in registers over many draws.
// Draw k (from 0) after a state s takes the bits SplitMix(s + (k + 1) step).
// Every routine here is only for processors with AVX2 (check
// fc::Random::Vectors() first) and is inlined into its caller, which must
// carry FC_AVX2 too.
#include <cstdint>

#include "platform/Random.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FC_SPLITMIX_LANES 1
#define FC_AVX2 __attribute__((target("avx2")))
#define FC_AVX2_LANE __attribute__((target("avx2"), always_inline)) inline

namespace fc::lanes {

// The low 64 bits of a * c in each of the four lanes: the low halves'
// product, and the two cross products (their low 32 bits, from one 32-bit
// multiply of a by c's halves swapped) added into the high half.
FC_AVX2_LANE __m256i MulConst(__m256i a, uint64_t c) {
  const __m256i lo = _mm256_set1_epi64x(static_cast<long long>(c & 0xFFFFFFFFu));
  const __m256i swapped = _mm256_set1_epi64x(static_cast<long long>((c << 32) | (c >> 32)));
  const __m256i cross = _mm256_mullo_epi32(a, swapped);  // a_lo * c_hi, a_hi * c_lo
  const __m256i crossSum = _mm256_slli_epi64(_mm256_add_epi32(cross, _mm256_srli_epi64(cross, 32)), 32);
  return _mm256_add_epi64(_mm256_mul_epu32(a, lo), crossSum);
}

// SplitMix in each of the four lanes.
FC_AVX2_LANE __m256i Mix4(__m256i z) {
  z = _mm256_xor_si256(z, _mm256_srli_epi64(z, 30));
  z = MulConst(z, kSplitMixMul1);
  z = _mm256_xor_si256(z, _mm256_srli_epi64(z, 27));
  z = MulConst(z, kSplitMixMul2);
  return _mm256_xor_si256(z, _mm256_srli_epi64(z, 31));
}

// Eight draws' states from a generator state s: draws 0, 2, 4, 6 (s + step,
// s + 3 step, ...) in `even`, draws 1, 3, 5, 7 in `odd`, so that their picks
// interleave back into draw order.
struct Block {
  __m256i even;
  __m256i odd;
};
FC_AVX2_LANE Block BlockAt(uint64_t s) {
  constexpr uint64_t kStep = kSplitMixStep;
  const __m256i base = _mm256_set1_epi64x(static_cast<long long>(s));
  return {_mm256_add_epi64(base, _mm256_set_epi64x(static_cast<long long>(7 * kStep), static_cast<long long>(5 * kStep),
                                                   static_cast<long long>(3 * kStep), static_cast<long long>(kStep))),
          _mm256_add_epi64(base, _mm256_set_epi64x(static_cast<long long>(8 * kStep), static_cast<long long>(6 * kStep),
                                                   static_cast<long long>(4 * kStep), static_cast<long long>(2 * kStep)))};
}
// The block of the next eight draws.
FC_AVX2_LANE void Advance(Block& b) {
  const __m256i step8 = _mm256_set1_epi64x(static_cast<long long>(8 * kSplitMixStep));
  b.even = _mm256_add_epi64(b.even, step8);
  b.odd = _mm256_add_epi64(b.odd, step8);
}

// The top 32 bits of SplitMix(z), all that a pick reads, in the low half of
// each 64-bit lane (the high half is left undefined): of the last multiply
// only its bits 32..63 are made, and the last shift's part in them is the
// top bit of those.
FC_AVX2_LANE __m256i MixTop4(__m256i z) {
  z = _mm256_xor_si256(z, _mm256_srli_epi64(z, 30));
  z = MulConst(z, kSplitMixMul1);
  z = _mm256_xor_si256(z, _mm256_srli_epi64(z, 27));
  constexpr uint64_t c = kSplitMixMul2;
  const __m256i lo = _mm256_set1_epi64x(static_cast<long long>(c & 0xFFFFFFFFu));
  const __m256i swapped = _mm256_set1_epi64x(static_cast<long long>((c << 32) | (c >> 32)));
  const __m256i cross = _mm256_mullo_epi32(z, swapped);
  const __m256i top = _mm256_add_epi32(_mm256_add_epi32(_mm256_srli_epi64(_mm256_mul_epu32(z, lo), 32), cross),
                                       _mm256_srli_epi64(cross, 32));
  return _mm256_xor_si256(top, _mm256_srli_epi32(top, 31));
}

// The pick in [0, range) of each draw, as Random takes it, from MixTop4's
// lanes: draw k's range in 32-bit lane k, its pick in lane k of the result.
FC_AVX2_LANE __m256i PickTop8(__m256i evenTop, __m256i oddTop, __m256i range) {
  const __m256i even = _mm256_mul_epu32(evenTop, range);
  const __m256i odd = _mm256_mul_epu32(oddTop, _mm256_srli_epi64(range, 32));
  return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
}

// The picks of a generator's eight draws of block b.
FC_AVX2_LANE __m256i Quiet8(const Block& b, __m256i range) { return PickTop8(MixTop4(b.even), MixTop4(b.odd), range); }

// The picks of eight fresh generators' first draws, the generators seeded
// from the seed counter's eight steps of block b (as FreshGenerators makes
// them).
FC_AVX2_LANE __m256i Fresh8(const Block& b, __m256i range) {
  const __m256i step = _mm256_set1_epi64x(static_cast<long long>(kSplitMixStep));
  return PickTop8(MixTop4(_mm256_add_epi64(Mix4(b.even), step)), MixTop4(_mm256_add_epi64(Mix4(b.odd), step)), range);
}

}  // namespace fc::lanes
#endif
