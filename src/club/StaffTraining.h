#pragma once
// What the four staff trainings share: the grade tables' common start (growth
// letters refreshed, the training factor) and the amount formula.
#include <string>

#include "platform/Rounding.h"

class Character;

class StaffTraining {
 public:
  // Refreshes the footballer's growth letters and returns the training factor:
  // his age addition, 0.15 more with the trait `talentTrait`, plus `addition`.
  static double Factor(Character& ch, int talentTrait, double addition);
  // (A + x*A) * B, rounded half to even to whole EXP.
  static int Amount(double growthAddition, double x, double base) {
    return fc::RoundEvenToInt((growthAddition + x * growthAddition) * base);
  }
  // Raises (positive) or lowers (negative) the stamina bar.
  static void ChangeBrawn(Character& ch, int change);
};
