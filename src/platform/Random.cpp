#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <deque>
#include <random>

#include "platform/Log.h"
#include "platform/SplitMixLanes.h"
#ifdef FC_SPLITMIX_LANES
#define FC_RANDOM_AVX2 1
#endif

namespace fc {
namespace {

constexpr uint64_t kStep = kSplitMixStep;

// A value in [0, range) from a draw's bits, as Random::PickIn takes it.
inline uint32_t PickOf(uint64_t bits, uint32_t range) {
  return static_cast<uint32_t>(((bits >> 32) * range) >> 32);
}

#ifdef FC_RANDOM_AVX2
bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}
// Read at every block call; false until set, so the plain path serves any
// draw made before the program's statics are set up.
bool useVectors = CpuHasAvx2();

using lanes::Advance;
using lanes::Block;
using lanes::BlockAt;

// Lane k of the result is lane k - 1 of x (0 in lane 0), across the two
// 128-bit halves.
FC_AVX2 inline __m256i LaneUp(__m256i x) {
  const __m256i low = _mm256_permute2x128_si256(x, x, 0x08);  // (0, low half of x)
  return _mm256_alignr_epi8(x, low, 12);
}

FC_AVX2 void QuietAvx2(uint64_t& state, const int* lo, const int* hi, int* out, int n) {
  Block b = BlockAt(state);
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lo + k));
    const __m256i h = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hi + k));
    const __m256i pick = lanes::Quiet8(b, _mm256_sub_epi32(h, l));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_add_epi32(l, pick));
    Advance(b);
  }
  for (; k < n; ++k)
    out[k] = static_cast<int>(static_cast<uint32_t>(lo[k]) +
                              PickOf(SplitMix(state + (k + 1) * kStep), static_cast<uint32_t>(hi[k]) - static_cast<uint32_t>(lo[k])));
  state += static_cast<uint64_t>(n) * kStep;
}

FC_AVX2 void FreshAvx2(uint64_t& counter, int lo, int hi, int* out, int n) {
  Block b = BlockAt(counter);
  const __m256i range = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo)));
  const __m256i l = _mm256_set1_epi32(lo);
  int k = 0;
  for (; k + 8 <= n; k += 8) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_add_epi32(l, lanes::Fresh8(b, range)));
    Advance(b);
  }
  const uint32_t r = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo);
  for (; k < n; ++k)
    out[k] = static_cast<int>(static_cast<uint32_t>(lo) + PickOf(SplitMix(SplitMix(counter + (k + 1) * kStep) + kStep), r));
  counter += static_cast<uint64_t>(n) * kStep;
}

// For each 8-bit mask, the positions of its set bits in rising order.
constexpr std::array<std::array<uint8_t, 8>, 256> kSetLanes = [] {
  std::array<std::array<uint8_t, 8>, 256> table{};
  for (int m = 0; m < 256; ++m) {
    int n = 0;
    for (int lane = 0; lane < 8; ++lane)
      if (m & (1 << lane)) table[m][n++] = static_cast<uint8_t>(lane);
  }
  return table;
}();

// Generators handled together by the block path of FreshDistinctQuiet.
constexpr int kTierGroup = 8;

// What eight draws' values tell before the values taken so far are known.
struct BlockFacts {
  __m256i pick;
  __m256i bits;                  // 1 << value, by lane
  alignas(32) uint32_t upTo[8];  // the bits of the lanes up to each lane
  unsigned first;                // lanes whose value no earlier lane has
};

FC_AVX2 inline void FactsOf(__m256i pick, BlockFacts& f) {
  const __m256i bits = _mm256_sllv_epi32(_mm256_set1_epi32(1), pick);
  // Within each half first, then the low half's last lane into the high half.
  __m256i upTo = _mm256_or_si256(bits, _mm256_slli_si256(bits, 4));
  upTo = _mm256_or_si256(upTo, _mm256_slli_si256(upTo, 8));
  const __m256i lastOfHalves = _mm256_shuffle_epi32(upTo, 0xFF);
  upTo = _mm256_or_si256(upTo, _mm256_permute2x128_si256(lastOfHalves, lastOfHalves, 0x08));
  const __m256i repeated = _mm256_and_si256(bits, LaneUp(upTo));
  f.pick = pick;
  f.bits = bits;
  _mm256_store_si256(reinterpret_cast<__m256i*>(f.upTo), upTo);
  f.first = static_cast<unsigned>(
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(repeated, _mm256_setzero_si256()))));
}

// FreshDistinctQuiet for up to kTierGroup generators with their seeds. Every
// generator's first eight draws are made and compared among themselves
// before any tier is decided: a tier ends on a branch that no predictor
// knows beforehand, and after it only the test against the values taken so
// far stands between the next tier and its end.
FC_AVX2 uint32_t DistinctAvx2(const uint64_t* seeds, const int* counts, int tiers, uint32_t range, uint32_t taken,
                              int* picks) {
  const __m256i r = _mm256_set1_epi32(static_cast<int>(range));
  BlockFacts firstBlocks[kTierGroup];
  for (int t = 0; t < tiers; ++t) {
    const Block b = BlockAt(seeds[t]);
    FactsOf(lanes::Quiet8(b, r), firstBlocks[t]);
  }
  BlockFacts later;
  for (int t = 0; t < tiers; ++t) {
    const int number = counts[t];
    if (number <= 0) continue;
    Block b = BlockAt(seeds[t]);
    const BlockFacts* f = &firstBlocks[t];
    int found = 0;
    for (;;) {
      // New lanes: not taken before the block, nor by an earlier lane.
      const __m256i hit = _mm256_and_si256(f->bits, _mm256_set1_epi32(static_cast<int>(taken)));
      const unsigned clear = static_cast<unsigned>(
          _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(hit, _mm256_setzero_si256()))));
      const unsigned fresh = f->first & clear;
      const int count = __builtin_popcount(fresh);
      // The new values packed to the front, written after those found.
      const __m128i lanes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kSetLanes[fresh].data()));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(picks + found),
                          _mm256_permutevar8x32_epi32(f->pick, _mm256_cvtepu8_epi32(lanes)));
      if (found + count >= number) {
        taken |= f->upTo[kSetLanes[fresh][number - found - 1]];  // up to the tier's last value
        break;
      }
      found += count;
      taken |= f->upTo[7];
      Advance(b);
      FactsOf(lanes::Quiet8(b, r), later);
      f = &later;
    }
    picks += number;
  }
  return taken;
}
#endif

void QuietPlain(uint64_t& state, const int* lo, const int* hi, int* out, int n) {
  for (int k = 0; k < n; ++k)
    out[k] = static_cast<int>(static_cast<uint32_t>(lo[k]) +
                              PickOf(SplitMix(state += kStep), static_cast<uint32_t>(hi[k]) - static_cast<uint32_t>(lo[k])));
}

void FreshPlain(uint64_t& counter, int lo, int hi, int* out, int n) {
  const uint32_t r = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo);
  for (int k = 0; k < n; ++k) out[k] = static_cast<int>(static_cast<uint32_t>(lo) + PickOf(SplitMix(SplitMix(counter += kStep) + kStep), r));
}

// The "draw again while taken" loop without a branch on each draw's outcome:
// a taken value is written over by the next draw.
uint32_t DistinctPlain(uint64_t state, uint32_t range, int number, uint32_t taken, int* picks) {
  int found = 0;
  while (found < number) {
    const uint32_t pick = PickOf(SplitMix(state += kStep), range);
    const uint32_t next = taken | 1u << pick;
    picks[found] = static_cast<int>(pick);
    found += next != taken;
    taken = next;
  }
  return taken;
}

struct SourceState {
  std::deque<double> script;
  bool recording = false;
  std::vector<RandomDraw> asked;
};

SourceState& Source() {
  static SourceState state;
  return state;
}

}  // namespace

bool Random::Vectors() {
#ifdef FC_RANDOM_AVX2
  return useVectors;
#else
  return false;
#endif
}

void Random::SetVectors(bool on) {
#ifdef FC_RANDOM_AVX2
  useVectors = on && CpuHasAvx2();
#else
  (void)on;
#endif
}

void Random::NextQuiet(const int* lo, const int* hi, int* out, int n) {
#ifdef FC_RANDOM_AVX2
  if (useVectors) return QuietAvx2(state_, lo, hi, out, n);
#endif
  QuietPlain(state_, lo, hi, out, n);
}

uint32_t Random::FreshDistinctQuiet(int range, const int* counts, int tiers, uint32_t taken, int* picks) {
  for (int first = 0; first < tiers; first += kTierGroup) {
    const int group = std::min(tiers - first, kTierGroup);
    uint64_t seeds[kTierGroup];
    for (int t = 0; t < group; ++t) seeds[t] = RandomSource::NextSeed();
#ifdef FC_RANDOM_AVX2
    if (useVectors) {
      taken = DistinctAvx2(seeds, counts + first, group, static_cast<uint32_t>(range), taken, picks);
      for (int t = 0; t < group; ++t) picks += std::max(counts[first + t], 0);
      continue;
    }
#endif
    for (int t = 0; t < group; ++t) {
      const int number = counts[first + t];
      if (number <= 0) continue;
      taken = DistinctPlain(seeds[t], static_cast<uint32_t>(range), number, taken, picks);
      picks += number;
    }
  }
  return taken;
}

void FreshGenerators::Next(int lo, int hi, int* out, int n) {
#ifdef FC_RANDOM_AVX2
  if (useVectors) return FreshAvx2(counter_, lo, hi, out, n);
#endif
  FreshPlain(counter_, lo, hi, out, n);
}

int Random::NextWatched(int lo, int hi) {
  RandomDraw draw{false, lo, hi, 0};
  int result;
  if (hi <= lo) {
    if (hi < lo) Log::Write("Random.Next: reversed range " + std::to_string(lo) + ".." + std::to_string(hi));
    result = lo;
  } else if (RandomSource::Scripted(draw)) {
    result = static_cast<int>(draw.value);
  } else {
    result = PickIn(lo, hi);
  }
  draw.value = result;
  RandomSource::Record(draw);
  return result;
}

double Random::NextDoubleWatched() {
  RandomDraw draw{true, 0, 1, 0};
  double result;
  if (RandomSource::Scripted(draw)) {
    result = draw.value;
  } else {
    result = PickReal();
  }
  draw.value = result;
  RandomSource::Record(draw);
  return result;
}

void RandomSource::Seed(uint64_t seed) { counter_ = seed; }

void RandomSource::SeedFromEntropy() {
  std::random_device device;
  counter_ = (static_cast<uint64_t>(device()) << 32) ^ device();
}

void RandomSource::Script(std::vector<double> draws) {
  auto& s = Source();
  s.script.assign(draws.begin(), draws.end());
  s.recording = true;
  s.asked.clear();
  Rewatch();
}

void RandomSource::ClearScript() {
  auto& s = Source();
  s.script.clear();
  s.asked.clear();
  Rewatch();
}

size_t RandomSource::ScriptRemaining() { return Source().script.size(); }

const std::vector<RandomDraw>& RandomSource::Asked() { return Source().asked; }

void RandomSource::Reset() {
  auto& s = Source();
  counter_ = 0x5EED5EED5EEDull;
  Random::SetVectors(true);
  s.script.clear();
  s.recording = true;
  s.asked.clear();
  Rewatch();
}

void RandomSource::StopRecording() {
  auto& s = Source();
  s.recording = false;
  s.asked.clear();
  s.asked.shrink_to_fit();
  Rewatch();
}

void RandomSource::Rewatch() {
  const auto& s = Source();
  watched_ = s.recording || !s.script.empty();
}


bool RandomSource::Scripted(RandomDraw& draw) {
  auto& s = Source();
  if (s.script.empty()) return false;
  draw.value = s.script.front();
  s.script.pop_front();
  if (s.script.empty()) Rewatch();
  return true;
}

void RandomSource::Record(const RandomDraw& draw) {
  auto& s = Source();
  // Only tests read the record; keep it bounded so a long run never grows it.
  if (s.recording && s.asked.size() < 1000000) s.asked.push_back(draw);
}

}  // namespace fc
