// The daily EXP changes of every footballer: decay of the higher attributes,
// physical growth by age, and the daily and monthly effects of traits.
#include <cstddef>
#include <cstdint>
#if defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/EXPSystem.h"
#include "loop/ContinueBtn.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "game/CreateTeams.h"

namespace {

constexpr int kDecayThreshold = EXPSystem::EXPPhase[4] + 2000;
constexpr int kGiftedTrait = 23;  // "天赋异禀"

int DecayAmount(double attenuation, double ageAttenuation) {
  return fc::RoundEvenToInt((attenuation + attenuation * ageAttenuation) * 100);
}

// Bit i set: skill i's EXP is above the decay threshold. Four skills are
// compared at once where the processor can.
inline uint32_t SkillsAboveThreshold(const std::array<int, Skill::kCount>& exp) {
  uint32_t above = 0;
  int i = 0;
#if defined(__x86_64__)
  const __m128i threshold = _mm_set1_epi32(kDecayThreshold);
  for (; i + 4 <= Skill::kCount; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(exp.data() + i));
    above |= static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(four, threshold)))) << i;
  }
#endif
  for (; i < Skill::kCount; ++i) above |= static_cast<uint32_t>(exp[i] > kDecayThreshold) << i;
  return above;
}

// The eight limbs' attributes, explosiveness to leg strength, side by side
// in the record, with the potential each grows under.
constexpr size_t kLimbsEXP = offsetof(Skeleton, explosivenessEXP);
constexpr size_t kLimbsLevel = offsetof(Skeleton, explosiveness);
static_assert(offsetof(Skeleton, limitingVelocityEXP) == kLimbsEXP + 1 * sizeof(int) &&
              offsetof(Skeleton, reactionEXP) == kLimbsEXP + 2 * sizeof(int) &&
              offsetof(Skeleton, bounceEXP) == kLimbsEXP + 3 * sizeof(int) &&
              offsetof(Skeleton, flexibleEXP) == kLimbsEXP + 4 * sizeof(int) &&
              offsetof(Skeleton, strongEXP) == kLimbsEXP + 5 * sizeof(int) &&
              offsetof(Skeleton, balenceEXP) == kLimbsEXP + 6 * sizeof(int) &&
              offsetof(Skeleton, legStrengthEXP) == kLimbsEXP + 7 * sizeof(int));
static_assert(offsetof(Skeleton, limitingVelocity) == kLimbsLevel + 1 * sizeof(int) &&
              offsetof(Skeleton, reaction) == kLimbsLevel + 2 * sizeof(int) &&
              offsetof(Skeleton, bounce) == kLimbsLevel + 3 * sizeof(int) &&
              offsetof(Skeleton, flexible) == kLimbsLevel + 4 * sizeof(int) &&
              offsetof(Skeleton, strong) == kLimbsLevel + 5 * sizeof(int) &&
              offsetof(Skeleton, balence) == kLimbsLevel + 6 * sizeof(int) &&
              offsetof(Skeleton, legStrength) == kLimbsLevel + 7 * sizeof(int));

// The daily decay and physical growth of the eight limbs' attributes at once;
// false, with nothing changed, where it must be made one by one.
bool DecayAndGrowLimbs(Skeleton& k, int decay, int gain) {
  const int potential[8] = {k.max_Thign, k.max_Cnemis, k.max_Head, k.max_Cnemis,
                            k.max_Head,  k.max_Body,   k.max_Body, k.max_Thign};
  char* record = reinterpret_cast<char*>(&k);
  return AttributeGrowth::DecayThenGrow8(reinterpret_cast<int*>(record + kLimbsEXP),
                                         reinterpret_cast<int*>(record + kLimbsLevel), potential, kDecayThreshold,
                                         decay, gain);
}

void DecayAndGrow(Character& ch) {
  EXPSystem::GetGrowthGrade(ch);
  double u = ch.ageAddition;
  if (ch.trait.traitIsTrue[kGiftedTrait] == 1) u += 0.15;
  // Whole amounts: each decrease and gain below takes them as they are.
  const int ds = DecayAmount(ch.skillAttenuation, ch.ageAttenuation);
  const int dk = DecayAmount(ch.skeletonAttenuation, ch.ageAttenuation);
  const int dm = DecayAmount(ch.mentalityAttenuation, ch.ageAttenuation);
  auto decay = [](int& exp, int& level, int amount) {
    if (exp > kDecayThreshold) AttributeGrowth::Shrink(exp, level, amount);
  };

  Skill& skill = ch.characterSkill;
  // Only the skills above the threshold decay; each on its own, so their
  // order does not matter.
  for (uint32_t above = SkillsAboveThreshold(skill.skillPropEXP); above != 0; above &= above - 1) {
    const int i = __builtin_ctz(above);
    AttributeGrowth::Shrink(skill.skillPropEXP[i], skill.skillProp[i], ds);
  }

  // Each attribute's decay and gain touch that attribute alone, so they are
  // made attribute by attribute: the eight limbs' side by side where they
  // can be, then the weaker foot and stamina.
  Skeleton& k = ch.characterSkeleton;
  const int g = fc::RoundEvenToInt((ch.skeletonAddition + u * ch.skeletonAddition) * 50);
  if (!DecayAndGrowLimbs(k, dk, g)) {
    decay(k.reactionEXP, k.reaction, dk);
    decay(k.flexibleEXP, k.flexible, dk);
    decay(k.strongEXP, k.strong, dk);
    decay(k.balenceEXP, k.balence, dk);
    decay(k.legStrengthEXP, k.legStrength, dk);
    decay(k.explosivenessEXP, k.explosiveness, dk);
    decay(k.bounceEXP, k.bounce, dk);
    decay(k.limitingVelocityEXP, k.limitingVelocity, dk);
    k.AddReactionEXP(g);
    k.AddFlexibleEXP(g);
    k.AddStrongEXP(g);
    k.AddBalenceEXP(g);
    k.AddLegStrengthEXP(g);
    k.AddLimitingVelocityEXP(g);
    k.AddExplosivenessEXP(g);
    k.AddBounceEXP(g);
  }
  decay(k.antipodalEXP, k.antipodal, dk);
  k.AddAntipodalEXP(g);

  Mentality& m = ch.mentality;
  decay(m.determinacyEXP, m.determinacy, dm);
  decay(m.attitudeEXP, m.attitude, dm);
  decay(m.offendEXP, m.offend, dm);
  decay(m.passEXP, m.pass, dm);
  decay(m.defendEXP, m.defend, dm);

  if (k.staminaEXP > kDecayThreshold) ch.SubStaminaEXP(dk);
  ch.AddStaminaEXP(g);
}

// Every physical EXP and stamina by `amount` (a loss when negative).
void ChangeBody(Character& ch, double amount) {
  Skeleton& k = ch.characterSkeleton;
  if (amount >= 0) {
    ch.AddStaminaEXP(amount);
    k.AddAntipodalEXP(amount);
    k.AddBalenceEXP(amount);
    k.AddBounceEXP(amount);
    k.AddExplosivenessEXP(amount);
    k.AddFlexibleEXP(amount);
    k.AddLegStrengthEXP(amount);
    k.AddLimitingVelocityEXP(amount);
    k.AddReactionEXP(amount);
    k.AddStrongEXP(amount);
  } else {
    const double loss = -amount;
    ch.SubStaminaEXP(loss);
    k.SubAntipodalEXP(loss);
    k.SubBalenceEXP(loss);
    k.SubBounceEXP(loss);
    k.SubExplosivenessEXP(loss);
    k.SubFlexibleEXP(loss);
    k.SubLegStrengthEXP(loss);
    k.SubLimitingVelocityEXP(loss);
    k.SubReactionEXP(loss);
    k.SubStrongEXP(loss);
  }
}

// A draw from lo to hi, both included.
int Draw(fc::Random& rng, int lo, int hi) { return rng.Next(lo, hi + 1); }

void DailyTraits(Character& ch, fc::Random& rng) {
  const auto& v = ch.trait.traitIsTrue;
  Mentality& m = ch.mentality;
  if (v[1] > 0) m.AddAttitudeEXP(Draw(rng, 30, 70) * v[1]);
  if (v[2] > 0) ch.SubStaminaEXP(Draw(rng, 30, 70) * v[2]);
  if (v[8] > 0) {
    m.SubDeterminacyEXP(Draw(rng, 10, 40) * v[8]);
    m.SubAttitudeEXP(Draw(rng, 10, 40) * v[8]);
  }
  if (v[14] > 0) ch.AddStaminaEXP(Draw(rng, 30, 70) * v[14]);
  if (v[16] > 0) m.SubDeterminacyEXP(50 * v[16]);
  if (v[17] > 0) ch.fansNumber += Draw(rng, 100, 1000) * v[17];
  if (v[18] > 0) ch.SubStaminaEXP(Draw(rng, 30, 70) * v[18]);
}

void MonthlyTraits(Character& ch) {
  const auto& v = ch.trait.traitIsTrue;
  Mentality& m = ch.mentality;
  if (v[26] > 0) ChangeBody(ch, 500);
  if (v[46] > 0) m.AddDeterminacyEXP(1000);
  if (v[48] > 0) m.SubDeterminacyEXP(3000);
  if (v[49] > 0) m.AddDeterminacyEXP(3000);
  if (v[50] > 0) ChangeBody(ch, -1000);
  if (v[51] > 0) {
    ChangeBody(ch, -1000);
    for (int i = 0; i < static_cast<int>(ch.characterSkill.skillPropEXP.size()); ++i)
      ch.characterSkill.SubSkillPropEXP(1000, i);
    m.SubAttitudeEXP(1000);
    m.SubDefendEXP(1000);
    m.SubDeterminacyEXP(1000);
    m.SubOffendEXP(1000);
    m.SubPassEXP(1000);
  }
  if (v[56] > 0) m.AddDeterminacyEXP(1000);
  if (v[57] > 0) m.AddDeterminacyEXP(1000);
  if (v[58] > 0) m.AddDeterminacyEXP(1000);
}

// Asks the processor for what DecayAndGrow reads of a footballer: each is a
// record of several kilobytes of its own, and the pass over all of them would
// otherwise wait on memory for each in turn.
void FetchAhead(const Character& ch) {
  const char* skill = reinterpret_cast<const char*>(&ch.characterSkill.skillPropEXP);
  __builtin_prefetch(skill);
  __builtin_prefetch(skill + 64);
  __builtin_prefetch(skill + sizeof ch.characterSkill.skillPropEXP - 1);
  __builtin_prefetch(&ch.characterSkeleton.reactionEXP);
  __builtin_prefetch(&ch.characterSkeleton.explosiveness);
  __builtin_prefetch(&ch.mentality);
  __builtin_prefetch(&ch.skillGrade);
  __builtin_prefetch(&ch.mentalityGrade);
  __builtin_prefetch(&ch.year);
  __builtin_prefetch(&ch.day);
  __builtin_prefetch(&ch.injury.injuryGrade);
  __builtin_prefetch(&ch.temporaryGrowthGrade);
  __builtin_prefetch(&ch.trait.traitIsTrue[20]);
}

}  // namespace

void ContinueBtn::GetExperienceDecay() {
  constexpr size_t kAhead = 2;
  for (Team* club : CreateTeams::playerteams) {
    const auto& members = club->characters;
    for (size_t i = 0; i < members.size(); ++i) {
      if (i + kAhead < members.size()) FetchAhead(*members[i + kAhead]);
      DecayAndGrow(*members[i]);
    }
  }
}

void ContinueBtn::EXPOfTrait() {
  fc::Random rng;
  for (Team* club : CreateTeams::playerteams) {
    const auto& members = club->characters;
    for (size_t i = 0; i < members.size(); ++i) {
      if (i + 1 < members.size()) {
        // The next footballer's trait levels and days, fetched ahead.
        const Trait& next = members[i + 1]->trait;
        for (size_t at = 0; at < sizeof next.traitIsTrue + sizeof next.traitTime; at += 64)
          __builtin_prefetch(reinterpret_cast<const char*>(&next.traitIsTrue) + at);
      }
      Character* ch = members[i];
      DailyTraits(*ch, rng);
      if (GameDate::day == 1) MonthlyTraits(*ch);
      ch->trait.SubTraitTime();
    }
  }
}
