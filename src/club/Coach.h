#pragma once
// A club's head coach: his grade, playing style and formation, and the skill
// training he gives a footballer (skill groups of his position, mental and
// second/third position EXP).
#include <string>
#include <vector>

#include "club/Lineup.h"
#include "platform/FieldList.h"

class Character;

class Coach {
 public:
  std::string coachName;
  std::string rank;  // grade letter "S".."E"
  Lineup lineup;
  std::string style;  // "进攻", "中场" or "后场"
  SAVE_FIELDS(Coach, coachName, rank, lineup, style)

  // One skill training of `ch`; another grade than "S".."E" gives nothing.
  void ADDSkill(Character& ch, double facilityLevelAddition);
  // The same training with its factor x (StaffTraining::Factor) given.
  void ADDSkillWithFactor(Character& ch, double x);

 private:
  // Every group's share to its skills at once (the groups' skills as the
  // training's entries name them); false, with nothing changed, where they
  // must be given one by one.
  static bool SkillGainsAtOnce(Character& ch, bool goalkeeper, int s1, int s2, int s3);
  // Gives one skill group's share to its skills, from entry `firstSkill` on.
  static void AddGroupSkills(Character& ch, const std::vector<int>& group, size_t firstSkill, int EXP);
  // Mental EXP by a group's selector (0 offend, 1 defend, 2 pass): of the
  // first, second and third group, and of the goalkeeper's third group.
  static void AddMentalityProp1(Character& ch, int prop, int EXP);
  static void AddMentalityProp2(Character& ch, int prop, int EXP);
  static void AddMentalityProp3(Character& ch, int prop, int EXP);
  static void AddMentalityGKProp3(Character& ch, int prop, int EXP);
  static void AddMentalityProp(Character& ch, int prop, int EXP);
  static void ADDPosition(Character& ch, int positionEXP);
};
