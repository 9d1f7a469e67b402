#pragma once
// One footballer, the user's or a computer-controlled one: identity, body,
// money, roles and his attribute blocks, attached to a node as a component.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "calendar/GameDate.h"
#include "footballer/CompetitionInformation.h"
#include "footballer/Injury.h"
#include "footballer/Mentality.h"
#include "footballer/Parent.h"
#include "footballer/Position.h"
#include "footballer/Skeleton.h"
#include "footballer/Skill.h"
#include "footballer/TemporaryAttitude.h"
#include "footballer/TemporaryGrowthGrade.h"
#include "footballer/Trait.h"
#include "platform/Component.h"
#include "platform/FieldList.h"

class Character : public fc::Component {
 public:
  std::string characterName;
  std::string area;
  std::string country;
  std::string year;
  std::string month;
  std::string day;
  // The birth date as last read from the three texts above, with those texts'
  // bytes and lengths: GetAge reads the texts again only when they are no
  // longer the ones it read (any write to them, a load or the creation
  // wizard, shows as other bytes). Not saved and not a field of the record:
  // worked out again wherever it does not match.
  struct BirthMemo {
    uint64_t bytes = 0;  // the year's four bytes, then the month's and the day's two
    int32_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t sizes = 0;  // 0: nothing read yet
  };
  mutable BirthMemo birthMemo;
  // What the daily loop reads and writes of every footballer each day sits
  // here beside the birth texts (the saved order is the field list's).
  std::string skillGrade = "C";
  double skillAddition = 0;
  double skillAttenuation = 0;
  std::string skeletonGrade = "C";
  double skeletonAddition = 0;
  double skeletonAttenuation = 0;
  std::string mentalityGrade = "C";
  double mentalityAddition = 0;
  double mentalityAttenuation = 0;
  double ageAddition = 0;
  double ageAttenuation = 0;
  Injury injury;
  TemporaryAttitude temporaryAttitude;
  TemporaryGrowthGrade temporaryGrowthGrade;
  int trustValueOfHeadCoach = 0;
  int height = 0;
  int weight = 0;
  int reach = 0;
  int fansNumber = 0;
  int reputation = 0;
  std::string preferredFoot;
  int64_t money = 0;
  int uniformNumber = 0;
  std::string socialStatus;
  int characterImageIndex = 0;
  std::string location;
  int brawn = 0;
  int maxBrawn = 0;
  std::string state;
  Position position;
  Parent father;
  Parent mother;
  Skeleton characterSkeleton;
  Skill characterSkill;
  Mentality mentality;
  bool isYouthTrainingCampPlayer = false;
  bool isClubPlayer = false;
  bool isNationalPlayer = false;
  int youthTrainingCampTeamNumber = 0;
  std::string teamName;
  std::string teamPosition;
  std::string seasonTeamPosition;
  int penaltyOrder = 0;
  int freeKickOrder = 0;
  int currentYellowCard = 0;
  int yellowCard = 0;
  int redCard = 0;
  int numberOfSuspensions = 0;
  CompetitionInformation competitionInformation;
  int allInjuryCount = 0;
  int allInjuryTime = 0;
  std::string PlayerDressingRoomRank;
  int characterValue = 0;
  // The traits, the record's largest block, last: the fields before them
  // that team sheets and match-day copies read of every member then lie
  // closer together.
  Trait trait;

  SAVE_FIELDS(Character, characterName, area, country, year, month, day, height, weight, reach, preferredFoot,
              money, uniformNumber, socialStatus, characterImageIndex, location, brawn, maxBrawn, state, position,
              father, mother, characterSkeleton, characterSkill, mentality, trait, skillGrade, skillAddition,
              skillAttenuation, skeletonGrade, skeletonAddition, skeletonAttenuation, mentalityGrade,
              mentalityAddition, mentalityAttenuation, ageAddition, ageAttenuation, isYouthTrainingCampPlayer,
              isClubPlayer, isNationalPlayer, youthTrainingCampTeamNumber, teamName, trustValueOfHeadCoach,
              teamPosition, seasonTeamPosition, fansNumber, reputation, penaltyOrder, freeKickOrder,
              currentYellowCard, yellowCard, redCard, numberOfSuspensions, competitionInformation, injury,
              temporaryAttitude, temporaryGrowthGrade, allInjuryCount, allInjuryTime, PlayerDressingRoomRank,
              characterValue)

  // Age in whole years on the game clock; 0 (and a log line) when the birth
  // texts do not form a date. The clock is read at every call; the birth
  // date is read from the texts once while they stay the same.
  int GetAge() const {
    uint64_t bytes;
    uint8_t sizes;
    if (BirthKey(bytes, sizes) && sizes == birthMemo.sizes && bytes == birthMemo.bytes) [[likely]]
      return AgeOn(birthMemo.year, birthMemo.month, birthMemo.day);
    return ReadAge();
  }
  // The match-day copy: a second record on this record's node.
  Character* Clone() const;
  // Writes on `copy` what a match-day copy carries of this footballer (the
  // fields Clone sets; every other field of a copy is the constructor's).
  void CarryInto(Character& copy) const;

  void AddTrustValueOfHeadCoach(int addTrustValueOfHeadCoachValue);
  void SubTrustValueOfHeadCoach(int subTrustValueOfHeadCoachValue);
  // Field zone of position1: 0 front, 1 middle, 2 back, 3 goalkeeper, -1 none.
  int AreasOnTheFootballField() const;

  void GetmaxBrawn();
  void GetOtherCharactermaxBrawn();
  // The stamina bar up to its maximum and down to 0 (inline: every footballer
  // every day).
  void ADDBrawn(int addBrawnValue) {
    const long long bar = static_cast<long long>(brawn) + addBrawnValue;
    brawn = static_cast<int>(bar < maxBrawn ? bar : maxBrawn);
  }
  void SubBrawn(int subBrawnValue) {
    const long long bar = static_cast<long long>(brawn) - subBrawnValue;
    brawn = static_cast<int>(bar > 0 ? bar : 0);
  }
  void AddStaminaEXP(double EXP);
  void SubStaminaEXP(double EXP);
  // The same with whole amounts, nothing to round.
  void AddStaminaEXP(int EXP);
  void SubStaminaEXP(int EXP);

  // Ratings for the position in position1 (its skill groups must have been
  // written by Skill::GetSkillProp first).
  static double GetSkillOrTalentCalibrationValue(int value);
  double GetPrimaryGrade() const;
  double GetSecondaryGrade() const;
  double GetOtherGrade() const;
  double GetGKPrimaryGrade() const;
  double GetGKSecondaryGrade() const;
  double GetGKOtherGrade() const;
  double GetCalibrationGrade() const;
  double GetMentalityGrade() const;
  double GetGrade() const;
  double GetGKGrade() const;
  // GetGrade and GetGKGrade as they would be with the skill groups of the
  // position code of index `code` (0..12), the footballer left as he is.
  double GradeAs(int code) const;
  double GKGradeAs(int code) const;
  // What a rating reads of the footballer, worked out once: the calibration
  // of every skill and of the three mental attributes the groups select, the
  // body and the mentality grade. Ratings from these parts are bit for bit
  // the footballer's own while he stays as he was read.
  struct RatingParts {
    // One slot past the skills holds 0: the ratings' sums add it to fill
    // their steps of four (adding 0 to a sum of calibrations changes nothing).
    std::array<double, Skill::kCount + 1> skill{};
    double offend = 0, defend = 0, pass = 0, body = 0, mental = 0;
  };
  RatingParts ReadRatingParts() const;
  void ReadRatingParts(RatingParts& parts) const;  // every field written
  // GradeAs and GKGradeAs from parts read before.
  static double GradeFrom(const RatingParts& parts, int code);
  static double GKGradeFrom(const RatingParts& parts, int code);
  // GetGrade and GetGKGrade (the same) with no skill groups at all, as a
  // fresh copy has, from parts read before.
  static double UngroupedGradeFrom(const RatingParts& parts);
  // GetGrade and GetGKGrade (his own skill groups) from parts read before.
  double OwnGradeFrom(const RatingParts& parts) const;
  double OwnGKGradeFrom(const RatingParts& parts) const;
  // Draws the form letter from the attitude; below 1 nothing happens.
  void GetState(int playerAttitude);

  // Adds the coming season's worth (fans, reputation, rating, this season's
  // match grades) to the stored market value, then applies the age factor.
  void GetCharacterValue();
  // The value that GetCharacterValue stores, from its inputs: the stored
  // value, fans, reputation, the rating, this season's matches and the age.
  static int NextCharacterValue(int value, int fans, int reputationValue, double grade,
                                const std::vector<CompetitionInformation::Information>& matches, int age);

  // Makes this fresh record a computer-controlled youth footballer for the
  // position at positionIndex (0..12).
  void CreatCharacter(int positionIndex);

 private:
  void GetAIDateOfBirth();
  void GetAIHeightAndWeight();
  double OutfieldGroupGrade(const std::vector<int>& group) const;
  double SkillCalibration(int skillIndex) const;
  int MaxBrawnFrom(int base) const;
  // The key of the birth texts as they stand: true when they are four, one or
  // two, and one or two characters long (every birth date the game writes),
  // with the bytes (a one-character text's second byte is its terminating
  // zero) and the lengths packed; false for any other texts, never kept.
  bool BirthKey(uint64_t& bytes, uint8_t& sizes) const {
    const size_t ys = year.size(), ms = month.size(), ds = day.size();
    if (ys != 4 || ms - 1 > 1 || ds - 1 > 1) return false;
    uint32_t y;
    uint16_t m, d;
    std::memcpy(&y, year.data(), 4);
    std::memcpy(&m, month.data(), 2);
    std::memcpy(&d, day.data(), 2);
    bytes = y | static_cast<uint64_t>(m) << 32 | static_cast<uint64_t>(d) << 48;
    sizes = static_cast<uint8_t>(ms | ds << 2);
    return true;
  }
  static int AgeOn(int birthYear, int birthMonth, int birthDay) {
    int age = GameDate::year - birthYear;
    if (GameDate::month < birthMonth || (GameDate::month == birthMonth && GameDate::day < birthDay)) --age;
    return age;
  }
  // Reads the birth texts, keeps the date when they form one, and gives the
  // age on it.
  int ReadAge() const;
  void RecomputeMaxBrawn();
};
