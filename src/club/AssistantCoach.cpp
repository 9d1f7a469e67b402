#include "club/AssistantCoach.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

#include "club/StaffTraining.h"
#include "footballer/Character.h"
#include "platform/Random.h"

namespace {

struct Tier {
  int count;
  int base;
};
struct AssistantGrade {
  const char* rank;
  std::vector<Tier> tiers;
  int brawn;
};
constexpr int kMaxTiers = 6;
// Every row serves all 29 skills once, in at most kMaxTiers tiers.
const AssistantGrade kAssistantGrades[] = {
    {"S", {{12, 250}, {7, 225}, {5, 200}, {3, 175}, {2, 150}}, 3},
    {"A", {{10, 250}, {6, 225}, {4, 200}, {4, 175}, {3, 150}, {2, 125}}, 2},
    {"B", {{8, 250}, {5, 225}, {3, 200}, {5, 175}, {4, 150}, {4, 125}}, 1},
    {"C", {{6, 250}, {4, 225}, {2, 200}, {6, 175}, {5, 150}, {6, 125}}, 0},
    {"D", {{4, 250}, {3, 225}, {1, 200}, {7, 175}, {6, 150}, {8, 125}}, -1},
    {"E", {{2, 250}, {2, 225}, {8, 175}, {7, 150}, {10, 125}}, -2},
};

// Every skill's potential is one a gain is judged by (1..15), so that no
// gain logs a refusal.
bool AllPotentialsValid(const Skill& skill) {
  bool valid = true;
  for (int potential : skill.maxSkillProp) valid &= static_cast<unsigned>(potential) - 1u < 15u;
  return valid;
}

}  // namespace

void AssistantCoach::ADDSkill(Character& ch, double facilityLevelAddition) {
  ADDSkillWithFactor(ch, StaffTraining::Factor(ch, StaffTraining::kSkillTalentTrait, facilityLevelAddition));
}

void AssistantCoach::ADDSkillWithFactor(Character& ch, double x) {
  const AssistantGrade* grade = nullptr;
  if (rank.size() == 1)
    for (const auto& row : kAssistantGrades)
      if (rank[0] == row.rank[0]) grade = &row;
  if (!grade) return;

  if (fc::RandomSource::Watched()) {
    uint32_t served = 0;
    for (const Tier& tier : grade->tiers)
      ADDPropEXP(ch, tier.count, served, StaffTraining::Amount(ch.skillAddition, x, tier.base));
  } else {
    // The same draws, all tiers' at once, several at a time: each tier's
    // generator is left afterwards, so its draws past the tier's last skill
    // change nothing, and the skills are served in the same order.
    //
    // The last tier serves every skill still free whatever its draws, which
    // only order those skills. Distinct skills grow apart from one another, so
    // the order matters only to the log lines of potentials outside 1..15:
    // with every potential valid, the last tier's generator takes its seed and
    // makes no draw.
    std::array<int, kMaxTiers> counts;
    int tiers = 0;
    for (const Tier& tier : grade->tiers) counts[tiers++] = tier.count;
    const bool lastDrawn = !AllPotentialsValid(ch.characterSkill);
    const int drawn = lastDrawn ? tiers : tiers - 1;
    std::array<int, Skill::kCount + 8> picked;
    const uint32_t taken = fc::Random::FreshDistinctQuiet(Skill::kCount, counts.data(), drawn, 0, picked.data());
    if (!lastDrawn) static_cast<void>(fc::RandomSource::NextSeed());
    const int* skill = picked.data();
    if (lastDrawn) {
      for (int t = 0; t < drawn; ++t) {
        const int EXP = StaffTraining::Amount(ch.skillAddition, x, grade->tiers[t].base);
        for (int k = 0; k < counts[t]; ++k) ch.characterSkill.AddSkillPropEXP(EXP, *skill++);
      }
    } else {
      // Each skill gains its tier's amount, the last tier's being every skill
      // not drawn; all 29 gains at once where the values allow it.
      std::array<int, Skill::kCount> amount;
      amount.fill(StaffTraining::Amount(ch.skillAddition, x, grade->tiers.back().base));
      for (int t = 0; t < drawn; ++t) {
        const int EXP = StaffTraining::Amount(ch.skillAddition, x, grade->tiers[t].base);
        for (int k = 0; k < counts[t]; ++k) amount[*skill++] = EXP;
      }
      assert(__builtin_popcount(~taken & ((1u << Skill::kCount) - 1)) == grade->tiers.back().count);
      static_cast<void>(taken);
      Skill& s = ch.characterSkill;
      if (!AttributeGrowth::GrowEach(s.skillPropEXP, s.skillProp, s.maxSkillProp, amount, (1u << Skill::kCount) - 1))
        for (int i = 0; i < Skill::kCount; ++i) s.AddSkillPropEXP(amount[i], i);
    }
  }
  if (grade->brawn != 0) StaffTraining::ChangeBrawn(ch, grade->brawn);
}

void AssistantCoach::ADDPropEXP(Character& ch, int number, uint32_t& served, int EXP) {
  // Draws until `number` skills not yet served came up, the same draws as
  // "draw again while served", without a branch on each draw's outcome: a
  // served skill is written over by the next draw. A draw outside 0..28 (only
  // a test's script can give one) counts as served.
  std::array<int, 30> picked;
  fc::Random rng;
  uint32_t mask = served;
  int found = 0;
  while (found < number) {
    const int skill = rng.Next(0, 29);
    const uint32_t bit = static_cast<unsigned>(skill) < 29u ? 1u << skill : 0u;
    const uint32_t next = mask | bit;
    picked[found] = skill;
    found += next != mask;
    mask = next;
  }
  served = mask;
  for (int i = 0; i < found; ++i) ch.characterSkill.AddSkillPropEXP(EXP, picked[i]);
}
