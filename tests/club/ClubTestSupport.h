#pragma once
// Small builders for the club tests: a footballer on a node of his own, a
// club with members of given positions.
#include <memory>
#include <string>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "platform/Node.h"
#include "WorldFixture.h"

namespace clubtest {

enum PositionIndex { ST, CF, RW, LW, AM, CM, RM, LM, DM, CD, RB, LB, GK };

// A footballer aged `age` on the game clock (2022-08-01 unless set), with
// every growth letter "S" (addition 1) and no age addition when younger than 16.
inline Character& MakeMember(fc::Node& parent, int positionIndex, int seed = 1, int age = 15) {
  if (GameDate::year == 0) GameDate::year = 2022;
  Character* member = parent.AddChild("Character")->AddComponent<Character>();
  WorldFixture::FillMember(*member, positionIndex, seed);
  member->year = std::to_string(GameDate::year - age);
  member->month = "1";
  member->day = "1";
  member->skillGrade = member->skeletonGrade = member->mentalityGrade = "S";
  member->ageAddition = 0;
  return *member;
}

// A club on a node of its own, under `root`.
inline Team& MakeClub(fc::Node& root, int teamNumber = 1) {
  Team* team = root.AddChild("Team" + std::to_string(teamNumber))->AddComponent<Team>();
  team->teamNumber = teamNumber;
  team->teamName = "测试队" + std::to_string(teamNumber);
  team->teamLocation = "测试城";
  return *team;
}

}  // namespace clubtest
