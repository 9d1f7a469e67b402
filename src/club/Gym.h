#pragma once
// A club's gym trainer: physical training on groups of attributes drawn at
// random, stamina EXP and a stamina bar change, by the gym's grade.
#include <string>
#include <tuple>

#include "platform/FieldList.h"

class Character;

class Gym {
 public:
  // No saved fields: its grade is the club's gymRank.
  static constexpr auto Fields() { return std::tuple{::fc::FieldEnd{}}; }

  // One gym training of `ch` in a gym of grade `rank`; another grade than
  // "S".."E" gives nothing.
  void ADDSkeleton(Character& ch, const std::string& rank);

 private:
  // Gives `EXP` to the physical group `numberIndex` (0..4) by its shares.
  void ADDProp(Character& ch, int numberIndex, int EXP);
};
