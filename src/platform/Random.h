#pragma once
// Pseudo-random numbers: every routine makes its own generator, seeded from one
// process-wide seed source, so generators made in quick succession differ.
#include <cstdint>
#include <string>
#include <vector>

namespace fc {

// One draw that a routine asked for, as tests read it back.
struct RandomDraw {
  bool real = false;  // NextDouble rather than Next(lo, hi)
  int lo = 0;
  int hi = 0;
  double value = 0;   // what was returned
};

// A small, cheap generator (splitmix64 seeding a xorshift-multiply state).
class Random {
 public:
  Random();                       // seeded from the process-wide source
  explicit Random(uint64_t seed); // a fixed seed, independent of the source

  // An integer in [lo, hi); Next(a, a) returns a. A reversed range returns lo.
  int Next(int lo, int hi);
  // An integer in [0, hi).
  int Next(int hi) { return Next(0, hi); }
  // A real in [0, 1).
  double NextDouble();

 private:
  uint64_t NextBits();
  uint64_t state_;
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
  // Program-start state for tests: a fixed seed, no script, no record.
  static void Reset();

  // Used by Random.
  static uint64_t NextSeed();
  static bool Scripted(RandomDraw& draw);
  static void Record(const RandomDraw& draw);
};

}  // namespace fc
