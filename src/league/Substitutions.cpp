// The three substitution steps of a league match: injured starters replaced
// in chains, a sent-off goalkeeper replaced (an outfield starter making room),
// and the rotation players brought on for the starters in the poorest form.
// Each works on one side at a time, home first, sharing the side's budget and
// the used marker on the match-day copies.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "club/Team.h"
#include "footballer/Character.h"
#include "league/MatchSide.h"
#include "match/CompetitionSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// Keeps the first of each member index, in order.
void RemoveRepeats(std::vector<int>& list) {
  uint64_t seen[2] = {0, 0};  // indexes 0..127 by bit; any other by search
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const int k = list[i];
    bool repeat;
    if (k >= 0 && k < 128) {
      const uint64_t bit = uint64_t{1} << (k & 63);
      repeat = (seen[k >> 6] & bit) != 0;
      seen[k >> 6] |= bit;
    } else {
      repeat = std::find(list.begin(), list.begin() + static_cast<long>(kept), k) != list.begin() + static_cast<long>(kept);
    }
    if (!repeat) list[kept++] = k;
  }
  list.resize(kept);
}

// Then every fit, unused bench player, placed at his best code of the slot
// (when he comes on in the injury chain that follows).
void AppendPlacedBench(MatchSide& side, const std::string& slotText, std::vector<int>& list) {
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.IsFitBench(k) || side.IsUsed(k)) continue;
    side.PlaceOnEntry(k, slotText);
    list.push_back(k);
  }
  RemoveRepeats(list);
}

void ReplaceKeeper(MatchSide& side, int G);

// ---- Injury substitutions.

std::vector<int> InjuredStarters(MatchSide& side) {
  std::vector<std::pair<std::pair<int, int>, int>> keyed;
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.Record(k).isInjury) continue;
    const Injury& injury = side.Footballer(k).injury;
    keyed.push_back({{injury.injuryGrade, injury.injuryTime}, k});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<int> list;
  for (const auto& entry : keyed) list.push_back(entry.second);
  return list;
}

std::vector<int> InjuryCandidates(MatchSide& side, const std::string& slotText) {
  std::vector<int> list;
  for (int k : side.SheetGroups())
    if (k >= 0 && k < side.MemberCount() && side.Fits(k, slotText) && !side.IsUsed(k)) list.push_back(k);
  AppendPlacedBench(side, slotText, list);
  return list;
}

void ReplaceInjured(MatchSide& side, fc::Random& rng) {
  const int L = side.FullLength();
  for (int s : InjuredStarters(side)) {
    if (side.budget <= 0) return;
    Member& off = side.Record(s);
    // A starter whose injury a goalkeeper change already voided stays as he is.
    if (!off.isInjury || side.IsUsed(s)) continue;
    const int g = (off.yellowCard > 0 ? 10 : 0) + side.FormOffset(rng, side.Copy(s).state);
    if (off.injuryTime < L - g) {
      off.endTime = off.injuryTime;
    } else {
      off.endTime = L - g;
      off.isInjury = false;
    }
    const int t = off.endTime;
    MatchSide::OneYellowCut(off);
    side.MarkUsed(s);
    const std::vector<int> list = InjuryCandidates(side, side.Copy(s).position.position2);
    const int last = side.InjuryChain(list, s, t);
    side.ResetPositions();
    if (last >= 0 && side.Record(last).redCard >= 1 && side.IsKeeper(last)) ReplaceKeeper(side, last);
  }
}

// ---- Goalkeeper replacement.

// Outfield starters still on the pitch at `minute`, worst form first. One
// already off by then (sent off earlier) cannot make room.
std::vector<int> OutfieldStarters(MatchSide& side, int minute) {
  std::vector<int> list;
  for (int k = 0; k < side.MemberCount(); ++k)
    if (side.IsStarter(k) && !side.IsKeeper(k) && !side.IsUsed(k) && side.Record(k).endTime > minute)
      list.push_back(k);
  side.SortByForm(list, true);
  return list;
}

std::vector<int> KeeperCandidates(MatchSide& side) {
  std::vector<int> list;
  for (int k : side.SheetGroups())
    if (k >= 0 && k < side.MemberCount() && side.IsKeeper(k) && !side.IsUsed(k)) list.push_back(k);
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.IsFitBench(k) || side.IsKeeper(k) || side.IsUsed(k)) continue;
    side.PlayAt(k, "GK(门将)");
    list.push_back(k);
  }
  RemoveRepeats(list);
  return list;
}

// The outfield starter O leaves at m: what would have come later is taken back.
void TakeOffForKeeper(Member& o, int m) {
  o.endTime = m;
  if (o.yellowCard > 0 && o.yellowCardTime1 >= m) {
    o.yellowCard -= 1;
    o.redCard = 0;
  }
  if (o.yellowCard > 0 && o.yellowCardTime2 >= m) {
    o.yellowCard -= 1;
    o.redCard = 0;
  }
  if (o.redCard > 0 && o.redCardTime >= m) o.redCard = 0;
  if (o.isInjury && o.injuryTime >= m) o.isInjury = false;
}

void ReplaceKeeper(MatchSide& side, int G) {
  const int L = side.FullLength();
  while (side.budget >= 1) {
    const Member& gone = side.Record(G);
    const bool sentOff = gone.redCard >= 1;
    const int m = sentOff ? gone.redCardTime : gone.injuryTime;
    const std::vector<int> outfield = sentOff ? OutfieldStarters(side, m) : std::vector<int>{};
    const std::vector<int> keepers = KeeperCandidates(side);
    if (keepers.empty() || (sentOff && outfield.empty())) {
      side.ResetPositions();
      fc::Log::Write("门将替换: 没有可上场的门将或可换下的球员, 第" + std::to_string(side.side) + "队不换人");
      return;
    }
    const int C = keepers.front();
    if (sentOff) {
      const int O = outfield.front();
      side.AddEvent("GKRedCardRotation", O, C, G, m);
      TakeOffForKeeper(side.Record(O), m);
      side.MarkUsed(O);
    } else {
      side.AddEvent("InjuruRotation", G, C, -1, m);
    }
    side.Generate(C);
    Member& in = side.Record(C);
    in.startTime = m;
    in.endTime = L;
    MatchSide::WindowCut(in);
    const bool injured = MatchSide::SettleEntry(in, L);
    side.budget -= 1;
    side.MarkUsed(C);
    side.ResetPositions();
    if (!injured && in.redCard < 1) return;
    G = C;
  }
}

// ---- Form substitutions.

std::vector<int> RotationBench(MatchSide& side) {
  std::vector<int> list;
  for (int k : side.club.rotationTeamMembers)
    if (k >= 0 && k < side.MemberCount() && !side.IsKeeper(k)) list.push_back(k);
  side.SortByForm(list, false);
  return list;
}

// The minute at which starter s would go off, with his cards re-cut; true
// when he can be swapped then.
bool PlanStarterOff(MatchSide& side, fc::Random& rng, int s, int& g) {
  Member& m = side.Record(s);
  const int R = m.redCard;
  const int Y = m.yellowCard;
  g = ((Y == 1 || (Y == 2 && R == 1)) ? 10 : 0) + side.FormOffset(rng, side.Copy(s).state);
  m.endTime = side.FullLength() - g;
  if (R == 1 && Y == 2) {
    MatchSide::TwoYellowCut(m);
    if (m.yellowCard == 2) {
      m.endTime = m.redCardTime;
      return false;
    }
    return true;
  }
  if (R == 1) {
    if (MatchSide::Outside(m, m.redCardTime)) {
      m.redCard -= 1;
      return true;
    }
    m.endTime = m.redCardTime;
    return false;
  }
  if (Y == 1 && m.yellowCardTime1 > m.endTime) m.yellowCard -= 1;
  return true;
}

std::vector<int> ChainCandidates(MatchSide& side, const std::vector<int>& bench, const std::string& slotText) {
  std::vector<int> groups = bench;
  for (const std::vector<int>* group :
       {&side.club.substituteTeamMember, &side.club.potentialTeamMember, &side.club.ReserveTeamMember})
    groups.insert(groups.end(), group->begin(), group->end());
  std::vector<int> list;
  for (int k : groups)
    if (k >= 1 && k < side.MemberCount() && side.Fits(k, slotText) && !side.IsUsed(k)) list.push_back(k);
  AppendPlacedBench(side, slotText, list);
  return list;
}

// Brings c on for s at L - g; false when that is the final whistle.
bool Swap(MatchSide& side, const std::vector<int>& bench, int s, int c, int g) {
  const int L = side.FullLength();
  Member& in = side.Record(c);
  in.startTime = L - g;
  in.endTime = L;
  if (in.endTime - in.startTime < 1) {
    // He never comes on: his record stays the zero record of the match start.
    in.startTime = 0;
    in.endTime = 0;
    return false;
  }
  side.AddEvent("NormalRotation", s, c, 0, in.startTime);
  side.MarkUsed(s);
  side.MarkUsed(c);
  side.Generate(c);
  MatchSide::WindowCut(in);
  const bool injured = MatchSide::SettleEntry(in, L, false);
  side.budget -= 1;
  if (injured && side.budget >= 1) {
    side.InjuryChain(ChainCandidates(side, bench, side.Copy(s).position.position2), c, in.injuryTime);
    side.ResetPositions();
  }
  return true;
}

void RotateByForm(MatchSide& side, fc::Random& rng) {
  const std::vector<int> bench = RotationBench(side);
  if (bench.empty()) return;
  std::vector<int> starters;
  for (int k = 0; k < side.MemberCount(); ++k)
    if (!side.IsKeeper(k) && side.IsStarter(k)) starters.push_back(k);
  side.SortByForm(starters, true);

  for (int c : bench) {
    if (side.budget <= 0) return;
    if (side.IsUsed(c)) continue;
    for (int s : starters) {
      if (side.IsUsed(s) || !side.Fits(c, side.Copy(s).position.position2)) continue;
      int g = 0;
      if (!PlanStarterOff(side, rng, s, g)) continue;
      Swap(side, bench, s, c, g);
      break;  // swapped, or blocked by a starter in top form: next candidate
    }
  }
}

// Runs `step` on the match's two sides (one club on both sides shares its
// notes, so that they cannot disagree).
template <typename Step>
void WithBothSides(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index, int team2Index,
                   Step step) {
  MatchSide home(MatchSide::Steps::kTogether, teams, competitionInformationIndex, team1Index, 1);
  MatchSide away(MatchSide::Steps::kTogether, teams, competitionInformationIndex, team2Index, 2,
                 team2Index == team1Index ? &home : nullptr);
  step(home, away);
}

}  // namespace

void substitutions::InjuryRotation(MatchSide& home, MatchSide& away) {
  fc::Random rng;
  ReplaceInjured(home, rng);
  ReplaceInjured(away, rng);
}

void substitutions::KeeperRedCards(MatchSide& home, MatchSide& away) {
  for (MatchSide* side : {&home, &away}) {
    for (int k = 0; k < side->MemberCount(); ++k) {
      if (!side->IsStarter(k) || !side->IsKeeper(k) || side->Record(k).redCard <= 0) continue;
      ReplaceKeeper(*side, k);
      break;
    }
  }
}

void substitutions::NormalRotation(MatchSide& home, MatchSide& away) {
  fc::Random rng;
  RotateByForm(home, rng);
  RotateByForm(away, rng);
}

void CompetitionSystem::GetInjuryRotation(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                          int competitionInformationIndex) {
  WithBothSides(teams, competitionInformationIndex, team1Index, team2Index, substitutions::InjuryRotation);
}

void CompetitionSystem::GKRedCard(const std::vector<Team*>& teams, int competitionInformationIndex, int team1Index,
                                  int team2Index) {
  WithBothSides(teams, competitionInformationIndex, team1Index, team2Index, substitutions::KeeperRedCards);
}

void CompetitionSystem::Team1GKRedCardOrInjury(const std::vector<Team*>& teams, int competitionInformationIndex,
                                               int team1Index, int team1GKIndex) {
  MatchSide side(MatchSide::Steps::kTogether, teams, competitionInformationIndex, team1Index, 1);
  ReplaceKeeper(side, team1GKIndex);
}

void CompetitionSystem::Team2GKRedCardOrInjury(const std::vector<Team*>& teams, int competitionInformationIndex,
                                               int team2Index, int team2GKIndex) {
  MatchSide side(MatchSide::Steps::kTogether, teams, competitionInformationIndex, team2Index, 2);
  ReplaceKeeper(side, team2GKIndex);
}

void CompetitionSystem::GetNormalRotation(const std::vector<Team*>& teams, int team1Index, int team2Index,
                                          int competitionInformationIndex) {
  WithBothSides(teams, competitionInformationIndex, team1Index, team2Index, substitutions::NormalRotation);
}
