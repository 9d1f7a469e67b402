#pragma once
// A club's formation: its name and the number of places of each of the 17
// slots (the goalkeeper's place is implicit), with the table of 23 formations.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldList.h"

namespace fc {
class NodeTemplate;
}
class Team;

class Lineup {
 public:
  // The 17 slots, in the order of the record's counts.
  enum Slot {
    kRB, kLB, kCD, kCM_DM, kRM, kLM, kAM, kST_CF, kCM, kRW, kLW, kDM,
    kCM_AM_RM, kCM_AM_LM, kCM_AM, kRM_AM, kLM_AM, kSlotCount
  };
  static constexpr int kFormationCount = 23;
  // Formations 0..15 are the ones a club of a career can be given.
  static constexpr int kBeginnerFormationCount = 16;

  // One row of the formation table.
  struct Formation {
    const char* name;
    std::array<int, kSlotCount> counts;
    // The slot of each of the ten trios a new club generates, in order
    // (only the first 16 formations have one).
    std::array<Slot, 10> generationOrder;
  };

  std::string lineupName;
  int RB = 0;
  int LB = 0;
  int CD = 0;
  int CM_DM = 0;
  int RM = 0;
  int LM = 0;
  int AM = 0;
  int ST_CF = 0;
  int CM = 0;
  int RW = 0;
  int LW = 0;
  int DM = 0;
  int CM_AM_RM = 0;
  int CM_AM_LM = 0;
  int CM_AM = 0;
  int RM_AM = 0;
  int LM_AM = 0;

  SAVE_FIELDS(Lineup, lineupName, RB, LB, CD, CM_DM, RM, LM, AM, ST_CF, CM, RW, LW, DM, CM_AM_RM, CM_AM_LM,
              CM_AM, RM_AM, LM_AM)

  // Whether the formation named lineupName has a place for a footballer whose
  // position text is `position`. Every formation of the table has a
  // goalkeeper's place, so a goalkeeper code is accepted by all of them.
  bool IsExistPosition(const std::string& position) const;

  // Sets the formation of index 0..15 (any other index changes nothing) and
  // returns the position index (0 ST .. 12 GK) of every member a new club of
  // that formation generates, in member order: three per slot place in the
  // formation's generation order, each of a mixed slot drawn on its own, then
  // three goalkeepers. One generator serves the whole call.
  std::vector<int> BeginnerLineupPositions(int lineupIndex);

  // Gives a new club its formation and generates its members in that order:
  // each a footballer on a node of its own under the club's node (an
  // instance of the template, or a plain node without one), made by the
  // youth player generator and appended to the club's members.
  void GetBeginnerLineup(int lineupIndex, Team& team, const fc::NodeTemplate* characterTemplate);

  // The count of one slot, by slot.
  int& Count(Slot slot);
  int Count(Slot slot) const;

  // The formation table and lookups in it.
  static const std::array<Formation, kFormationCount>& Formations();
  static const Formation* FindFormation(std::string_view name);
  // The slot's name ("CM_DM") and its position codes, two letters each.
  static const char* SlotName(Slot slot);
  static std::string_view SlotCodes(Slot slot);
};
