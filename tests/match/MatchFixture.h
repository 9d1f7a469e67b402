#pragma once
// A match between two clubs of a new career, set up by hand the way the
// round driver does: match-day copies, team-sheet roles, eight fresh match
// records with one member record per member, and slot 0 holding the match.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"

namespace matchtest {

using Member = CompetitionSystem::TeamMemberInformation;

class MatchFixture {
 public:
  static constexpr int kSlot = 0;

  explicit MatchFixture(int homeNumber = 1, int awayNumber = 2) : home_(homeNumber - 1), away_(awayNumber - 1) {
    for (Team* club : {&home(), &away()}) MakeCopies(*club);
    CompetitionSystem::competitionInformation.assign(8, {});
    auto& match = Match();
    match.team1 = homeNumber;
    match.team2 = awayNumber;
    match.team1Members = FreshMembers(home());
    match.team2Members = FreshMembers(away());
    match.firstHalf = match.secondHalf = 45;
    match.firstHalfAllowance = match.secondHalfAllowance = 2;
    match.team1_BallControlRate = match.team2_BallControlRate = 0.5;
  }

  const std::vector<Team*>& clubs() const { return world.clubs(); }
  Team& home() const { return world.club(home_ + 1); }
  Team& away() const { return world.club(away_ + 1); }
  int homeIndex() const { return home_; }
  int awayIndex() const { return away_; }
  static CompetitionSystem::CompetitionInformation& Match() {
    return CompetitionSystem::competitionInformation[kSlot];
  }
  static Member& HomeMember(int j) { return Match().team1Members.at(j); }
  static Member& AwayMember(int j) { return Match().team2Members.at(j); }

  // Plays member j of `club` at `code` on the match day.
  static void PlayAt(Team& club, int j, const std::string& code) {
    Character& copy = *club.cloneCharacter.at(j);
    copy.position.position1 = code;
    copy.characterSkill.GetSkillProp(copy);
  }
  // Every reaction prop of a member at `level`, every grade prop at `grade`.
  static void SetProps(Member& m, int level, double grade) {
    m.reactionProp.skillReactionProp.fill(level);
    m.reactionProp.offendReactionProp = m.reactionProp.defendReactionProp = m.reactionProp.passReactionProp = level;
    m.gradeProp.skillGradeProp.fill(grade);
    m.gradeProp.offendGradeProp = m.gradeProp.bounceGradeProp = m.gradeProp.explosivenessGradeProp =
        m.gradeProp.legStrengthGradeProp = grade;
  }
  static void SetMinutes(Member& m, int start, int end) {
    m.startTime = start;
    m.endTime = end;
    m.playingTime = end - start;
  }

  WorldFixture world;

 private:
  static void MakeCopies(Team& club) {
    club.cloneCharacter.clear();
    for (Character* member : club.characters) {
      Character* copy = member->Clone();
      copy->position.position1 = member->position.position1;
      copy->characterSkill.GetSkillProp(*copy);
      club.cloneCharacter.push_back(copy);
    }
  }
  static std::vector<Member> FreshMembers(const Team& club) {
    return std::vector<Member>(club.characters.size());
  }

  int home_;
  int away_;
};

}  // namespace matchtest
