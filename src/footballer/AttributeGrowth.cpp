#include "footballer/AttributeGrowth.h"

#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "platform/Log.h"

void AttributeGrowth::Refuse(int potential) {
  fc::Log::Write("AttributeGrowth: gain refused for potential " + std::to_string(potential));
}

// The vector helpers below are always inlined into the two routines (every
// build, Debug too), each built for AVX2 and for plain processors: no call
// with vector arguments is ever made. (The fuzzing build's compiler builds
// the routines once, for plain processors.)
#pragma GCC diagnostic ignored "-Wpsabi"
#define FC_LANES inline __attribute__((always_inline))

namespace {

// Eight ints side by side (the compiler's vector type: one AVX2 register, or
// two SSE2 registers where the processor has no AVX2).
typedef int Int8 __attribute__((vector_size(32)));

// The same, read from or written to ints at any alignment.
typedef int Int8Unaligned __attribute__((vector_size(32), aligned(4), may_alias));

// Any lane set.
FC_LANES bool AnyLane(Int8 lanes) {
  int any = 0;
  for (int i = 0; i < 8; ++i) any |= lanes[i];
  return any != 0;
}

// Values within this bound, decays and gains within it give sums that stay
// far inside the int range, so no sum needs holding in it.
constexpr int kSafeBound = 1 << 28;

// The last EXP below each of the first 15 phases, in every lane.
const std::array<Int8, 15> kBelowPhase = [] {
  std::array<Int8, 15> below{};
  for (int phase = 0; phase < 15; ++phase) below[phase] = Int8{} + (EXPSystem::EXPPhase[phase] - 1);
  return below;
}();

// GetLevel of each lane: how many of the first 15 phases its EXP has reached
// (each comparison that holds is -1).
FC_LANES Int8 LevelOf(Int8 exp) {
  Int8 reached = {};
  for (const Int8& below : kBelowPhase) reached -= exp > below;
  return reached;
}

// A table of 16 ints read lane by lane at indexes 0..15 (a permutation of
// two registers where the processor has AVX2).
struct Table16 {
  Int8 low, high;
};
Table16 MakeTable(const std::array<int, 16>& values) {
  Table16 t{};
  for (int i = 0; i < 8; ++i) {
    t.low[i] = values[i];
    t.high[i] = values[8 + i];
  }
  return t;
}
FC_LANES Int8 Lookup(const Table16& table, Int8 index) {
#if defined(__clang__)
  // Lane by lane (the fuzzing build's compiler has no variable permutation).
  Int8 read;
  for (int i = 0; i < 8; ++i) read[i] = (index[i] & 8) ? table.high[index[i] & 7] : table.low[index[i] & 7];
  return read;
#else
  return __builtin_shuffle(table.low, table.high, index);
#endif
}

// The first EXP a gain is refused at by potential 1..15 (none at 15).
const Table16 kCaps = MakeTable([] {
  std::array<int, 16> cap{};
  cap[0] = INT_MIN;
  for (int potential = 1; potential <= 14; ++potential) cap[potential] = EXPSystem::EXPPhase[potential - 1] + 1000;
  cap[15] = INT_MAX;
  return cap;
}());
const Table16 kFloors = MakeTable(EXPSystem::kLevelFloor);
const Table16 kTops = MakeTable(EXPSystem::kLevelTop);

// The levels after a change of some lanes' EXP (`changed`), as LevelFrom gives
// them: most stay inside their level's range; the others are counted again.
FC_LANES Int8 FollowLevels(Int8 exp, Int8 level, Int8 changed) {
  const Int8 index = level & 15;
  const Int8 stays = (level >= 0) & (level <= 15) & (exp >= Lookup(kFloors, index)) & (exp <= Lookup(kTops, index));
  const Int8 moves = changed & ~stays;
  return AnyLane(moves) ? (moves ? LevelOf(exp) : level) : level;
}

// The sums at potential 15 held at 999999.
FC_LANES Int8 HeldSum(Int8 sum, Int8 potential) {
  const Int8 ceiling = Int8{} + EXPSystem::kMaxEXP;
  return ((potential == 15) & (sum > ceiling)) ? ceiling : sum;
}

// The lanes whose bit is set in `bits` (lane i, bit i).
FC_LANES Int8 ChosenLanes(unsigned bits) {
  const Int8 laneBit = {1, 2, 4, 8, 16, 32, 64, 128};
  return (laneBit & static_cast<int>(bits)) != 0;
}

FC_LANES Int8 Load(const int* at) { return *reinterpret_cast<const Int8Unaligned*>(at); }

FC_LANES void Store(int* at, Int8 v) { *reinterpret_cast<Int8Unaligned*>(at) = v; }

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
bool AttributeGrowth::DecayThenGrow8(int* exp, int* level, const int* potential, int threshold, int decay,
                                     int gain) {
  if (decay > kSafeBound || decay < -kSafeBound || gain > kSafeBound || gain < -kSafeBound) return false;
  Int8 e = Load(exp);
  const Int8 p = Load(potential);
  if (AnyLane((p < 1) | (p > 15) | (e > kSafeBound) | (e < -kSafeBound))) return false;
  const Int8 decays = e > threshold;
  e = decays ? e - decay : e;
  const Int8 grows = e < Lookup(kCaps, p);
  e = grows ? HeldSum(e + gain, p) : e;
  Store(exp, e);
  Store(level, FollowLevels(e, Load(level), decays | grows));
  return true;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
bool AttributeGrowth::GrowEach(std::array<int, kEachCount>& exp, std::array<int, kEachCount>& level,
                               const std::array<int, kEachCount>& potential,
                               const std::array<int, kEachCount>& amount, uint32_t which) {
  // Four groups of eight lanes; the last one ends at the last attribute and
  // leaves the lanes it shares with the third to it.
  constexpr int kGroups = (kEachCount + 7) / 8;
  constexpr int kLast = kEachCount - 8;
  static_assert(kEachCount > 8 * (kGroups - 1) && kEachCount <= 8 * kGroups);
  constexpr int kStart[kGroups] = {0, 8, 16, kLast};
  static_assert(kGroups == 4);
  constexpr int kShared = 8 * (kGroups - 1) - kLast;  // lanes of the last group done by the third
  which &= (1u << kEachCount) - 1;
  constexpr unsigned kKeep[kGroups] = {0xFFu, 0xFFu, 0xFFu, 0xFFu & ~((1u << kShared) - 1)};
  // First every chosen value is checked, so that nothing changes where one
  // cannot be taken; then each group is changed and written back in turn (the
  // last group reads the shared lanes after the third wrote them).
  Int8 bad = {};
  for (int g = 0; g < kGroups; ++g) {
    const Int8 e = Load(exp.data() + kStart[g]), p = Load(potential.data() + kStart[g]);
    const Int8 a = Load(amount.data() + kStart[g]);
    bad |= ChosenLanes((which >> kStart[g]) & kKeep[g]) &
           ((p < 1) | (p > 15) | (e > kSafeBound) | (e < -kSafeBound) | (a > kSafeBound) | (a < -kSafeBound));
  }
  if (AnyLane(bad)) return false;
  for (int g = 0; g < kGroups; ++g) {
    const Int8 chosen = ChosenLanes((which >> kStart[g]) & kKeep[g]);
    Int8 e = Load(exp.data() + kStart[g]);
    const Int8 p = Load(potential.data() + kStart[g]);
    const Int8 grows = chosen & (e < Lookup(kCaps, p));
    // The lanes not chosen add nothing (their values were not checked).
    e = grows ? HeldSum(e + (chosen & Load(amount.data() + kStart[g])), p) : e;
    Store(level.data() + kStart[g], FollowLevels(e, Load(level.data() + kStart[g]), grows));
    Store(exp.data() + kStart[g], e);
  }
  return true;
}
