#pragma once
// The match code as one holder of records, static state and operations: the
// match records of a round and their companions, the youth league's fixture
// table, round dates and weather, and the match engine that turns one match
// between two clubs into every footballer's numbers.
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class Character;
class Team;
namespace fc {
class Random;
}

class CompetitionSystem {
 public:
  // The day's stability of each attribute, never below 1.
  struct StabilityProp {
    std::array<int, 29> skillStabilityProp{};  // by skill index
    int offendStabilityProp = 0;
    int defendStabilityProp = 0;
    int passStabilityProp = 0;
  };

  // The level each attribute plays at in this match.
  struct ReactionProp {
    std::array<int, 29> skillReactionProp{};  // by skill index
    int offendReactionProp = 0;
    int defendReactionProp = 0;
    int passReactionProp = 0;
  };

  // Grades 1.0..36.0 of the match-day attributes (0 where the source is below
  // 1). In the order the form pass writes them: the reaction props' 32, the
  // ten body values as the footballer record holds them, then determinacy
  // and attitude.
  struct GradeProp {
    std::array<double, 29> skillGradeProp{};  // by skill index
    double offendGradeProp = 0;
    double defendGradeProp = 0;
    double passGradeProp = 0;
    double explosivenessGradeProp = 0;
    double limitingVelocityGradeProp = 0;
    double reactionGradeProp = 0;
    double bounceGradeProp = 0;
    double flexibleGradeProp = 0;
    double strongGradeProp = 0;
    double balenceGradeProp = 0;
    double legStrengthGradeProp = 0;
    double staminaGradeProp = 0;
    double antipodalGradeProp = 0;
    double determinacyGradeProp = 0;
    double attitudeGradeProp = 0;
  };

  // One substitution event: "NormalRotation", "InjuruRotation" or "GKRedCardRotation".
  struct CompetitionInformationText {
    std::string type;
    int member1 = 0;  // goes off
    int member2 = 0;  // comes on
    int member3 = 0;  // the keeper sent off, -1 for an injured keeper, else 0
    int time = 0;
  };

  // One penalty won, until it is given to a taker.
  struct CreatingPenaltyTime {
    int time = 0;
    bool isUse = false;
  };

  // Working record of the penalty step: the penalties given to one taker.
  struct PenaltyGoalsTime {
    int shoot = 0;
    std::vector<int> time;
    std::vector<bool> isGoals;
  };

  // What a match writes in a footballer's line besides his form props and
  // his penalty lists: plain numbers only, so that a line is made fresh with
  // a few stores (TeamMemberInformation::ResetForMatch).
  struct MatchTally {
    int numberOfSnatchShoot = 0;
    int numberOfBreakthroughShoot = 0;
    int numberOfLongRangeShoot = 0;
    int numberOfSnatchShootsOnTarget = 0;
    int numberOfBreakthroughShootsOnTarget = 0;
    int numberOfLongRangeShootsOnTarget = 0;
    int numberOfSnatchGoals = 0;
    int numberOfBreakthroughGoals = 0;
    int numberOfLongRangeGoals = 0;
    int shortPassCount = 0;
    int killerPassCount = 0;
    int crossCount = 0;
    int possessionLost = 0;
    int interceptionCount = 0;
    int clearanceKickCount = 0;
    int saveCount = 0;
    int foulCount = 0;
    int offsideCount = 0;
    int creatingPenaltyCount = 0;
    int penaltyGoalsCount = 0;
    int tackleCount = 0;
    int assistCount = 0;
    int startTime = 0;
    int endTime = 0;
    int playingTime = 0;
    int yellowCard = 0;
    int yellowCardTime1 = 0;
    int yellowCardTime2 = 0;
    int redCard = 0;
    int redCardTime = 0;
    bool isInjury = false;
    int injuryTime = 0;
    bool isMVP = false;
    double competitionGrade = 0;
    int freeGoals = 0;
    // The copy's rating as the combat power read it from the match-day boost
    // on (a starter's code does not change in the match): 1 GetGrade, 2
    // GetGKGrade, 0 none kept. Read through CopyRating.
    int keptRatingKind = 0;
    double keptRating = 0;
  };

  static const MatchTally kFreshTally;

  // One footballer in one match; index = his member index in his club.
  struct TeamMemberInformation : MatchTally {
    // Written whole by GetFormProps before the match is computed.
    StabilityProp stabilityProp;
    ReactionProp reactionProp;
    GradeProp gradeProp;
    std::vector<CreatingPenaltyTime> creatingPenaltyTime;
    std::vector<int> penaltyGoalsTime;
    std::vector<int> penaltyNotGoalsTime;

    // Every field but the form props as a new line has it (the lists keep
    // their room for the next match). The tally is a byte copy of a new one
    // in 16-byte pieces, which the compiler makes a few vector stores (a
    // plain assignment becomes a string store, slow to start for a record
    // this small).
    void ResetForMatch() {
      static_assert(std::is_trivially_copyable_v<MatchTally>);
      constexpr size_t kSize = sizeof(MatchTally);
      auto* to = reinterpret_cast<unsigned char*>(static_cast<MatchTally*>(this));
      const auto* from = reinterpret_cast<const unsigned char*>(&kFreshTally);
      size_t at = 0;
      for (; at + 16 <= kSize; at += 16) std::memcpy(to + at, from + at, 16);
      std::memcpy(to + at, from + at, kSize - at);
      creatingPenaltyTime.clear();
      penaltyGoalsTime.clear();
      penaltyNotGoalsTime.clear();
    }
  };
  static_assert(sizeof(TeamMemberInformation) == sizeof(MatchTally) + sizeof(StabilityProp) + sizeof(ReactionProp) +
                                                     sizeof(GradeProp) + 3 * sizeof(std::vector<int>),
                "a line's other fields belong in MatchTally, which ResetForMatch makes fresh");

  // One match of a league round; team 1 is the home side.
  struct CompetitionInformation {
    int team1 = 0;  // club numbers, from 1
    int team2 = 0;
    double team1FrontCourtCombatPowerScore = 0;
    double team2FrontCourtCombatPowerScore = 0;
    double team1MiddleCourtCombatPowerScore = 0;
    double team2MiddleCourtCombatPowerScore = 0;
    double team1BackCourtCombatPowerScore = 0;
    double team2BackCourtCombatPowerScore = 0;
    double team1_BallControlRate = 0;
    double team2_BallControlRate = 0;
    std::vector<TeamMemberInformation> team1Members;
    std::vector<TeamMemberInformation> team2Members;
    int team1RotationCount = 0;
    int team2RotationCount = 0;
    int firstHalf = 0;
    int firstHalfAllowance = 0;
    int secondHalf = 0;
    int secondHalfAllowance = 0;
    int team1Goals = 0;
    int team2Goals = 0;
    int team1Corner = 0;
    int team2Corner = 0;
    std::vector<CompetitionInformationText> team1Text;
    std::vector<CompetitionInformationText> team2Text;
  };

  // The date of one league round.
  struct CompetitionDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
  };

  // [round 0..29][match 0..7][0 home, 1 away] = league slot 1..16.
  using FixtureTable = std::array<std::array<std::array<int, 2>, 8>, 30>;
  static FixtureTable& youthTrainingCampCompetition;
  static std::array<CompetitionDate, 30>& youthTrainingCampCompetitionDate;
  // The weather of each match of the round about to be played, in fixture order.
  static std::array<std::string, 8>& weather;

  // Builds the fixture table and the round dates of the season that holds
  // today, and writes the user's travel into his club's league days.
  static void CreateYouthTrainingCampCompetition();
  // Writes "旅程时间" into slots 0 and 2 of every plan day (matched by month
  // and day) of a round in which this league slot plays.
  static void WriteTravel(int userLeagueSlot);

  // The eight matches of the round last played, by match slot; empty until
  // the first round of this run.
  static std::vector<CompetitionInformation>& competitionInformation;

  // ---- Form of the day: stability, reaction and grade props of every
  // member of both clubs of match slot `matchesCount`, filled in this order.
  static void GetStabilityProp(const std::vector<Team*>& team, int matchesCount, int team1Index, int team2Index);
  static void GetReactionProps(const std::vector<Team*>& team, int matchesCount, int team1Index, int team2Index);
  static void GetGradeProp(const std::vector<Team*>& team, int matchesCount, int team1Index, int team2Index);
  // The three in one on the match's fresh lines: the same props and draws,
  // every prop written (those the three leave alone as 0), and while nobody
  // watches the draws, one pass over each member (the stability generator and
  // the reaction draws' seeds are separate streams, so their order between
  // members does not change a value).
  static void GetFormProps(const std::vector<Team*>& team, int matchesCount, int team1Index, int team2Index);
  // One reaction draw around `stabilityProp`; nothing changes below level 1.
  static void GetReactionValue(int reactionValue, int& reactionProp, int stabilityProp);
  // The weight of a level (1.0 .. 36.0); nothing changes below level 1.
  static void GetGrade(int reactionPropValue, double& GradeProp);
  // The weight of a level, 0 below level 1.
  static double GradeWeight(int level);

  // ---- Strength: the front, middle and back combat power of the club at
  // `teamIndex` from the starters of its current team sheet, one decimal each.
  // With `lines` (the club's match lines), each rated starter's rating is
  // kept in his line. With `heldCodes` (by member index: the code whose skill
  // groups his copy holds at that code, -1 none), as the caller has just
  // found them, the copies' groups are not compared again.
  static std::array<double, 3> GetCombatPowerScore(const std::vector<Team*>& team, int teamIndex,
                                                   std::vector<TeamMemberInformation>* lines = nullptr,
                                                   const std::vector<signed char>* heldCodes = nullptr);
  // The copy's GetGKGrade (`keeper`) or GetGrade: the one kept in his line
  // when it is of that kind, else worked out.
  static double CopyRating(const Character& copy, const TeamMemberInformation& line, bool keeper);
  // The three powers from the mean ratings and sizes of the front, middle
  // and back groups (the keeper counted in the back) and the coach's factor.
  static std::array<double, 3> CombatPowerOf(double coachFactor, double F, double M, double B, int nF, int nM, int nB);
  // The home side's possession, 0.30..0.70, from the powers in the match record.
  static double GetBallControlRate(int competitionInformationIndex);

  // ---- Shots: count 0..3; on target and goals from the count before
  // (-1 for a negative count or an unknown form letter).
  static int GetNumberOfShoots(int ShootGrade);
  static int GetNumberOfShootsOnTarget(int numberOfShoot, const std::string& state, int ShootOnTargetGrade);
  static int GetNumberOfGoals(int numberOfShootOnTarget, const std::string& state, int GoalsGrade);

  // ---- Passing.
  static int GetShortPassCount(int shortPassGrade, const std::string& state, const std::string& position);
  static int GetKillerPassCount(int killerPassGrade);
  static int GetCrossCount(int crossGrade, const std::string& position);

  // ---- Defence.
  static int GetTackle(int tackleGrade, int aggressiveness, const std::string& state);
  static int GetPossessionLost(int possessionLostGrade, const std::string& state, const std::string& positiion);
  static int GetInterception(int interceptionGrade, int aggressiveness, const std::string& state);
  static int GetClearanceKick(int clearanceKickGrade);
  static int GetSave(const std::vector<Team*>& teams, int teamIndex, int characterIndex, int saveGrade);

  // ---- Fouls, offsides, penalties won and cards.
  static int GetFoul(int foulGrade, const std::string& position);
  static int GetOffside(const std::string& position);
  static int GetCreatingPenalty(int creatingPenaltyGrade);
  static int GetYellowCardCount(int yellowCardGrade);
  static int GetRedCardCount(int redCardGrade, int yellowCardCount);

  // Whether the footballer is injured in the match of this slot.
  static bool GetInjury(const std::vector<Team*>& team, int teamIndex, int characterIndex,
                        int competitionInformationIndex);

  // ---- One footballer's line of a whole match, for the home or away side.
  static void GetTeam1CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                                      int characterIndex);
  static void GetTeam2CompetitionData(const std::vector<Team*>& team, int competitionInformationIndex, int team2Index,
                                      int characterIndex);
  // The lines of members[0..count) of side 1 (home) or 2 (away), one after
  // another as those routines make them, with the match's terms read once.
  static void GetSideLines(const std::vector<Team*>& team, int competitionInformationIndex, int teamIndex, int side,
                           const int* members, int count);

  // ---- After the substitutions: counts scaled by minutes (cards booked as
  // fouls), assists, penalties, free kicks and corners of one match.
  static void GetRealData(int competitionInformationIndex);
  static void GetAssisting(const std::vector<Team*>& teams, int team1Index, int team2Index,
                           int competitionInformationIndex);
  static void GetPenaltyGoals(const std::vector<Team*>& teams, int team1Index, int team2Index,
                              int competitionInformationIndex);
  static void GetFreeGoals(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                           int team2Index);
  static void GetCornerCount(int competitionInformationIndex);
  // The five in that order, with each side's members who played found once.
  static void SettleMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                          int team2Index);

  // ---- League round (src/league/): the round driver and the steps of one
  // match that it runs, in the order it runs them.
  // The score ticker of the last round (the main screen shows it).
  static std::string& competitionInfromationText;
  // How often the user's club's match of a scripted story date is computed
  // at most before the last attempt's result stands.
  static constexpr int kStoryAttempts = 100;

  // Plays the eight matches of the round `team[0].numberOfYouthTrainingCampCompetitions`
  // (0..29) on the sheets, combat powers and weather the caller prepared.
  static void YouthTrainingCampCompetition(const std::vector<Team*>& team);
  // One prepared match: starters' lines cut at red cards and injuries, the
  // substitutions, playing time and the engine's post-match steps.
  static void GetCompetitionData(const std::vector<Team*>& team, int i, int team1Index, int team2Index);
  // Injured starters replaced by fitting players, in chains.
  static void GetInjuryRotation(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                int competitionInformationIndex);
  // A sent-off starting goalkeeper replaced, one per side.
  static void GKRedCard(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                        int team2Index);
  static void Team1GKRedCardOrInjury(const std::vector<Team*>& teams, int competitionInformationIndex,
                                     int team1Index, int team1GKIndex);
  static void Team2GKRedCardOrInjury(const std::vector<Team*>& teams, int competitionInformationIndex,
                                     int team2Index, int team2GKIndex);
  // The rotation players brought on for the starters in the poorest form.
  static void GetNormalRotation(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                int competitionInformationIndex);
  // Cards and injuries of the match booked on the footballers.
  static void GetSuspension(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                            int team2Index);
  static void SetInjury(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                        int team2Index);
  // Match ratings, then their change by goals conceded and the clamp to 3..15.
  static void SetCompetitionGrade(int competitionInformationIndex);
  static void SetCompetitionGradeCompensation(const std::vector<Team*>& teams, int competitionInformationIndex,
                                              int team1Index, int team2Index);
  // SetCompetitionGrade then SetCompetitionGradeCompensation, in one pass
  // over each side (the goals already counted in team1Goals/team2Goals).
  static void RateMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                        int team2Index);
  // RateMatch, SetCompetitionMVP and SetMatchEffects over the members listed
  // for each side (PlayedMembers after the match: a member not listed has no
  // playing time and no rating; Debug builds check it).
  static void RateMatch(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                        int team2Index, std::span<const int> played1, std::span<const int> played2);
  static void SetCompetitionMVP(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                int team2Index, std::span<const int> played1, std::span<const int> played2);
  static void SetMatchEffects(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                              int team2Index, std::span<const int> played1, std::span<const int> played2);
  // The match's effects: man of the match, trust, stamina, fame, determinacy.
  static void SetCompetitionMVP(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                int team2Index);
  static void SetCompetitionTrustValueOfHeadCoach(const std::vector<Team*>& teams, int competitionInformationIndex,
                                                  int team1Index, int team2Index);
  static void SetSubBrawn(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                          int team2Index);
  static void SetAddFansNumberAndReputation(const std::vector<Team*>& teams, int competitionInformationIndex,
                                            int team1Index, int team2Index);
  static void GetIncome(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                        int team2Index);
  // SetCompetitionTrustValueOfHeadCoach, SetSubBrawn,
  // SetAddFansNumberAndReputation and GetIncome in one pass over each side.
  static void SetMatchEffects(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                              int team2Index);
  // The news of one match of the round: scorers of two or more, winning runs.
  static void GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                         int team2Index);
  // The same with the league-table order already worked out (LeagueTableOrder).
  static void GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                         int team2Index, const std::vector<int>& tableOrder);
  // The club list indexes in league-table order (every club's table line
  // recomputed first); clubs equal on all keys keep their list order.
  static std::vector<int> LeagueTableOrder(const std::vector<Team*>& team);
  // A member's goals: open play, penalties and free kicks (inline: the
  // match's later steps ask it of every member).
  static int GoalsOf(const TeamMemberInformation& m) {
    return m.numberOfSnatchGoals + m.numberOfBreakthroughGoals + m.numberOfLongRangeGoals + m.penaltyGoalsCount +
           m.freeGoals;
  }
  static int SideGoals(const std::vector<TeamMemberInformation>& members);

  // The program-start values of the league's part of the career record.
  static void Reset();

 private:
  // The side of a match: 1 home, 2 away.
  static std::vector<TeamMemberInformation>& MembersOf(CompetitionInformation& match, int side);
  static void GetSideCompetitionData(const std::vector<Team*>& team, int competitionInformationIndex, int teamIndex,
                                     int characterIndex, int side);
  static void GetHotNews(const std::vector<Team*>& team, int competitionInformationIndex, int team1Index,
                         int team2Index, const std::vector<int>& tableOrder, fc::Random& rng);
};

// The league's part of the career record.
struct LeagueState {
  CompetitionSystem::FixtureTable youthTrainingCampCompetition{};
  std::array<CompetitionSystem::CompetitionDate, 30> youthTrainingCampCompetitionDate{};
  std::array<std::string, 8> weather{};
  std::vector<CompetitionSystem::CompetitionInformation> competitionInformation;
  std::string competitionInfromationText;
  static LeagueState& Running();
};

// Statics whose types are nested records are bound once the class is complete.
inline CompetitionSystem::FixtureTable& CompetitionSystem::youthTrainingCampCompetition =
    LeagueState::Running().youthTrainingCampCompetition;
inline std::array<CompetitionSystem::CompetitionDate, 30>& CompetitionSystem::youthTrainingCampCompetitionDate =
    LeagueState::Running().youthTrainingCampCompetitionDate;
inline std::array<std::string, 8>& CompetitionSystem::weather = LeagueState::Running().weather;
inline std::vector<CompetitionSystem::CompetitionInformation>& CompetitionSystem::competitionInformation =
    LeagueState::Running().competitionInformation;
inline std::string& CompetitionSystem::competitionInfromationText = LeagueState::Running().competitionInfromationText;
inline void CompetitionSystem::Reset() { LeagueState::Running() = LeagueState{}; }
inline const CompetitionSystem::MatchTally CompetitionSystem::kFreshTally{};
