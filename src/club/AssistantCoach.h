#pragma once
// A club's assistant coach: skill training in tiers on skills drawn at
// random, each of the 29 skills served once per training.
#include <cstdint>
#include <string>

#include "platform/FieldList.h"

class Character;

class AssistantCoach {
 public:
  std::string assistantCoachName;
  std::string rank;  // grade letter "S".."E"
  SAVE_FIELDS(AssistantCoach, assistantCoachName, rank)

  // One skill training of `ch`; another grade than "S".."E" gives nothing.
  void ADDSkill(Character& ch, double facilityLevelAddition);
  // The same training with its factor x (StaffTraining::Factor) given.
  void ADDSkillWithFactor(Character& ch, double x);

 private:
  // Serves `number` skills not yet served in this training (bit i of
  // `served` set: skill i served) with `EXP` each.
  void ADDPropEXP(Character& ch, int number, uint32_t& served, int EXP);
};
