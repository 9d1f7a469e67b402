// What a league match leaves on the footballers who played: each side's man
// of the match, head-coach trust by rating against the side's mean, stamina
// for the minutes, reputation and fans for standout numbers, determinacy EXP.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>
#include <tuple>
#include <utility>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/PlayedMembers.h"
#include "match/PositionText.h"
#include "platform/Log.h"
#include "platform/Rounding.h"
#include "world/WorldState.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The home then the away club with its member records.
template <typename Step>
void ForEachSide(const std::vector<Team*>& teams, int slot, int team1Index, int team2Index, Step step) {
  CompetitionSystem::CompetitionInformation& match = CompetitionSystem::competitionInformation.at(slot);
  step(*teams.at(team1Index), match.team1Members, match);
  step(*teams.at(team2Index), match.team2Members, match);
}

int FullLength(const CompetitionSystem::CompetitionInformation& match) {
  return match.firstHalf + match.firstHalfAllowance + match.secondHalf + match.secondHalfAllowance;
}

// Every member index of a side, in order.
std::vector<int> AllOf(const std::vector<Member>& members) {
  std::vector<int> all(members.size());
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// The first of the played members largest by (rating, goals, ability, fans).
// The ability is a rating of the copy, worked out only for the members level
// on rating and goals with the best, the only ones it can decide between:
// when the best stands alone, he is the man of the match at once.
// `listed`: the member indexes to read, in member order (every member, or
// those who played).
void ChooseMVP(const Team& club, std::vector<Member>& members, std::span<const int> listed) {
  int best = -1;
  int level = 0;  // the played members level with the best so far
  std::pair<double, int> lead{};
  for (const auto k : listed) {
    if (members[k].playingTime <= 0) continue;
    const std::pair own(members[k].competitionGrade, CompetitionSystem::GoalsOf(members[k]));
    if (best < 0 || lead < own) {
      best = static_cast<int>(k);
      lead = own;
      level = 1;
    } else if (own == lead) {
      ++level;
    }
  }
  if (best < 0) return;
  if (level == 1) {
    members[best].isMVP = true;
    return;
  }
  auto rest = [&club, &members](size_t k) {
    const Character& copy = *club.cloneCharacter.at(k);
    const double ability =
        CompetitionSystem::CopyRating(copy, members[k], PositionText::Contains(copy.position.position1, "GK"));
    return std::pair(ability, club.characters.at(k)->fansNumber);
  };
  std::pair<double, int> bestRest{};
  int chosen = -1;
  for (const auto k : listed) {
    if (static_cast<int>(k) < best || members[k].playingTime <= 0 ||
        std::pair(members[k].competitionGrade, CompetitionSystem::GoalsOf(members[k])) != lead)
      continue;
    const auto r = rest(static_cast<size_t>(k));
    if (chosen < 0 || bestRest < r) {
      chosen = static_cast<int>(k);
      bestRest = r;
    }
  }
  members[chosen].isMVP = true;
}

// The trust change of a rating `d` away from the mean after `share` of the match.
int TrustChange(double d, double share) {
  const int a = fc::RoundEvenToInt((std::abs(d) - 2) * 10);
  return fc::RoundAwayToInt(share * std::min(a, 10));
}

// The side's mean rating (to one place) for the trust changes; false when
// nobody played.
bool MeanRating(const std::vector<Member>& members, std::span<const int> listed, double& mean) {
  double sum = 0;
  int played = 0;
  for (const auto k : listed) {
    const Member& m = members[k];
    if (m.playingTime <= 0) continue;
    sum += m.competitionGrade;
    ++played;
  }
  if (played == 0) return false;
  mean = fc::RoundAway(sum / played, 1);
  return true;
}

// A rated member's trust moved by his rating against the side's mean, in a
// match of L minutes.
void MoveTrustOf(const Member& m, Character& f, double mean, int L) {
  const double d = m.competitionGrade - mean;
  if (d >= -2 && d <= 2) return;
  const double share = fc::RoundAway(static_cast<double>(m.playingTime) / L, 2);
  if (d > 2)
    f.AddTrustValueOfHeadCoach(TrustChange(d, share));
  else
    f.SubTrustValueOfHeadCoach(TrustChange(d, share));
}

void MoveTrust(const Team& club, const std::vector<Member>& members, int L) {
  double mean = 0;
  if (!MeanRating(members, AllOf(members), mean)) return;
  for (size_t k = 0; k < members.size(); ++k)
    if (members[k].competitionGrade > 0) MoveTrustOf(members[k], *club.characters.at(k), mean, L);
}

// The user's saving by his dressing-room grade after more than a half.
int DressingRoomSaving(const std::string& rank) {
  static constexpr std::pair<const char*, int> kSaving[] = {{"S", -25}, {"A", -23}, {"B", -21},
                                                           {"C", -19}, {"D", -17}, {"E", -15}};
  for (const auto& [letter, k] : kSaving)
    if (rank == letter) return k;
  return 0;
}

// The stamina of a member who played t minutes, the first half lasting
// `firstHalf`.
void SpendStaminaOf(int t, Character& f, int firstHalf) {
  if (t <= firstHalf)
    f.SubBrawn(t);
  else if (&f == world::playerCharacter)
    f.SubBrawn(t + DressingRoomSaving(f.PlayerDressingRoomRank));
  else
    f.SubBrawn(t - 19);
}

void SpendStamina(const Team& club, const std::vector<Member>& members, int firstHalf) {
  for (size_t k = 0; k < members.size(); ++k)
    if (members[k].playingTime > 0) SpendStaminaOf(members[k].playingTime, *club.characters.at(k), firstHalf);
}

// The determinacy EXP of a match played: AddDeterminacyEXP(200) by the whole
// amount's steps, the same growth.
void GainDeterminacy(Character& f) {
  Mentality& m = f.mentality;
  AttributeGrowth::Grow(m.determinacyEXP, m.determinacy, m.max_Determinacy, 200);
}

void AddFame(const Member& m, Character& f) {
  const int G = CompetitionSystem::GoalsOf(m);
  const int A = m.assistCount;
  const int P = m.shortPassCount + m.killerPassCount + m.crossCount;
  const int D = m.interceptionCount + m.clearanceKickCount + m.saveCount + m.tackleCount;
  const int S = m.saveCount;
  if (G == 1) f.reputation += 5;
  if (G == 2) f.reputation += 15;
  if (G == 3) f.reputation += 30;
  if (G >= 4) f.reputation += 15 * G - 15;
  if (A > 0) f.reputation += 5 * A;
  if (P > 100) f.reputation += 3;
  if (D > 7) f.reputation += 3;
  if (S > 5) f.reputation += 3;
  if (m.yellowCard == 1) f.reputation += 1;
  if (m.redCard == 1) f.reputation += m.yellowCard == 2 ? 2 : 3;
  if (G > 0) f.fansNumber += 50000 * G;
  if (A > 0) f.fansNumber += 50000 * A;
  if (P > 100) f.fansNumber += 30000;
  if (D > 5) f.fansNumber += 30000;
  if (S > 3) f.fansNumber += 30000;
}

// A side's four effects in one pass over the members listed: each member's
// effects touch only his own record, each a different part of it, so one
// pass gives what the four steps give.
void SideEffects(const Team& club, const std::vector<Member>& members,
                 const CompetitionSystem::CompetitionInformation& match, std::span<const int> listed) {
  double mean = 0;
  const bool rated = MeanRating(members, listed, mean);
  const int L = FullLength(match);
  const int firstHalf = match.firstHalf + match.firstHalfAllowance;
  for (const auto k : listed) {
    const Member& m = members[k];
    if (m.competitionGrade <= 0 && m.playingTime <= 0) continue;
    Character& f = *club.characters.at(static_cast<size_t>(k));
    if (rated && m.competitionGrade > 0) MoveTrustOf(m, f, mean, L);
    if (m.playingTime <= 0) continue;
    SpendStaminaOf(m.playingTime, f, firstHalf);
    AddFame(m, f);
    GainDeterminacy(f);
  }
}

// The listed members of a side, those who played: Debug builds check that
// no other member played or holds a rating (what the steps read of them).
std::span<const int> OnlyListed(const std::vector<Member>& members, std::span<const int> listed) {
#ifndef NDEBUG
  size_t next = 0;
  for (size_t k = 0; k < members.size(); ++k) {
    if (next < listed.size() && static_cast<size_t>(listed[next]) == k) {
      ++next;
      continue;
    }
    if (members[k].playingTime > 0 || members[k].competitionGrade > 0) {
      fc::Log::Write("SetMatchEffects: a member left off the list played or holds a rating");
      std::abort();
    }
  }
  if (next != listed.size()) {
    fc::Log::Write("SetMatchEffects: the list holds no member of the side");
    std::abort();
  }
#else
  (void)members;
#endif
  return listed;
}

}  // namespace

void CompetitionSystem::SetCompetitionMVP(const std::vector<Team*>& teams, int competitionInformationIndex,
                                          int team1Index, int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto&) {
                const PlayedMembers played(members);
                ChooseMVP(club, members, played.List());
              });
}

void CompetitionSystem::SetCompetitionMVP(const std::vector<Team*>& teams, int competitionInformationIndex,
                                          int team1Index, int team2Index, std::span<const int> played1,
                                          std::span<const int> played2) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  ChooseMVP(*teams.at(team1Index), match.team1Members, OnlyListed(match.team1Members, played1));
  ChooseMVP(*teams.at(team2Index), match.team2Members, OnlyListed(match.team2Members, played2));
}

void CompetitionSystem::SetCompetitionTrustValueOfHeadCoach(const std::vector<Team*>& teams,
                                                            int competitionInformationIndex, int team1Index,
                                                            int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto& match) {
                MoveTrust(club, members, FullLength(match));
              });
}

void CompetitionSystem::SetSubBrawn(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                    int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto& match) {
                SpendStamina(club, members, match.firstHalf + match.firstHalfAllowance);
              });
}

void CompetitionSystem::SetAddFansNumberAndReputation(const std::vector<Team*>& teams,
                                                      int competitionInformationIndex, int team1Index,
                                                      int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto&) {
                for (size_t k = 0; k < members.size(); ++k)
                  if (members[k].playingTime > 0) AddFame(members[k], *club.characters.at(k));
              });
}

void CompetitionSystem::GetIncome(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                  int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto&) {
                for (size_t k = 0; k < members.size(); ++k)
                  if (members[k].playingTime > 0) GainDeterminacy(*club.characters.at(k));
              });
}

void CompetitionSystem::SetMatchEffects(const std::vector<Team*>& teams, int competitionInformationIndex,
                                        int team1Index, int team2Index) {
  ForEachSide(teams, competitionInformationIndex, team1Index, team2Index,
              [](const Team& club, std::vector<Member>& members, auto& match) {
                SideEffects(club, members, match, AllOf(members));
              });
}

void CompetitionSystem::SetMatchEffects(const std::vector<Team*>& teams, int competitionInformationIndex,
                                        int team1Index, int team2Index, std::span<const int> played1,
                                        std::span<const int> played2) {
  CompetitionInformation& match = competitionInformation.at(competitionInformationIndex);
  SideEffects(*teams.at(team1Index), match.team1Members, match, OnlyListed(match.team1Members, played1));
  SideEffects(*teams.at(team2Index), match.team2Members, match, OnlyListed(match.team2Members, played2));
}
