#pragma once
// Pseudo-random numbers: every routine makes its own generator, seeded from one
// process-wide seed source, so generators made in quick succession differ.
#include <cstdint>
#include <string>
#include <vector>

namespace fc {

// The splitmix64 step every generator and the seed source take: the state
// moves on by kSplitMixStep, and SplitMix turns the new state into 64 bits.
inline constexpr uint64_t kSplitMixStep = 0x9E3779B97F4A7C15ull;
inline constexpr uint64_t kSplitMixMul1 = 0xBF58476D1CE4E5B9ull;
inline constexpr uint64_t kSplitMixMul2 = 0x94D049BB133111EBull;
inline uint64_t SplitMix(uint64_t z) {
  z = (z ^ (z >> 30)) * kSplitMixMul1;
  z = (z ^ (z >> 27)) * kSplitMixMul2;
  return z ^ (z >> 31);
}

// One draw that a routine asked for, as tests read it back.
struct RandomDraw {
  bool real = false;  // NextDouble rather than Next(lo, hi)
  int lo = 0;
  int hi = 0;
  double value = 0;   // what was returned
};

// A small, cheap generator (splitmix64 seeding a xorshift-multiply state).
// A draw is inlined; only while a script waits or draws are recorded (tests)
// does it take the longer way through RandomSource.
class Random {
 public:
  Random();                       // seeded from the process-wide source
  explicit Random(uint64_t seed) : state_(seed) {}  // a fixed seed, independent of the source

  // An integer in [lo, hi); Next(a, a) returns a. A reversed range returns lo.
  int Next(int lo, int hi);
  // An integer in [0, hi).
  int Next(int hi) { return Next(0, hi); }
  // A real in [0, 1).
  double NextDouble();
  // Next(lo, hi) for hi > lo while nobody watches the draws: the caller has
  // checked RandomSource::Watched() once for a whole loop of draws.
  int NextQuiet(int lo, int hi) { return PickIn(lo, hi); }
  // `n` quiet draws in a row: out[k] = NextQuiet(lo[k], hi[k]), each hi[k] >
  // lo[k]; the generator ends where the n single draws leave it. Several
  // draws at a time on processors with AVX2.
  void NextQuiet(const int* lo, const int* hi, int* out, int n);
  // For vector code that makes this generator's next quiet draws itself
  // (platform/SplitMixLanes.h): draw k of them (from 0) takes the bits
  // SplitMix(QuietState() + (k + 1) * kSplitMixStep); SkipQuiet(n) then moves
  // the generator past n of them.
  uint64_t QuietState() const { return state_; }
  void SkipQuiet(int n) { state_ += static_cast<uint64_t>(n) * kSplitMixStep; }

  // Quiet draws of `tiers` new generators made one after another (each as
  // `Random r;`: one seed from the source). Generator t is asked for values
  // in [0, range), 1 <= range <= 32, time after time until counts[t] values
  // whose bit (bit v for value v) is clear in `taken` came up, each value
  // setting its bit. Writes the values to `picks` in draw order, tier after
  // tier (room for their sum + 7), and returns `taken` with their bits set.
  // There must be that many clear bits below `range`. A generator may draw
  // ahead of its last value, which changes nothing as nobody draws from it
  // afterwards.
  static uint32_t FreshDistinctQuiet(int range, const int* counts, int tiers, uint32_t taken, int* picks);

  // Whether the block draws above use the processor's vector unit (on where
  // it has AVX2). Tests turn it off to check the plain path.
  static bool Vectors();
  static void SetVectors(bool on);

 private:
  uint64_t NextBits() { return SplitMix(state_ += kSplitMixStep); }
  int PickIn(int lo, int hi) {
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    const uint64_t pick = ((NextBits() >> 32) * range) >> 32;
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(pick));
  }
  double PickReal() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  int NextWatched(int lo, int hi);
  double NextDoubleWatched();
  friend class FreshGenerators;
  uint64_t state_;
};

// Generators made one after another, each asked for at most one draw: the
// values and seeds of `Random r; r.Next(lo, hi)` time after time, with the
// seed source kept in a register meanwhile. Only for unwatched draws (the
// caller checks RandomSource::Watched() first); the source takes the last
// seed back when this ends.
class FreshGenerators {
 public:
  FreshGenerators();
  ~FreshGenerators();
  FreshGenerators(const FreshGenerators&) = delete;
  FreshGenerators& operator=(const FreshGenerators&) = delete;
  // A generator made and left without a draw.
  void Skip() { counter_ += kStep; }
  // `n` generators made and left without a draw.
  void Skip(int n) { counter_ += static_cast<uint64_t>(n) * kStep; }
  // A generator made and asked once for a value in [lo, hi), hi > lo.
  int Next(int lo, int hi) {
    Random r(SplitMix(counter_ += kStep));
    return r.PickIn(lo, hi);
  }
  // `n` generators made one after another and each asked once for a value in
  // [lo, hi), hi > lo: out[k] the k-th one's. Several at a time on processors
  // with AVX2.
  void Next(int lo, int hi, int* out, int n);
  // For vector code that makes the generators itself: generator k (from 0)
  // from here takes the seed SplitMix(Counter() + (k + 1) * kSplitMixStep);
  // Skip(n) then moves past n of them.
  uint64_t Counter() const { return counter_; }

 private:
  static constexpr uint64_t kStep = kSplitMixStep;
  uint64_t counter_;
};

// The process-wide seed source, and the script that tests put in its place.
class RandomSource {
 public:
  // Fixes the seed source (the program's --seed N).
  static void Seed(uint64_t seed);
  // Seeds the source from the system's entropy (the program-start default).
  static void SeedFromEntropy();
  // Replaces every draw of every generator by these values, in order; Next
  // returns a value as an integer. When the script runs out, draws come from
  // the seeded generators again.
  static void Script(std::vector<double> draws);
  static void ClearScript();
  static size_t ScriptRemaining();
  // Every draw made since the last Script/ClearScript/Reset.
  static const std::vector<RandomDraw>& Asked();
  // Program-start state for tests: a fixed seed, no script, no record, the
  // block draws on the vector unit where there is one.
  static void Reset();
  // Stops recording the draws (a long run that nobody reads them from).
  static void StopRecording();

  // Used by Random.
  static bool Watched() { return watched_; }
  static uint64_t NextSeed() { return SplitMix(counter_ += kSplitMixStep); }
  static bool Scripted(RandomDraw& draw);
  static void Record(const RandomDraw& draw);

 private:
  friend class FreshGenerators;
  static void Rewatch();
  // A script waits or draws are recorded.
  static inline bool watched_ = false;
  // The seed source: each generator takes the next splitmix step of it.
  static inline uint64_t counter_ = 0x5EED5EED5EEDull;
};

inline Random::Random() : state_(RandomSource::NextSeed()) {}

inline FreshGenerators::FreshGenerators() : counter_(RandomSource::counter_) {}
inline FreshGenerators::~FreshGenerators() { RandomSource::counter_ = counter_; }

inline int Random::Next(int lo, int hi) {
  if (hi > lo && !RandomSource::Watched()) return PickIn(lo, hi);
  return NextWatched(lo, hi);
}

inline double Random::NextDouble() {
  if (!RandomSource::Watched()) return PickReal();
  return NextDoubleWatched();
}

}  // namespace fc
