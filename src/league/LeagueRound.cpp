// The round driver of the youth league: the eight matches of the current
// round prepared, computed and booked one after the other, then the round's
// news, the score ticker and the league table with its news.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>

#include "calendar/GameDate.h"
#include "career/NewsList.h"
#include "club/Team.h"
#include "footballer/Character.h"
#include "footballer/Position.h"
#include "league/MatchSide.h"
#include "loop/WeeklyRecords.h"
#include "match/CompetitionSystem.h"
#include "match/PlayedMembers.h"
#include "match/PositionText.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Rounding.h"
#include "world/WorldState.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;
using Match = CompetitionSystem::CompetitionInformation;

// The list index of the first club in the league slot, or 0 when none is.
int ClubInSlot(const std::vector<Team*>& team, int leagueSlot, int& teamNumber) {
  for (const Team* club : team) {
    if (club->rankingOfYouthTrainingCampCompetitions != leagueSlot) continue;
    teamNumber = club->teamNumber;
    return club->teamNumber - 1;
  }
  return 0;
}

// The club's match lines made fresh: every field but the form props as a new
// line has it (GetFormProps writes those whole before they are read). The
// last round's lines are reused in place.
void FreshMembers(const Team& club, std::vector<Member>& members) {
  const size_t kept = std::min(members.size(), club.characters.size());
  for (size_t k = 0; k < kept; ++k) members[k].ResetForMatch();
  members.resize(club.characters.size());
}

// What the match-day boost adds to each skill and to the three mentalities.
struct Boost {
  std::array<int, Skill::kCount> skill{};
  int offend = 0, defend = 0, pass = 0;
};

void RaiseSkills(Boost& boost, const std::vector<int>& group, size_t from, int by) {
  for (size_t e = from; e < group.size(); ++e)
    if (group[e] >= 0 && group[e] < Skill::kCount) boost.skill[group[e]] += by;
}

void RaiseMentality(Boost& boost, int selector, int by) {
  if (selector == 0) boost.offend += by;
  if (selector == 1) boost.defend += by;
  if (selector == 2) boost.pass += by;
}

// The boost of a copy with these skill groups: each skill once by its group,
// the mentalities its groups name (a goalkeeper's are fixed).
Boost BoostOf(bool keeper, const std::vector<int>& group1, const std::vector<int>& group2,
              const std::vector<int>& group3) {
  Boost boost;
  if (keeper) {
    RaiseSkills(boost, group1, 1, 5);
    RaiseSkills(boost, group2, 0, 3);
    RaiseSkills(boost, group3, 2, 1);
    boost.pass += 5;
    boost.defend += 1;
    boost.offend += 1;
    return boost;
  }
  const std::pair<const std::vector<int>*, int> groups[] = {{&group1, 5}, {&group2, 3}, {&group3, 1}};
  for (auto [group, by] : groups) {
    if (group->empty()) continue;
    RaiseSkills(boost, *group, 1, by);
    RaiseMentality(boost, (*group)[0], by);
  }
  return boost;
}

// The boost of a copy at each position code holding that code's own groups,
// worked out once (only the goalkeeper's code text holds "GK").
struct CodeBoost {
  Boost boost;
};

const std::array<CodeBoost, Position::kCount>& CodeBoosts() {
  static const auto kBoosts = [] {
    std::array<CodeBoost, Position::kCount> boosts;
    for (int k = 0; k < Position::kCount; ++k) {
      const auto groups = Skill::GroupsOf(k);
      boosts[k] = {BoostOf(k == Position::kGoalkeeperIndex, *groups[0], *groups[1], *groups[2])};
    }
    return boosts;
  }();
  return kBoosts;
}

void Apply(Character& copy, const Boost& boost) {
  for (int k = 0; k < Skill::kCount; ++k) copy.characterSkill.skillProp[k] += boost.skill[k];
  copy.mentality.offend += boost.offend;
  copy.mentality.defend += boost.defend;
  copy.mentality.pass += boost.pass;
}

// The match-day boost of one copy: each skill once by its group, the
// mentalities its groups name, every body value +2. Nothing is capped. A
// copy at a code holding that code's groups (nearly every one) takes the
// code's boost, all skills in one pass; any other is worked out from his
// groups. The sums are the same either way. Returns the code whose groups
// the copy holds at that code, -1 for none.
int Strengthen(Character& copy, const std::array<CodeBoost, Position::kCount>& boosts) {
  Skill& s = copy.characterSkill;
  const int code = Position::CodeIndex(copy.position.position1);
  const CodeBoost* atCode = code >= 0 ? &boosts[code] : nullptr;
  if (atCode != nullptr && s.HoldsGroupsOf(code)) {
#ifndef NDEBUG
    // Debug builds check the code's boost against the one of the copy's groups.
    const Boost check =
        BoostOf(PositionText::Contains(copy.position.position1, "GK"), s.skillProp1, s.skillProp2, s.skillProp3);
    const Boost& boost = atCode->boost;
    if (check.skill != boost.skill || check.offend != boost.offend || check.defend != boost.defend ||
        check.pass != boost.pass) {
      fc::Log::Write("Strengthen: a code's boost differs from the copy's own");
      std::abort();
    }
#endif
    Apply(copy, atCode->boost);
  } else {
    atCode = nullptr;
    Apply(copy, BoostOf(PositionText::Contains(copy.position.position1, "GK"), s.skillProp1, s.skillProp2,
                        s.skillProp3));
  }
  Skeleton& b = copy.characterSkeleton;
  b.explosiveness += 2;
  b.limitingVelocity += 2;
  b.reaction += 2;
  b.bounce += 2;
  b.flexible += 2;
  b.strong += 2;
  b.balence += 2;
  b.legStrength += 2;
  b.stamina += 2;
  b.antipodal += 2;
  return atCode != nullptr ? code : -1;
}

// Each side's copies, by member index: the code whose groups the copy holds
// at that code as the boost found it, -1 for none (kept between matches, so
// that a match allocates nothing for it).
std::vector<signed char> heldCodes[2];

void StorePowers(const std::vector<Team*>& team, int t1, int t2, Match& match) {
  // The starters' ratings are kept in their lines for the match's later orders.
  const auto p1 = CompetitionSystem::GetCombatPowerScore(team, t1, &match.team1Members, &heldCodes[0]);
  const auto p2 = CompetitionSystem::GetCombatPowerScore(team, t2, &match.team2Members, &heldCodes[1]);
  match.team1FrontCourtCombatPowerScore = p1[0];
  match.team1MiddleCourtCombatPowerScore = p1[1];
  match.team1BackCourtCombatPowerScore = p1[2];
  match.team2FrontCourtCombatPowerScore = p2[0];
  match.team2MiddleCourtCombatPowerScore = p2[1];
  match.team2BackCourtCombatPowerScore = p2[2];
}

int MemberIndexOf(const Team& club, const Character* footballer) {
  const auto it = std::find(club.characters.begin(), club.characters.end(), footballer);
  return it == club.characters.end() ? -1 : static_cast<int>(it - club.characters.begin());
}

bool UserClubPlays(const Match& match) {
  const Character* user = world::playerCharacter;
  return user != nullptr && user->youthTrainingCampTeamNumber != 0 &&
         (match.team1 == user->youthTrainingCampTeamNumber || match.team2 == user->youthTrainingCampTeamNumber);
}

// The user's line in this match, or an empty one when he is not a member.
Member UserLine(const std::vector<Team*>& team, const Match& match) {
  const int number = world::playerCharacter->youthTrainingCampTeamNumber;
  const bool home = match.team1 == number;
  const Team& club = *team.at(number - 1);
  const int k = MemberIndexOf(club, world::playerCharacter);
  const std::vector<Member>& members = home ? match.team1Members : match.team2Members;
  return k >= 0 && k < static_cast<int>(members.size()) ? members[k] : Member{};
}

bool Today(int year, int month, int day) {
  return GameDate::year == year && GameDate::month == month && GameDate::day == day;
}

// The scripted outcome of the user's club's match on the three story dates;
// true when no script applies.
bool StoryHolds(const std::vector<Team*>& team, const Match& match) {
  if (!UserClubPlays(match)) return true;
  const int number = world::playerCharacter->youthTrainingCampTeamNumber;
  const bool home = match.team1 == number;
  if (Today(2022, 8, 13)) {
    const int own = CompetitionSystem::SideGoals(home ? match.team1Members : match.team2Members);
    const int other = CompetitionSystem::SideGoals(home ? match.team2Members : match.team1Members);
    return own < other;
  }
  const bool yellowDay = Today(2022, 8, 27);
  if (!yellowDay && !Today(2022, 9, 10)) return true;
  const Member line = UserLine(team, match);
  if (line.endTime - line.startTime < 1) return true;
  return yellowDay ? line.yellowCard == 1 : line.isInjury;
}

bool IsStoryDate() { return Today(2022, 8, 13) || Today(2022, 8, 27) || Today(2022, 9, 10); }

// Back to the state before the match was computed; the form props, powers,
// halves and possession stay.
void ResetMatch(const std::vector<Team*>& team, int t1, int t2, Match& match) {
  for (std::vector<Member>* members : {&match.team1Members, &match.team2Members})
    for (Member& m : *members) m.ResetForMatch();
  for (int index : {t1, t2})
    for (Character* copy : team.at(index)->cloneCharacter) copy->position.position3.clear();
  match.team1RotationCount = match.team2RotationCount = 5;
  match.team1Text.clear();
  match.team2Text.clear();
}

// On a story date the user's club's match is computed again until the script
// holds, at most kStoryAttempts times; the last attempt then stands (the
// script cannot always be reached, e.g. a starter whose injury chance is 0).
void ComputeMatch(const std::vector<Team*>& team, int v, int t1, int t2) {
  Match& match = CompetitionSystem::competitionInformation[v];
  CompetitionSystem::GetCompetitionData(team, v, t1, t2);
  if (!IsStoryDate() || !UserClubPlays(match)) return;
  for (int attempt = 1; attempt < CompetitionSystem::kStoryAttempts && !StoryHolds(team, match); ++attempt) {
    ResetMatch(team, t1, t2, match);
    CompetitionSystem::GetCompetitionData(team, v, t1, t2);
  }
}

void WriteUserLine(const std::vector<Team*>& team, const Match& match) {
  if (!UserClubPlays(match)) return;
  const int number = world::playerCharacter->youthTrainingCampTeamNumber;
  const bool home = match.team1 == number;
  const Team& own = *team.at(number - 1);
  const Team& other = *team.at((home ? match.team2 : match.team1) - 1);
  const int k = own.numberOfYouthTrainingCampCompetitions;
  if (k < 0 || k >= WeeklyState::kRounds) {
    fc::Log::Write("周结算: 轮次 " + std::to_string(k) + " 超出范围, 本轮的比赛记录未写入");
    return;
  }
  WeeklyState::Running().playerMatch[k] = WeeklyMatchLine(
      home, other.teamName, home ? match.team1Goals : match.team2Goals, home ? match.team2Goals : match.team1Goals,
      UserLine(team, match));
}

// The determinacy of each side's members as their match began, by member
// index (kept between matches, so that a match allocates nothing for it).
std::vector<int> kickOffDeterminacy[2];

// Notes each member's determinacy at kick-off and runs down his matches to
// sit out (nothing before the match's end reads them), in one pass.
void KickOff(const Team& club, std::vector<int>& determinacy) {
  determinacy.resize(club.characters.size());
  for (size_t k = 0; k < determinacy.size(); ++k) {
    Character& footballer = *club.characters[k];
    determinacy[k] = footballer.mentality.determinacy;
    if (footballer.numberOfSuspensions > 0) footballer.numberOfSuspensions -= 1;
  }
}

// The rating of a played member for his club's result row. The team sheet
// rated every member for this round, and of what a rating reads a league
// match changes on the real footballers only the determinacy (the EXP for
// playing): while it stands where it stood at kick-off, the sheet's rating is
// his rating. Debug builds check it against a fresh one.
double PlayedRating(const Team& club, size_t k, int kickOffDeterminacy) {
  const Character& f = *club.characters.at(k);
  auto own = [&f] { return PositionText::Contains(f.position.position1, "GK") ? f.GetGKGrade() : f.GetGrade(); };
  const double* sheet = club.SheetRating(k);
  if (sheet == nullptr || f.mentality.determinacy != kickOffDeterminacy) return own();
#ifndef NDEBUG
  if (*sheet != own()) {
    fc::Log::Write("AppendResultRow: the team sheet's rating differs from the member's own");
    std::abort();
  }
#endif
  return *sheet;
}

// `goals`, `otherGoals`: the two sides' goals (SideGoals); `played`: the
// members who played (PlayedMembers), the ones rated. The row is made in
// place once its figures stand.
void AppendResultRow(Team& club, const Team& opponent, const std::vector<Member>& own, int goals, int otherGoals,
                     const std::vector<int>& determinacy, std::span<const int> played) {
  int assist = 0;
  for (const Member& m : own) assist += m.assistCount;
  double ratings = 0, grades = 0;
  for (const int k : played) {
    ratings += own[k].competitionGrade;
    grades += PlayedRating(club, static_cast<size_t>(k), determinacy.at(static_cast<size_t>(k)));
  }
  auto& row = club.teamCompetitionInformation.competitionInformation.emplace_back();
  row.otherTeamName = opponent.teamName;
  row.otherTeamGoals = otherGoals;
  row.goals = goals;
  row.assist = assist;
  // A side where nobody played (a sheet without starters) averages 0.
  if (const int n = static_cast<int>(played.size()); n > 0) {
    row.competitionGradeOfaverage = fc::RoundAway(ratings / n, 1);
    row.gradeOfaverage = fc::RoundAway(grades / n, 1);
  }
}

void TraceSide(const Team& club, const std::vector<Member>& members, const Match& match, int side, int v) {
  if (!fc::Log::Tracing()) return;
  int minutes = 0, shots = 0, onTarget = 0, snatch = 0, breakthrough = 0, longRange = 0, penalties = 0, free = 0;
  for (size_t k = 0; k < members.size(); ++k) {
    const Member& m = members[k];
    const Character& f = *club.characters.at(k);
    if (m.redCard > 0) fc::Log::Write(club.teamName + " " + f.characterName + " 被罚下, 第" + std::to_string(m.redCardTime) + "分钟");
    if (m.isInjury)
      fc::Log::Write(club.teamName + " " + f.characterName + " 受伤: " + f.injury.injuryName + " " +
                     std::to_string(f.injury.injuryTime) + "天");
    minutes += m.playingTime;
    shots += m.numberOfSnatchShoot + m.numberOfBreakthroughShoot + m.numberOfLongRangeShoot;
    onTarget += m.numberOfSnatchShootsOnTarget + m.numberOfBreakthroughShootsOnTarget + m.numberOfLongRangeShootsOnTarget;
    snatch += m.numberOfSnatchGoals;
    breakthrough += m.numberOfBreakthroughGoals;
    longRange += m.numberOfLongRangeGoals;
    penalties += m.penaltyGoalsCount;
    free += m.freeGoals;
  }
  const double power[3] = {side == 1 ? match.team1FrontCourtCombatPowerScore : match.team2FrontCourtCombatPowerScore,
                           side == 1 ? match.team1MiddleCourtCombatPowerScore : match.team2MiddleCourtCombatPowerScore,
                           side == 1 ? match.team1BackCourtCombatPowerScore : match.team2BackCourtCombatPowerScore};
  fc::Log::Write(club.teamName + " 控球率 " +
                 fc::FormatDouble(side == 1 ? match.team1_BallControlRate : match.team2_BallControlRate) +
                 " 总时间 " + std::to_string(minutes) + " 战斗力 " + fc::FormatDouble(power[0]) + "/" +
                 fc::FormatDouble(power[1]) + "/" + fc::FormatDouble(power[2]) + " 天气 " +
                 CompetitionSystem::weather[v]);
  for (size_t k = 0; k < members.size(); ++k) {
    const Member& m = members[k];
    if (m.playingTime <= 0) continue;
    fc::Log::Write(club.characters[k]->characterName + " " + std::to_string(m.startTime) + "-" +
                   std::to_string(m.endTime) + " 射门 " + std::to_string(m.numberOfSnatchShoot) + "/" +
                   std::to_string(m.numberOfBreakthroughShoot) + "/" + std::to_string(m.numberOfLongRangeShoot) +
                   " 射正 " + std::to_string(m.numberOfSnatchShootsOnTarget) + "/" +
                   std::to_string(m.numberOfBreakthroughShootsOnTarget) + "/" +
                   std::to_string(m.numberOfLongRangeShootsOnTarget) + " 进球 " + std::to_string(m.numberOfSnatchGoals) +
                   "/" + std::to_string(m.numberOfBreakthroughGoals) + "/" + std::to_string(m.numberOfLongRangeGoals) +
                   " 点球 " + std::to_string(m.penaltyGoalsCount) + " 任意球 " + std::to_string(m.freeGoals) +
                   " 传球 " + std::to_string(m.shortPassCount) + "/" + std::to_string(m.killerPassCount) + "/" +
                   std::to_string(m.crossCount) + " 丢失球权 " + std::to_string(m.possessionLost) + " 防守 " +
                   std::to_string(m.interceptionCount) + "/" + std::to_string(m.clearanceKickCount) + "/" +
                   std::to_string(m.saveCount) + "/" + std::to_string(m.tackleCount) + " 犯规 " +
                   std::to_string(m.foulCount) + " 越位 " + std::to_string(m.offsideCount) + " 造点 " +
                   std::to_string(m.creatingPenaltyCount) + " 助攻 " + std::to_string(m.assistCount) + " 黄牌 " +
                   std::to_string(m.yellowCard) + " 红牌 " + std::to_string(m.redCard) + " 评分 " +
                   fc::FormatDouble(m.competitionGrade));
  }
  fc::Log::Write(club.teamName + " 射门 " + std::to_string(shots) + " 射正 " + std::to_string(onTarget) + " 进球 " +
                 std::to_string(snatch) + "/" + std::to_string(breakthrough) + "/" + std::to_string(longRange) +
                 " 点球 " + std::to_string(penalties) + " 任意球 " + std::to_string(free));
}

void PlayMatch(const std::vector<Team*>& team, int r, int v) {
  Match& match = CompetitionSystem::competitionInformation[v];
  const auto& fixture = CompetitionSystem::youthTrainingCampCompetition.at(r).at(v);
  const int t1 = ClubInSlot(team, fixture[0], match.team1);
  const int t2 = ClubInSlot(team, fixture[1], match.team2);
  Team& home = *team.at(t1);
  Team& away = *team.at(t2);

  FreshMembers(home, match.team1Members);
  FreshMembers(away, match.team2Members);
  KickOff(home, kickOffDeterminacy[0]);
  KickOff(away, kickOffDeterminacy[1]);
  match.team1Text.clear();
  match.team2Text.clear();
  const auto& boosts = CodeBoosts();
  for (int side = 0; side < 2; ++side) {
    const auto& copies = (side == 0 ? home : away).cloneCharacter;
    std::vector<signed char>& held = heldCodes[side];
    held.resize(copies.size());
    for (size_t j = 0; j < copies.size(); ++j) {
      if (j + 1 < copies.size()) {  // the next copy fetched ahead: the records are far apart
        const Character& next = *copies[j + 1];
        __builtin_prefetch(&next.position.position1);
        __builtin_prefetch(next.characterSkill.skillProp.data());
        __builtin_prefetch(next.characterSkill.skillProp.data() + Skill::kCount - 1);
        __builtin_prefetch(&next.characterSkill.skillProp1);
        __builtin_prefetch(&next.mentality.offend);
        __builtin_prefetch(&next.characterSkeleton.explosiveness);
      }
      held[j] = static_cast<signed char>(Strengthen(*copies[j], boosts));
    }
  }
  StorePowers(team, t1, t2, match);
  fc::Random rng;
  match.firstHalf = 45;
  match.secondHalf = 45;
  match.firstHalfAllowance = rng.Next(2, 6);
  match.secondHalfAllowance = rng.Next(2, 6);
  match.team1RotationCount = match.team2RotationCount = 5;
  match.team1_BallControlRate = CompetitionSystem::GetBallControlRate(v);
  match.team2_BallControlRate = 1 - match.team1_BallControlRate;
  CompetitionSystem::GetFormProps(team, v, t1, t2);

  ComputeMatch(team, v, t1, t2);

  CompetitionSystem::GetSuspension(team, v, t1, t2);
  CompetitionSystem::SetInjury(team, v, t1, t2);
  // Nothing after this changes the lines' goals.
  const int goals1 = CompetitionSystem::SideGoals(match.team1Members);
  const int goals2 = CompetitionSystem::SideGoals(match.team2Members);
  match.team1Goals += goals1;
  match.team2Goals += goals2;
  // Who played is settled: the steps after visit only them.
  const PlayedMembers played1(match.team1Members);
  const PlayedMembers played2(match.team2Members);
  CompetitionSystem::RateMatch(team, v, t1, t2, played1.List(), played2.List());
  CompetitionSystem::SetCompetitionMVP(team, v, t1, t2, played1.List(), played2.List());
  CompetitionSystem::SetMatchEffects(team, v, t1, t2, played1.List(), played2.List());

  WriteUserLine(team, match);
  AppendResultRow(home, away, match.team1Members, goals1, goals2, kickOffDeterminacy[0], played1.List());
  AppendResultRow(away, home, match.team2Members, goals2, goals1, kickOffDeterminacy[1], played2.List());
  TraceSide(home, match.team1Members, match, 1, v);
  TraceSide(away, match.team2Members, match, 2, v);
  // Only those who played have a line to add.
  for (int k : played1.List())
    home.characters.at(k)->competitionInformation.SetCompetitionInformation(match.team1Members[k]);
  for (int k : played2.List())
    away.characters.at(k)->competitionInformation.SetCompetitionInformation(match.team2Members[k]);
}

NewsItem TableNews(const Team& leader, const std::string& titlecontext, const std::string& context,
                                    const char* type) {
  NewsItem news;
  news.title = (leader.characters.empty() ? std::string() : leader.characters[0]->country) + "青训营联赛";
  news.titlecontext = titlecontext;
  news.context = context;
  news.IsRead = false;
  news.type = type;
  news.year = GameDate::year;
  news.month = GameDate::month;
  news.day = GameDate::day;
  return news;
}

void PostTableNews(const std::vector<Team*>& team, const std::vector<int>& order) {
  if (order.empty()) return;
  for (size_t i = 0; i < team.size(); ++i) {
    Team& club = *team[i];
    club.leagueTable1Count = static_cast<int>(i) == order[0] ? club.leagueTable1Count + 1 : 0;
  }
  const Team& leader = *team[order[0]];
  const std::string name = "<color=red>" + leader.teamName + "</color>";
  if (leader.leagueTable1Count == 5)
    news::AddHotNews(TableNews(
        leader, name + "已经在榜首的位置上呆了连续5轮的时间，有谁能终结他们呢？",
        name + "至今为止都保持着火热的状态，目前他们的积分是" +
            std::to_string(leader.teamCompetitionInformation.teamScore) +
            "，这已经是他们连续5轮领跑积分榜了，他们还能保持这样的状态多久呢？让我们拭目以待。",
        "LeagueTable1Count5"));
  if (team[0]->numberOfYouthTrainingCampCompetitions == 29)
    news::AddHotNews(TableNews(
        leader, name + "成功登顶！",
        "漫长的赛季终于落下了帷幕，经过一个赛季的拼搏，最终由" + name +
            "力压群雄，获得了青训营联赛冠军，现在是他们享受成果的时候，是与球迷朋友们共度欢乐时光的时刻，让我们再一次的恭喜他们。",
        "Championship"));
}

}  // namespace

void CompetitionSystem::YouthTrainingCampCompetition(const std::vector<Team*>& team) {
  // A round counter outside the season changes nothing, not even the last
  // round's ticker and match records.
  if (team.empty()) throw std::invalid_argument("青训营联赛: 没有球队");
  const int r = team[0]->numberOfYouthTrainingCampCompetitions;
  if (r < 0 || r >= static_cast<int>(youthTrainingCampCompetition.size()))
    throw std::out_of_range("青训营联赛: 轮次 " + std::to_string(r) + " 不在 0..29 之内");
  competitionInfromationText.clear();
  // Eight fresh match records; the member lines and the substitution lists
  // of the last round stay allocated (FreshMembers makes the lines fresh in
  // place, PlayMatch empties the lists).
  competitionInformation.resize(8);
  for (Match& record : competitionInformation) {
    std::vector<Member> side1 = std::move(record.team1Members);
    std::vector<Member> side2 = std::move(record.team2Members);
    std::vector<CompetitionInformationText> text1 = std::move(record.team1Text);
    std::vector<CompetitionInformationText> text2 = std::move(record.team2Text);
    record = Match{};
    record.team1Members = std::move(side1);
    record.team2Members = std::move(side2);
    record.team1Text = std::move(text1);
    record.team2Text = std::move(text2);
    record.team1Text.clear();
    record.team2Text.clear();
  }

  for (int v = 0; v < 8; ++v) PlayMatch(team, r, v);

  // The table stays as it is while the news is written: its order is worked
  // out once for the news of every match and the table's own news.
  const std::vector<int> order = LeagueTableOrder(team);
  for (int v = 0; v < 8; ++v) {
    const auto& fixture = youthTrainingCampCompetition[r][v];
    int unused = 0;
    const int t1 = ClubInSlot(team, fixture[0], unused);
    const int t2 = ClubInSlot(team, fixture[1], unused);
    GetHotNews(team, v, t1, t2, order);
    const Match& match = competitionInformation[v];
    competitionInfromationText.append(team[t1]->teamName)
        .append("<color=#ff0000ff>")
        .append(std::to_string(match.team1Goals))
        .append("</color>-<color=#ff0000ff>")
        .append(std::to_string(match.team2Goals))
        .append("</color>")
        .append(team[t2]->teamName)
        .append("\t\t");
  }
  PostTableNews(team, order);
}

std::vector<int> CompetitionSystem::LeagueTableOrder(const std::vector<Team*>& team) {
  std::vector<int> order;
  for (size_t i = 0; i < team.size(); ++i) {
    team[i]->teamCompetitionInformation.GetYouthTrainingCampInformation();
    order.push_back(static_cast<int>(i));
  }
  auto keys = [&team](int i) {
    const TeamCompetitionInformation& t = team[i]->teamCompetitionInformation;
    return std::make_tuple(t.teamScore, t.teamGoalDifference, t.teamGoals, t.teamMemberCompetitionGradeAverage,
                           t.teamMemberGradeAverage);
  };
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys(b) < keys(a); });
  return order;
}
