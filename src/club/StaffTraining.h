#pragma once
// What the four staff trainings share: the grade tables' common start (growth
// letters refreshed, the training factor) and the amount formula.
#include <string>

#include "platform/Rounding.h"

class AssistantCoach;
class Character;
class Coach;

class StaffTraining {
 public:
  // The trait that adds 0.15 to a skill training's factor.
  static constexpr int kSkillTalentTrait = 25;
  // Refreshes the footballer's growth letters and returns the training factor:
  // his age addition, 0.15 more with the trait `talentTrait`, plus `addition`.
  static double Factor(Character& ch, int talentTrait, double addition);
  // Factor's number from the growth state as it stands (Factor without
  // refreshing the letters first).
  static double FactorAsItStands(const Character& ch, int talentTrait, double addition);
  // The head coach's and the assistant coach's skill trainings of one
  // footballer, one after the other, each with its own Factor: the second
  // Factor is the first one's number when refreshing the letters again would
  // change nothing (the head coach's training changes no input of it).
  static void SkillTrainings(Character& ch, Coach& coach, AssistantCoach& assistant, double addition);
  // (A + x*A) * B, rounded half to even to whole EXP.
  static int Amount(double growthAddition, double x, double base) {
    return fc::RoundEvenToInt((growthAddition + x * growthAddition) * base);
  }
  // Raises (positive) or lowers (negative) the stamina bar.
  static void ChangeBrawn(Character& ch, int change);
};
