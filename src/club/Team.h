#pragma once
// One club of the youth league: identity, facility grades, staff, members,
// the match-day team sheet, shirt numbers, set-piece orders and league record.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <cassert>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "club/AssistantCoach.h"
#include "club/Coach.h"
#include "club/Gym.h"
#include "club/PsychologicalMentor.h"
#include "club/TeamCompetitionInformation.h"
#include "footballer/Character.h"
#include "platform/Component.h"
#include "platform/FieldList.h"

class Team : public fc::Component {
 public:
  // Identity and grades.
  std::string teamName;
  int teamEmblemIndex = 0;
  std::string stadiumName;
  int teamMainStadiumCapacity = 0;
  std::string teamLocation;
  int teamNumber = 0;  // 1..16, index in the club list plus 1
  std::string teamRank;
  std::string administrationBuildingGrade;
  std::string trainingGroundRank;
  std::string gymRank;
  std::string psychologicalCounselingRoomRank;
  std::string medicalRoomGrade;
  std::string mainStadiumGrade;
  int teamPopularity = 0;
  int teamFansNumber = 0;
  int teamSpecialTransferFeeLimit = 0;

  // Staff, members and strength.
  Coach coach;
  AssistantCoach assistantCoach;
  PsychologicalMentor psychologicalMentor;
  Gym gym;
  std::vector<Character*> characters;  // member index = position here
  double frontCourtCombatPowerScore = 0;
  double middleCourtCombatPowerScore = 0;
  double backCourtCombatPowerScore = 0;
  int winnerCount = 0;
  int leagueTable1Count = 0;

  // Team sheet and season roles (member indexes, -1 empty); the five arrays
  // are empty until the first team sheet.
  int captain = 0;
  std::vector<int> coreTeamMember;        // 3: front, middle, back
  std::vector<int> keyTeamMember;         // 8
  std::vector<int> rotationTeamMembers;   // 7: [0] the rotation goalkeeper
  std::vector<int> substituteTeamMember;  // 6
  std::vector<int> potentialTeamMember;   // 2
  std::vector<int> ReserveTeamMember;
  std::vector<Character*> cloneCharacter;  // match-day copies, by member index

  // League.
  int rankingOfYouthTrainingCampCompetitions = 0;
  int numberOfYouthTrainingCampCompetitions = 0;

  // Shirt numbers: a pool per zone, handed out in pool order.
  std::array<int, 11> frontCourtUniformNumber{9, 11, 18, 19, 20, 21, 29, 30, 32, 33, 99};
  int frontCourtNumberOfPeople = 0;
  std::array<int, 19> middleCourtUniformNumber{5, 7, 8, 10, 12, 13, 17, 23, 24, 27,
                                               28, 31, 35, 40, 44, 55, 66, 77, 88};
  int middleCourtNumberOfPeople = 0;
  std::array<int, 16> backCourtUniformNumber{2, 3, 4, 6, 14, 15, 16, 22, 25, 26, 34, 36, 37, 41, 42, 43};
  int backCourtNumberOfPeople = 0;
  std::array<int, 3> GKUniformNumber{1, 45, 90};
  int GKNumberOfPeople = 0;
  std::array<bool, 100> uniformNumber100{};  // entry n: number n is taken

  // Set pieces, zones and candidate lists.
  std::vector<int> penaltyOrderList;
  std::vector<int> freeKickOrderList;
  std::vector<int> frontCourt;
  std::vector<int> middleCourt;
  std::vector<int> backCourt;
  std::vector<int> RBList;
  std::vector<int> LBList;
  std::vector<int> CDList;
  std::vector<int> CM_DMList;
  std::vector<std::string> CM_DMPositionList;
  std::vector<int> RMList;
  std::vector<int> LMList;
  std::vector<int> AMList;
  std::vector<int> ST_CFList;
  std::vector<std::string> ST_CFPositionList;
  std::vector<int> CMList;
  std::vector<int> RWList;
  std::vector<int> LWList;
  std::vector<int> DMList;
  std::vector<int> CM_AM_RMList;
  std::vector<std::string> CM_AM_RMPositionList;
  std::vector<int> CM_AM_LMList;
  std::vector<std::string> CM_AM_LMPositionList;
  std::vector<int> CM_AMList;
  std::vector<std::string> CM_AMPositionList;
  std::vector<int> RM_AMList;
  std::vector<std::string> RM_AMPositionList;
  std::vector<int> LM_AMList;
  std::vector<std::string> LM_AMPositionList;
  std::vector<int> GKList;

  TeamCompetitionInformation teamCompetitionInformation;

  SAVE_FIELDS(Team, teamName, teamEmblemIndex, stadiumName, teamMainStadiumCapacity, teamLocation, teamNumber,
              teamRank, administrationBuildingGrade, trainingGroundRank, gymRank,
              psychologicalCounselingRoomRank, medicalRoomGrade, mainStadiumGrade, teamPopularity,
              teamFansNumber, teamSpecialTransferFeeLimit, coach, assistantCoach, psychologicalMentor, gym,
              characters, frontCourtCombatPowerScore, middleCourtCombatPowerScore, backCourtCombatPowerScore,
              winnerCount, leagueTable1Count, captain, coreTeamMember, keyTeamMember, rotationTeamMembers,
              substituteTeamMember, potentialTeamMember, ReserveTeamMember, cloneCharacter,
              rankingOfYouthTrainingCampCompetitions, numberOfYouthTrainingCampCompetitions,
              frontCourtUniformNumber, frontCourtNumberOfPeople, middleCourtUniformNumber,
              middleCourtNumberOfPeople, backCourtUniformNumber, backCourtNumberOfPeople, GKUniformNumber,
              GKNumberOfPeople, uniformNumber100, penaltyOrderList, freeKickOrderList, frontCourt, middleCourt,
              backCourt, RBList, LBList, CDList, CM_DMList, CM_DMPositionList, RMList, LMList, AMList,
              ST_CFList, ST_CFPositionList, CMList, RWList, LWList, DMList, CM_AM_RMList,
              CM_AM_RMPositionList, CM_AM_LMList, CM_AM_LMPositionList, CM_AMList, CM_AMPositionList,
              RM_AMList, RM_AMPositionList, LM_AMList, LM_AMPositionList, GKList, teamCompetitionInformation)

  // Makes `character` a member: club texts, starting trust, shirt number.
  void JoinTheTeam(Character& character);
  // Gives `character` the next shirt number of his zone's pool, or a random
  // free one once the pool is used up.
  void GetUniformNumber(Character& character);

  // The coaching addition of the training ground and of the counselling room.
  double GetTrainingGroundAddition() const;
  double GetpsychologicalCounselingRoomAddition() const;
  // Costs of a training ground, gym or counselling room of grade `rank`
  // (-1 for an unknown grade); the upgrade cost is the price of the next grade.
  static int GetTrainingGroundOrGymOrPsychologicalCounselingRoomUpgradeCost(const std::string& rank);
  static int GetTrainingGroundOrGymOrPsychologicalCounselingRoomMaintenanceCost(const std::string& rank);

  // The starting trust for a newcomer rated `gradeDifference` above the
  // squad's mean: the difference to one decimal (half to even) times ten,
  // 0 at or below the mean and at most 100.
  static int TrustFromGradeDifference(double gradeDifference);

  // Rebuilds the penalty and free-kick orders of all members.
  void CreatePenaltyOrder();
  void CreateFreeKickOrder();

  // Rebuilds the whole match-day team sheet: fresh copies, the unavailable
  // marks, cores, goalkeepers, slot starters, rotation, substitutes,
  // prospects and reserves. `isAbsenteeism`: the user misses the match.
  void CreateTeamPositioning(bool isAbsenteeism);
  // Gives every member his season role and chooses the captain.
  void CreateSeasonTeamPositioning();

  // Sets the slot counters from the formation and builds the candidate lists.
  void GetLineupOrder();

  // The rating the last team sheet read of member i (GetGKGrade for a
  // goalkeeper, else GetGrade), or nullptr when it read no member i. It is
  // the member's own rating for as long as nothing a rating reads of him has
  // changed since that sheet: the caller has to know that.
  const double* SheetRating(size_t i) const {
    return sheet_.size() == characters.size() && i < sheet_.size() ? &sheet_[i].ownRating : nullptr;
  }

 private:
  // Stages of the team sheet.
  void MakeFreshCopies();
  void MarkUnavailable(bool isAbsenteeism);
  void BuildZoneLists();
  void NewSheetArrays();
  bool PlaceCores();
  bool PlaceCoreByFallback(int zone, std::vector<int>& coreList);
  void PlaceStartingGoalkeeper(std::vector<int>& picks);
  void PlaceRotationGoalkeeper();
  void PlaceSlotStarters(std::vector<int>& picks);
  void FillKeyTeamMembers(const std::vector<int>& picks);
  void ResetUnplacedCopies();
  void PlaceRotationPlayers();
  void PlaceBench();
  void WriteSheetTrace() const;

  // Goalkeeper fallbacks: re-rate the candidates' copies in goal, sort them,
  // take the first unplaced fit one; his index, or -1 when nobody is left.
  int TakeGoalkeeperFrom(std::vector<int>& candidates, bool starting, const char* trace);

  // Consumes a place of the slot matching the position code of index `code`
  // (-1: none, nothing happens) and writes the slot's name into
  // cloneCharacter[index].position.position2.
  void SubIndex(int code, int index);

  // Candidate lists of one slot, ordered; each candidate's copy is left
  // re-rated as the position he would play. One code: the members
  // proficient at it (rated in goal for the goalkeeper's code); two or three
  // codes: the members at their own code or proficient at one of them, each
  // at the code he is listed as, which `positionList` names.
  void GetListOrder(std::vector<int>& list, int code);
  void GetListOrder(std::vector<int>& list, std::vector<std::string>& positionList, std::span<const int> codes);

  // Fills the places of one slot of these position codes (indexes 0..12):
  // trusted candidates, candidates, members of the slot's zone, then any
  // member.
  void GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list, int position,
                 std::vector<int>& teamPosition);
  void GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list,
                 std::vector<std::string>& positionList, std::vector<int>& teamPosition, int position1,
                 int position2);
  void GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list,
                 std::vector<std::string>& positionList, std::vector<int>& teamPosition, int position1,
                 int position2, int position3);
  void FillSlot(std::vector<int>& teamMember, int index, std::vector<int>& list,
                const std::vector<std::string>* positionList, std::vector<int>& teamPosition,
                std::span<const int> codes);
  // Re-rates member i's copy for a slot of these codes (best of them).
  void RerateForSlot(int i, std::span<const int> codes);
  // The copy's new position1: the code of index `code`, else the text
  // `position` (-1 and nullptr: it keeps the one it has).
  void PickMember(std::vector<int>& teamMember, int i, int code, const std::string* position,
                  std::string_view label);

  // Member tests on the real members, as read when the sheet began.
  bool Unplaced(int i) const { return !sheet_[i].placed; }
  bool Fit(int i) const { return sheet_[i].brawn >= 90; }
  bool Trusted(int i) const { return sheet_[i].trust >= 70; }
  double RateCopyAs(int i, int code);  // a code index (0..12)
  // Rerate by the code's index, or by the text when it is no code (-1).
  void RerateAt(int i, int code, const std::string& position);
  void RestoreCopy(int i);
  // Whether member i is proficient at the position code of index `code`
  // (-1: none), as read once per team sheet.
  bool Proficient(int i, int code) const { return code >= 0 && (sheet_[i].proficient >> code & 1u) != 0; }
  // Reads member i into sheet_ and copyParts_[i], his role cleared.
  void ReadMember(size_t i);
  // Gives member i his role on the sheet ("" none); the roles are written on
  // the members when the build ends (WriteRoles).
  void SetRole(int i, std::string_view role) {
    sheet_[i].role = role;
    sheet_[i].placed = !role.empty();
  }
  void WriteRoles();

  // Sets the starting trust of a newcomer who has just been appended.
  void GetTrustValueOfHeadCoach(Character& character);

  // Slot counters of the team sheet: places still open per formation slot.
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
  int GK = 0;

  // What the sheet reads of each member, read in one pass when it begins:
  // the members do not change while it is built; their roles are noted here
  // and written at its end. The stages then need not visit the large records.
  struct SheetMember {
    double grade = 0;      // GetGrade
    double ownRating = 0;  // GetGKGrade for goalkeepers, else the grade
    int trust = 0;
    int brawn = 0;
    int reputation = 0;
    int fans = 0;
    int area = -1;     // AreasOnTheFootballField
    int ownCode = -1;  // Position::CodeIndex of position1
    bool goalkeeper = false;
    std::string_view role;  // his teamPosition to be, a text that lives on
    bool placed = false;    // role is not empty
    unsigned proficient = 0;  // bit k: proficient at the code of index k
  };
  std::vector<SheetMember> sheet_;
  size_t readMembers_ = 0;  // members read by this build, from the first
  // The members proficient at each code, and those whose own code it is,
  // in member order.
  std::array<std::vector<int>, Position::kCount> proficientAt_;
  std::array<std::vector<int>, Position::kCount> ownAt_;
  // By member: the bits of his own code and of those he is proficient at.
  std::vector<unsigned> codeMask_;
  // By code, words of member bits (bit i%64 of word i/64: member i's
  // codeMask_ holds the code): a list of several codes visits the members
  // of its codes' words, in member order.
  std::vector<uint64_t> membersAt_;
  size_t memberWords_ = 0;
  // Member lists of the stages, kept between builds so that a build does
  // not allocate them: every unplaced fit member (slot and goalkeeper
  // fallbacks), the core lists by zone, and two lists the rotation and the
  // bench sort.
  std::vector<int> anyMember_;
  std::array<std::vector<int>, 3> coreLists_;
  std::vector<int> coreNoted_;  // the core candidates by zone and trust class
  std::vector<int> firstList_, secondList_;
  std::vector<int> picks_;  // the starters in the order they are picked
  // A candidate list's entries as they are noted, its trusted members' and
  // the others', each with its sort keys read once: the copy's rating where
  // he is listed, reputation, fans, and the code he is listed at.
  struct ListEntry {
    double rating;
    int reputation;
    int fans;
    int member;
    int code;
  };
  std::vector<ListEntry> trustedEntries_, otherEntries_;  // one place per member

  // The copies' re-rating during one team sheet build. Only the copies'
  // positions and skill groups change while it runs, so a copy's ratings are
  // kept by the position code whose groups it holds (copyCode_, -1 when its
  // groups are no code's, e.g. a fresh copy's) and worked out once per code
  // from its rating parts; the groups themselves are written once, when the
  // build ends.
  void Rerate(int i, const std::string& position);
  void Rerate(int i, int code);  // the code of index `code`
  void RegroupCopy(int i);       // the groups of the copy's own position1
  // The noted position texts and groups written on the copies.
  void WriteCopies();
  // The copy's position1: during a build a code's text is noted by its
  // index (copyText_; -1 when the record's text holds, kEmptyText for a
  // fresh copy's empty text) and written once.
  void SetCopyPosition(int i, const std::string& position);
  const std::string& CopyPosition(int i) const;
  int CopyCode(int i) const;  // Position::CodeIndex of CopyPosition(i)
  // A rating already worked out for the copy's code is read inline.
  double CopyGrade(int i) {
    if (sheetBuild_)
      if (const int code = copyCode_[i]; code >= 0)
        if (const double grade = copyGrade_[i][code]; grade == grade) return grade;
    return WorkOutCopyGrade(i);
  }
  double CopyGKGrade(int i) {
    if (sheetBuild_)
      if (const int code = copyCode_[i]; code >= 0)
        if (const double grade = copyGKGrade_[i][code]; grade == grade) return grade;
    return WorkOutCopyGKGrade(i);
  }
  double WorkOutCopyGrade(int i);
  double WorkOutCopyGKGrade(int i);
  const Character::RatingParts& CopyParts(int i);
  // Sort keys of a copy: its rating, then reputation, then fans.
  auto OrderA();
  bool sheetBuild_ = false;
  std::vector<int> copyCode_;
  std::vector<int> copyText_;
  static constexpr int kEmptyText = -2;
  std::vector<std::array<double, 13>> copyGrade_;
  std::vector<std::array<double, 13>> copyGKGrade_;
  std::vector<Character::RatingParts> copyParts_;  // read with the members' ratings
  bool vectors_ = false;  // fc::Random::Vectors(), read when the copies are made
};
