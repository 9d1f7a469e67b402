/*
 * Holds the formation table and turns a row of it into a new club's squad. GetBeginnerLineup asks
 * BeginnerLineupPositions for the position indexes, which sets the formation's name and counts on
 * the way, then makes one footballer on a node for each index and appends him to the club.
 * Position checks go another way: IsExistPosition looks the row up by lineupName and reads the
 * table's counts, not the count fields of the object.
 */
#include "club/Lineup.h"

#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/NodeTemplate.h"
#include "platform/Random.h"

namespace {

using S = Lineup::Slot;
using Counts = std::array<int, Lineup::kSlotCount>;

// Counts in slot order: RB LB CD CM_DM RM LM AM ST_CF CM RW LW DM CM_AM_RM CM_AM_LM CM_AM RM_AM LM_AM
constexpr std::array<S, 10> kNoOrder{};
// The counts of a row add up to 10, the outfield places, and in the first 16 rows the order names
// each slot as often as its count says. Row order matters, since a beginner index is a row number:
// rows without an order must stay from 16 on, as kNoOrder is filled with the zero slot, kRB, and
// would generate thirty footballers at RB.
const std::array<Lineup::Formation, Lineup::kFormationCount> kFormations{{
    {"3-5-2/A", Counts{1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCM_DM, S::kCM_DM, S::kRM, S::kLM, S::kAM, S::kST_CF, S::kST_CF}},
    {"3-5-2/B", Counts{1, 1, 1, 2, 0, 0, 2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM, S::kAM, S::kAM, S::kRW, S::kLW}},
    {"3-4-3/A", Counts{1, 1, 1, 2, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_AM_RM, S::kCM_AM_LM, S::kRW, S::kLW, S::kST_CF}},
    {"3-4-3/B", Counts{1, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kDM, S::kRM, S::kLM, S::kCM_AM, S::kRW, S::kLW, S::kST_CF}},
    {"4-3-3/A", Counts{1, 1, 2, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kRM, S::kLM, S::kRW, S::kLW, S::kST_CF}},
    {"4-3-3/B", Counts{1, 1, 2, 2, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_AM, S::kRW, S::kLW, S::kST_CF}},
    {"4-3-3/C", Counts{1, 1, 2, 0, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 2, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kDM, S::kCM_AM, S::kCM_AM, S::kRW, S::kLW, S::kST_CF}},
    {"4-4-2/A", Counts{1, 1, 2, 2, 1, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kRM, S::kLM, S::kST_CF, S::kST_CF}},
    {"4-4-2/B", Counts{1, 1, 2, 1, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kRM, S::kLM, S::kAM, S::kST_CF, S::kST_CF}},
    {"4-4-2/C", Counts{1, 1, 2, 2, 0, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kAM, S::kAM, S::kRW, S::kLW}},
    {"4-5-1/A", Counts{1, 1, 2, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_AM, S::kRM, S::kLM, S::kST_CF}},
    {"4-5-1/B", Counts{1, 1, 2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_AM, S::kCM_AM, S::kRM, S::kLM, S::kST_CF}},
    {"4-5-1/C", Counts{1, 1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_DM, S::kRM_AM, S::kLM_AM, S::kST_CF}},
    {"5-3-2/A", Counts{1, 1, 3, 1, 0, 0, 0, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCD, S::kCM_DM, S::kCM_AM_RM, S::kCM_AM_LM, S::kST_CF, S::kST_CF}},
    {"5-3-2/B", Counts{1, 1, 3, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_AM, S::kST_CF, S::kST_CF}},
    {"5-4-1/A", Counts{1, 1, 3, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0},
     {S::kRB, S::kLB, S::kCD, S::kCD, S::kCD, S::kCM_DM, S::kCM_DM, S::kCM_AM_RM, S::kCM_AM_LM, S::kST_CF}},
    {"3-6-1/A", Counts{1, 1, 1, 2, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, kNoOrder},
    {"3-6-1/B", Counts{1, 1, 1, 2, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 2, 0, 0}, kNoOrder},
    {"3-6-1/C", Counts{1, 1, 1, 0, 1, 1, 1, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0}, kNoOrder},
    {"5-4-1/B", Counts{1, 1, 3, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0}, kNoOrder},
    {"5-4-1/C", Counts{1, 1, 3, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}, kNoOrder},
    {"6-3-1/A", Counts{1, 1, 4, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0}, kNoOrder},
    {"6-3-1/B", Counts{1, 1, 4, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0}, kNoOrder},
}};

// Indexed by Slot, so the order must match the enum. The names double as position codes, which
// start at 0, 3 and 6: "CM_AM_RM" yields CM, AM and RM.
constexpr std::array<const char*, Lineup::kSlotCount> kSlotNames{
    "RB", "LB", "CD", "CM_DM", "RM", "LM", "AM", "ST_CF", "CM",
    "RW", "LW", "DM", "CM_AM_RM", "CM_AM_LM", "CM_AM", "RM_AM", "LM_AM"};

// Position indexes of the footballer generator.
enum PositionIndex { ST, CF, RW, LW, AM, CM, RM, LM, DM, CD, RB, LB, GK };

// The position a footballer generated for `slot` is made at; a mixed slot
// draws one of its positions for every footballer.
int PositionForSlot(Lineup::Slot slot, fc::Random& rng) {
  switch (slot) {
    case S::kRB: return RB;
    case S::kLB: return LB;
    case S::kCD: return CD;
    case S::kRM: return RM;
    case S::kLM: return LM;
    case S::kAM: return AM;
    case S::kCM: return CM;
    case S::kRW: return RW;
    case S::kLW: return LW;
    case S::kDM: return DM;
    case S::kCM_DM: return rng.Next(0, 2) == 0 ? CM : DM;
    case S::kST_CF: return rng.Next(0, 2) == 0 ? ST : CF;
    case S::kCM_AM: return rng.Next(0, 2) == 0 ? CM : AM;
    case S::kRM_AM: return rng.Next(0, 2) == 0 ? RM : AM;
    case S::kLM_AM: return rng.Next(0, 2) == 0 ? LM : AM;
    case S::kCM_AM_RM: {
      static constexpr int kPick[3] = {CM, AM, RM};
      return kPick[rng.Next(0, 3)];
    }
    case S::kCM_AM_LM: {
      static constexpr int kPick[3] = {CM, AM, LM};
      return kPick[rng.Next(0, 3)];
    }
    case S::kSlotCount: break;
  }
  return GK;
}

}  // namespace

// Inside a member function RB, LB and the rest mean the count fields, which hide the PositionIndex
// enumerators of the same names.
int& Lineup::Count(Slot slot) {
  switch (slot) {
    case kRB: return RB;
    case kLB: return LB;
    case kCD: return CD;
    case kCM_DM: return CM_DM;
    case kRM: return RM;
    case kLM: return LM;
    case kAM: return AM;
    case kST_CF: return ST_CF;
    case kCM: return CM;
    case kRW: return RW;
    case kLW: return LW;
    case kDM: return DM;
    case kCM_AM_RM: return CM_AM_RM;
    case kCM_AM_LM: return CM_AM_LM;
    case kCM_AM: return CM_AM;
    case kRM_AM: return RM_AM;
    case kLM_AM: return LM_AM;
    case kSlotCount: break;
  }
  return LM_AM;  // not reached for a valid slot
}

// Borrows the switch of the other overload, which writes nothing; the count is returned by value,
// so a const Lineup stays unchanged.
int Lineup::Count(Slot slot) const { return const_cast<Lineup*>(this)->Count(slot); }

const std::array<Lineup::Formation, Lineup::kFormationCount>& Lineup::Formations() { return kFormations; }

const Lineup::Formation* Lineup::FindFormation(std::string_view name) {
  for (const auto& formation : kFormations)
    if (name == formation.name) return &formation;
  return nullptr;
}

const char* Lineup::SlotName(Slot slot) { return slot < kSlotCount ? kSlotNames[slot] : ""; }

std::string_view Lineup::SlotCodes(Slot slot) { return SlotName(slot); }

// A formation name not in the table refuses every position, goalkeepers included, since that check
// comes first. Example: "4-3-3/A" has one CM_DM place and no slot with AM, so the text "DM" is
// accepted and the text "AM" is refused.
bool Lineup::IsExistPosition(const std::string& position) const {
  const Formation* formation = FindFormation(lineupName);
  if (!formation) return false;
  if (position.find("GK") != std::string::npos) return true;
  for (int s = 0; s < kSlotCount; ++s) {
    if (formation->counts[s] < 1) continue;
    std::string_view codes = SlotCodes(static_cast<Slot>(s));
    for (size_t at = 0; at < codes.size(); at += 3)
      if (position.find(codes.substr(at, 2)) != std::string::npos) return true;
  }
  return false;
}

// Returns 33 indexes for a valid index, 10 places times 3 plus 3 goalkeepers, and just the 3
// goalkeepers for another one. Index 4, "4-3-3/A", starts with 10 three times for RB, then 11
// three times for LB and 9 six times for its two CD places.
std::vector<int> Lineup::BeginnerLineupPositions(int lineupIndex) {
  fc::Random rng;
  std::vector<int> positions;
  if (lineupIndex >= 0 && lineupIndex < kBeginnerFormationCount) {
    const Formation& formation = kFormations[lineupIndex];
    lineupName = formation.name;
    // Writes only the slots the formation uses. The fields start at 0, so the counts equal the
    // table row on a Lineup not filled before; a count set earlier stays where the row has 0.
    for (int s = 0; s < kSlotCount; ++s)
      if (formation.counts[s] != 0) Count(static_cast<Slot>(s)) = formation.counts[s];
    for (Slot slot : formation.generationOrder)
      for (int k = 0; k < 3; ++k) positions.push_back(PositionForSlot(slot, rng));
  }
  // GK is the enumerator 12 here, as Lineup has no field of that name; RB in its place would read
  // the count field.
  for (int k = 0; k < 3; ++k) positions.push_back(GK);
  return positions;
}

// Without a club node nothing happens at all, so the formation stays unset too. Team::JoinTheTeam
// is not called, so the steps it takes, such as trust and shirt number, are not taken here.
void Lineup::GetBeginnerLineup(int lineupIndex, Team& team, const fc::NodeTemplate* characterTemplate) {
  fc::Node* clubNode = team.node();
  if (!clubNode) return;  // a club is always on its node; nothing to hang members on otherwise
  for (int positionIndex : BeginnerLineupPositions(lineupIndex)) {
    fc::Node* memberNode = characterTemplate && *characterTemplate ? characterTemplate->Instantiate(*clubNode)
                                                                   : clubNode->AddChild("Character");
    Character* member = memberNode->AddComponent<Character>();
    member->CreatCharacter(positionIndex);
    team.characters.push_back(member);
  }
}
