#include "footballer/EXPSystem.h"

#include <string_view>

#include "footballer/Character.h"

namespace {

// Growth letters from worst to best.
constexpr std::array<std::string_view, 10> kLettersWorstFirst{"I", "H", "G", "F", "E", "D", "C", "B", "A", "S"};

// What a letter is worth: addition is the gain, attenuation the decay.
struct LetterFactors {
  std::string_view letter;
  double addition;
  double attenuation;
};
// Best letter first, the reverse of kLettersWorstFirst. FactorsByRank depends on this order when
// it turns a rank into an index.
constexpr std::array<LetterFactors, 10> kLetterFactors{{{"S", 1, 0},
                                                        {"A", 0.8, 0},
                                                        {"B", 0.65, 0},
                                                        {"C", 0.45, 0.3},
                                                        {"D", 0.2, 0.6},
                                                        {"E", 0.05, 1},
                                                        {"F", 0, 1.2},
                                                        {"G", 0, 1.5},
                                                        {"H", 0, 2},
                                                        {"I", 0, 3}}};

// Letters by age: skills, physical, mental; one row per age from 16 on.
struct AgeLetters {
  // Both ends of the range are included.
  int fromAge;
  int toAge;
  const char* skill;
  const char* skeleton;
  const char* mentality;
};
// The rows follow each other without a gap, and the last one is open-ended, so any age from 16 on
// finds exactly one row.
constexpr std::array<AgeLetters, 14> kAgeLetters{{{16, 16, "C", "A", "C"},
                                                  {17, 18, "B", "A", "C"},
                                                  {19, 19, "A", "A", "C"},
                                                  {20, 20, "A", "B", "C"},
                                                  {21, 22, "A", "B", "B"},
                                                  {23, 23, "B", "B", "B"},
                                                  {24, 24, "B", "C", "B"},
                                                  {25, 26, "B", "C", "A"},
                                                  {27, 28, "C", "C", "A"},
                                                  {29, 30, "C", "D", "B"},
                                                  {31, 32, "D", "E", "C"},
                                                  {33, 33, "D", "E", "D"},
                                                  {34, 35, "E", "E", "D"},
                                                  {36, 1 << 30, "E", "E", "E"}}};

// Extra gain and decay by age 16..40 (age 29 decays by 0.5).
struct AgeFactors {
  double addition;
  double attenuation;
};
// Indexed by age - 16. The gain shrinks by 0.05 a year and reaches 0 at 24; from 24 to 28 both
// factors are 0.
constexpr std::array<AgeFactors, 25> kAgeFactors{{{0.40, 0},  {0.35, 0},  {0.30, 0},  {0.25, 0}, {0.20, 0},
                                                  {0.15, 0},  {0.10, 0},  {0.05, 0},  {0, 0},    {0, 0},
                                                  {0, 0},     {0, 0},     {0, 0},     {0, 0.5},  {0, 0.10},
                                                  {0, 0.15},  {0, 0.20},  {0, 0.25},  {0, 0.30}, {0, 0.35},
                                                  {0, 0.40},  {0, 0.45},  {0, 0.50},  {0, 0.55}, {0, 0.60}}};

// The rank of a letter, worst ("I") 0 to best ("S") 9; -1 for any other.
constexpr int CharRank(char letter) {
  // These ranks must agree with the positions in kLettersWorstFirst and kLetterOfRank, which turn
  // a rank back into its letter.
  switch (letter) {
    case 'I': return 0;
    case 'H': return 1;
    case 'G': return 2;
    case 'F': return 3;
    case 'E': return 4;
    case 'D': return 5;
    case 'C': return 6;
    case 'B': return 7;
    case 'A': return 8;
    case 'S': return 9;
    default: return -1;
  }
}

// An empty string or one longer than a single character counts as unknown.
int LetterRank(const std::string& grade) { return grade.size() == 1 ? CharRank(grade[0]) : -1; }

// The letters by age as ranks, one entry per age from 16 (the last entry for
// every later age).
struct AgeRanks {
  int skill, skeleton, mentality;
};
// Ages 16 to 36. At 36 the open-ended row of kAgeLetters begins, so the last entry also serves
// later ages. A new row starting after 36 would need a larger table.
constexpr int kRankedAges = 21;
// Unfolds the age ranges into one entry per age at compile time, so the lookup is a plain index.
// Age 20, for example, is entry 4 and its letters A, B, C become 8, 7, 6.
constexpr std::array<AgeRanks, kRankedAges> RankAges() {
  std::array<AgeRanks, kRankedAges> ranks{};
  for (int i = 0; i < kRankedAges; ++i) {
    const int age = 16 + i;
    for (const auto& row : kAgeLetters)
      if (age >= row.fromAge && age <= row.toAge) {
        ranks[i] = {CharRank(row.skill[0]), CharRank(row.skeleton[0]), CharRank(row.mentality[0])};
        break;
      }
  }
  return ranks;
}
constexpr std::array<AgeRanks, kRankedAges> kAgeRanks = RankAges();

// A rank `steps` places on (positive better), clamped at "I" and "S"; an
// unknown letter (rank -1) stays unknown.
int StepRank(int rank, int steps) {
  // Passing an unknown rank through keeps it from being clamped to 0, which would turn it into an
  // "I".
  if (rank < 0 || steps == 0) return rank;
  rank += steps;
  // Rank 8 moved by 3 gives 11 and stops at 9; rank 1 moved by -4 stops at 0.
  return rank < 0 ? 0 : rank > 9 ? 9 : rank;
}

[[gnu::noinline]] void WriteLetter(std::string& grade, char letter) { grade.assign(1, letter); }

// The letters by rank, worst first.
constexpr char kLetterOfRank[] = "IHGFEDCBAS";

// The letter of a known rank, written only when it differs.
inline void PutRank(std::string& grade, int rank) {
  // An unknown letter stays in the string as it was.
  if (rank < 0) return;
  const char letter = kLetterOfRank[rank];
  if (grade.size() != 1 || grade[0] != letter) WriteLetter(grade, letter);
}

// The factors by rank + 1: -1 each for an unknown letter (rank -1), then "I"
// to "S".
struct RankFactors {
  double addition, attenuation;
};
// Shifted by one so that rank -1 has an entry of its own and PutFactors needs no branch.
constexpr std::array<RankFactors, 11> FactorsByRank() {
  std::array<RankFactors, 11> byRank{};
  byRank[0] = {-1, -1};
  // The ranks run worst first and kLetterFactors best first, hence 9 - rank: rank 9 (S) reads row
  // 0 and rank 0 (I) reads row 9.
  for (int rank = 0; rank < 10; ++rank)
    byRank[rank + 1] = {kLetterFactors[9 - rank].addition, kLetterFactors[9 - rank].attenuation};
  return byRank;
}
constexpr std::array<RankFactors, 11> kFactorsByRank = FactorsByRank();

// The factors of a rank (-1 each for an unknown letter).
inline void PutFactors(int rank, double& addition, double& attenuation) {
  // The rank must lie between -1 and 9, which CharRank and StepRank keep to.
  const RankFactors& f = kFactorsByRank[rank + 1];
  addition = f.addition;
  attenuation = f.attenuation;
}

// Returns a pointer into the constant table, or null when no letter matches; the two getters at
// the end turn null into -1.
const LetterFactors* FactorsOf(const std::string& grade) {
  for (const auto& f : kLetterFactors)
    if (f.letter == grade) return &f;
  return nullptr;
}

}  // namespace

namespace {
// The level ranges are the phases' own.
constexpr bool LevelRangesFollowPhases() {
  // Each level must start at the phase before it and end one below the next phase, so neighbouring
  // ranges meet without gap or overlap. Level 0 has no phase before it and level 15 none after it,
  // so those two ends are not checked.
  for (int level = 0; level < 16; ++level) {
    if (level > 0 && EXPSystem::kLevelFloor[level] != EXPSystem::EXPPhase[level - 1]) return false;
    if (level < 15 && EXPSystem::kLevelTop[level] != EXPSystem::EXPPhase[level] - 1) return false;
  }
  return true;
}
// Changing the phases without the level ranges stops the build here.
static_assert(LevelRangesFollowPhases());
}  // namespace

// Level 1 reads the first phase and level 15 the last one used; any other level gives -1 instead
// of reading outside the array.
int EXPSystem::GetEXP(int level) { return level >= 1 && level <= 15 ? EXPPhase[level - 1] : -1; }

// The same steps as GetAgeEXPGrade, GetAgeEXPAddition and GetAgeAddition in
// turn, on letter ranks: the letters are written once, at the end.
bool EXPSystem::GetGrowthGrade(Character& ch) {
  const int age = ch.GetAge();
  int skill, skeleton, mentality;
  if (age >= 16) {
    // Age 20 reads entry 4; 36 and every later age read entry 20.
    const AgeRanks& row = kAgeRanks[age < 16 + kRankedAges ? age - 16 : kRankedAges - 1];
    skill = row.skill;
    skeleton = row.skeleton;
    mentality = row.mentality;
  } else {
    // Below 16 there is no row by age, so the letters the character already has are the starting
    // point.
    skill = LetterRank(ch.skillGrade);
    skeleton = LetterRank(ch.skeletonGrade);
    mentality = LetterRank(ch.mentalityGrade);
  }
  const Injury& injury = ch.injury;
  // The injury grade counts only while injury time is left.
  if (injury.injuryTime > 0) {
    const Trait& trait = ch.trait;
    // Trait 20 concerns the physique, 21 the mentality and 22 the skills.
    const bool t20 = trait.TraitIsTrue(20), t21 = trait.TraitIsTrue(21), t22 = trait.TraitIsTrue(22);
    const int g = injury.injuryGrade;
    if (g >= 1 && g <= 5) {
      if (!t22) skill = StepRank(skill, -1);
      if (!t21) mentality = StepRank(mentality, -1);
      // The physique falls by the injury grade itself, one less with trait 20. At grade 3 an A (8)
      // drops to F without the trait...
      skeleton = StepRank(skeleton, -(t20 ? g - 1 : g));
    } else {
      if (t22) skill = StepRank(skill, 1);
      if (t21) mentality = StepRank(mentality, 1);
      if (t20) skeleton = StepRank(skeleton, 1);
    }
  }
  // Applied after the injury, and the order matters because each step is clamped: rank 1 with a
  // grade 3 injury stops at 0, and a modifier of 2 then gives 2, while the sum 1 - 3 + 2 would
  // give 0.
  TemporaryGrowthGrade& modifiers = ch.temporaryGrowthGrade;
  skill = StepRank(skill, modifiers.GetSkillTemporaryGrowthGrade());
  skeleton = StepRank(skeleton, modifiers.GetSkeletonTemporaryGrowthGrade());
  mentality = StepRank(mentality, modifiers.GetMentalityTemporaryGrowthGrade());
  PutRank(ch.skillGrade, skill);
  PutRank(ch.skeletonGrade, skeleton);
  PutRank(ch.mentalityGrade, mentality);
  // The factors come from the ranks after all steps, so they match the letters just written. An
  // unknown letter stores -1 for both.
  PutFactors(skill, ch.skillAddition, ch.skillAttenuation);
  PutFactors(skeleton, ch.skeletonAddition, ch.skeletonAttenuation);
  PutFactors(mentality, ch.mentalityAddition, ch.mentalityAttenuation);
  // Outside 16 to 40 the character keeps the age factors it had; the limit also keeps the index
  // inside the table.
  if (age >= 16 && age <= 40) {
    ch.ageAddition = kAgeFactors[age - 16].addition;
    ch.ageAttenuation = kAgeFactors[age - 16].attenuation;
  }
  // False means that the letters did not come from the age table.
  return age >= 16;
}

// The string form of the first half of GetGrowthGrade. Below 16 the present letters are kept as
// the start, and the injury is applied before the modifiers, as the clamping at each step
// requires.
void EXPSystem::GetAgeEXPGrade(Character& ch) {
  int age = ch.GetAge();
  if (age >= 16) {
    for (const auto& row : kAgeLetters) {
      if (age >= row.fromAge && age <= row.toAge) {
        ch.skillGrade = row.skill;
        ch.skeletonGrade = row.skeleton;
        ch.mentalityGrade = row.mentality;
        break;
      }
    }
  }
  ADDOrSubGrade(ch);
  AddTemporaryGrowthGrade(ch);
}

void EXPSystem::ADDOrSubGrade(Character& character) {
  const Injury& injury = character.injury;
  if (injury.injuryTime <= 0) return;
  const Trait& trait = character.trait;
  bool t20 = trait.TraitIsTrue(20), t21 = trait.TraitIsTrue(21), t22 = trait.TraitIsTrue(22);
  int g = injury.injuryGrade;
  // Grades 1 to 5 lower the letters, and a trait spares its own letter or softens the fall. With
  // any other grade an injury lowers nothing, and each trait raises its letter by one.
  if (g >= 1 && g <= 5) {
    if (!t22) character.skillGrade = SubGrade(character.skillGrade);
    if (!t21) character.mentalityGrade = SubGrade(character.mentalityGrade);
    // With trait 20 a grade 1 injury gives 0 steps and leaves the physique as it is.
    character.skeletonGrade = StepGrade(character.skeletonGrade, -(t20 ? g - 1 : g));
  } else {
    if (t22) character.skillGrade = AddGrade(character.skillGrade);
    if (t21) character.mentalityGrade = AddGrade(character.mentalityGrade);
    if (t20) character.skeletonGrade = AddGrade(character.skeletonGrade);
  }
}

void EXPSystem::AddTemporaryGrowthGrade(Character& character) {
  TemporaryGrowthGrade& modifiers = character.temporaryGrowthGrade;
  int skill = modifiers.GetSkillTemporaryGrowthGrade();
  int skeleton = modifiers.GetSkeletonTemporaryGrowthGrade();
  int mentality = modifiers.GetMentalityTemporaryGrowthGrade();
  // A modifier of 0 returns the letter unchanged, and negative modifiers lower it.
  character.skillGrade = StepGrade(character.skillGrade, skill);
  character.mentalityGrade = StepGrade(character.mentalityGrade, mentality);
  character.skeletonGrade = StepGrade(character.skeletonGrade, skeleton);
}

// Reads the letters as they stand, so it has to run after every step that moves them.
void EXPSystem::GetAgeEXPAddition(Character& ch) {
  ch.skillAddition = GetAddition(ch.skillGrade);
  ch.skillAttenuation = GetAttenuation(ch.skillGrade);
  ch.skeletonAddition = GetAddition(ch.skeletonGrade);
  ch.skeletonAttenuation = GetAttenuation(ch.skeletonGrade);
  ch.mentalityAddition = GetAddition(ch.mentalityGrade);
  ch.mentalityAttenuation = GetAttenuation(ch.mentalityGrade);
}

void EXPSystem::GetAgeAddition(Character& ch) {
  int age = ch.GetAge();
  if (age < 16 || age > 40) return;
  ch.ageAddition = kAgeFactors[age - 16].addition;
  ch.ageAttenuation = kAgeFactors[age - 16].attenuation;
}

std::string EXPSystem::StepGrade(const std::string& grade, int steps) {
  int rank = LetterRank(grade);
  if (rank < 0 || steps == 0) return grade;
  // Nine steps already span the whole scale, so the limit changes no result; it keeps the addition
  // below from overflowing on extreme step counts.
  if (steps > 9) steps = 9;
  if (steps < -9) steps = -9;
  rank += steps;
  if (rank < 0) rank = 0;
  if (rank > 9) rank = 9;
  return std::string(kLettersWorstFirst[rank]);
}

std::string EXPSystem::AddGrade(const std::string& grade) { return StepGrade(grade, 1); }

std::string EXPSystem::SubGrade(const std::string& grade) { return StepGrade(grade, -1); }

// Gives -1 for an unknown letter, a value no real letter has, so it can be told apart from a gain
// of 0.
double EXPSystem::GetAddition(const std::string& grade) {
  const LetterFactors* f = FactorsOf(grade);
  return f ? f->addition : -1;
}

double EXPSystem::GetAttenuation(const std::string& grade) {
  const LetterFactors* f = FactorsOf(grade);
  return f ? f->attenuation : -1;
}
