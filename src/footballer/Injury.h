#pragma once
// A footballer's current injury: the name pools of the five grades, the
// injury's name, its grade (0 none, 1..5) and the days left.
#include <string>
#include <vector>

#include "match/CompetitionSystem.h"
#include "platform/FieldList.h"
#include "platform/SharedTexts.h"

class Character;

class Injury {
 public:
  // The name pools of grades 5 to 1: every footballer's are the same tables
  // until a load gives his own.
  using Names = fc::SharedTexts<std::vector<std::string>>;
  Names injuryName5;
  Names injuryName4;
  Names injuryName3;
  Names injuryName2;
  Names injuryName1;
  std::string injuryName;
  int injuryGrade = 0;
  int injuryTime = 0;

  Injury();

  // A match injury of a random grade; the club's medical room grade shortens
  // or lengthens the days. The user gets his head coach's injury mail.
  void SetInjury(Character& character, const std::string& medicalRoomGrade);
  // The story injury: always grade 2, no frailty roll.
  void SetPlotInjury(Character& character, const std::string& medicalRoomGrade);
  // The days actually added for a base of `injuryTime` days (-1 for an
  // unknown grade); books the injury in the footballer's career totals.
  int MedicalRoomGradeAdjustingTime(Character& character, int injuryTime, const std::string& medicalRoomGrade);
  // The daily count-down; on recovery the injury leaves its after-effects.
  // Inline: every footballer every day, and most have no injury.
  void SubInjuryTime(Character& character) {
    if (injuryTime > 0) CountDown(character);
  }
  // Injuries from playing on with too little stamina (3%, 2% and 1% when
  // the bar is well above the minutes played, rising as it falls short).
  void CompetitionSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information);
  void TrainingSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information);
  void GymSecondaryInjury(int brawn, const CompetitionSystem::TeamMemberInformation& information);

  SAVE_FIELDS(Injury, injuryName5, injuryName4, injuryName3, injuryName2, injuryName1, injuryName, injuryGrade,
              injuryTime)

 private:
  void CountDown(Character& character);
  const std::vector<std::string>& Pool(int grade) const;
  std::string DrawName(int grade) const;
  void SendInjuryMail(const Character& character) const;
  void SecondaryInjury(int brawn, int playingTime, int sureChance, double slope, double base);
};
