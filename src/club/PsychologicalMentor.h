#pragma once
// A club's psychological mentor: composure and mental-state training with a
// stamina bar gain.
#include <string>

#include "platform/FieldList.h"

class Character;

class PsychologicalMentor {
 public:
  std::string psychologicalMentorName;
  std::string rank;  // grade letter "S".."E"
  SAVE_FIELDS(PsychologicalMentor, psychologicalMentorName, rank)

  // One mental training of `ch`; another grade than "S".."E" gives nothing.
  void ADDMentality(Character& ch, double facilityLevelAddition);

 private:
  void ADDProp(Character& ch, int min, int max, int addBrawn, double otherAddition);
};
