// The three substitution steps of a league match: injured starters replaced
// in chains, a sent-off goalkeeper replaced (an outfield starter making room),
// and the rotation players brought on for the starters in the poorest form.
// Each works on one side at a time, home first, sharing the side's budget and
// the used marker on the match-day copies.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "club/Team.h"
#include "club/TeamSheetOrder.h"
#include "footballer/Character.h"
#include "league/MatchSide.h"
#include "match/CompetitionSystem.h"
#include "match/MatchTables.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

using Member = CompetitionSystem::TeamMemberInformation;

// The lists the steps build, kept between matches so that a match allocates
// none (one set for each thread; no step runs inside another that uses the
// same list).
struct Lists {
  std::vector<std::pair<std::pair<int, int>, int>> injuredKeyed;
  std::vector<int> injured;  // ReplaceInjured's starters, in their order
  std::vector<int> outfield;    // ReplaceKeeper's
  std::vector<int> keepers;
  std::vector<int> bench;  // RotateByForm's
  std::vector<int> active;
  std::vector<int> starters;
  std::vector<unsigned> slotCodes;
  struct StarterKeys {  // StarterWalk's sort keys, the rating read when asked
    int form;
    int reputation;
    int fans;
    bool rated;
    double rating;
  };
  std::vector<StarterKeys> starterKeys;
};

Lists& Scratch() {
  thread_local Lists lists;
  return lists;
}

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

// The four sheet groups in order: rotation, substitutes, prospects, reserves.
std::array<const std::vector<int>*, 4> SheetGroups(const Team& club) {
  return {&club.rotationTeamMembers, &club.substituteTeamMember, &club.potentialTeamMember, &club.ReserveTeamMember};
}

void ReplaceKeeper(MatchSide& side, int G);

// ---- Injury substitutions.

// The injured, worst injury first. Only the starters have played when the
// substitutions begin (everyone else's line is a fresh one).
void InjuredStarters(MatchSide& side, std::vector<int>& list) {
  auto& keyed = Scratch().injuredKeyed;
  keyed.clear();
  side.ForEachStarter([&side, &keyed](int k) {
    if (!side.Record(k).isInjury) return;
    const Injury& injury = side.Footballer(k).injury;
    keyed.push_back({{injury.injuryGrade, injury.injuryTime}, k});
  });
  StableInsertionSort(keyed, [](const auto& a, const auto& b) { return b.first < a.first; });
  list.clear();
  for (const auto& entry : keyed) list.push_back(entry.second);
}

void ReplaceInjured(MatchSide& side, fc::Random& rng) {
  const int L = side.FullLength();
  Lists& lists = Scratch();
  InjuredStarters(side, lists.injured);
  for (int s : lists.injured) {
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
    // The sheet groups' members who fit his slot, then the fit bench.
    const auto groups = SheetGroups(side.club);
    const int last = side.InjuryChainForSlot(groups, 0, side.Copy(s).position.position2, s, t);
    side.ResetPositions();
    if (last >= 0 && side.Record(last).redCard >= 1 && side.IsKeeper(last)) ReplaceKeeper(side, last);
  }
}

// ---- Goalkeeper replacement.

// Outfield starters still on the pitch at `minute`, worst form first. One
// already off by then (sent off earlier) cannot make room.
void OutfieldStarters(MatchSide& side, int minute, std::vector<int>& list) {
  list.clear();
  side.ForEachStarter([&side, &list, minute](int k) {
    if (!side.IsKeeper(k) && !side.IsUsed(k) && side.Record(k).endTime > minute) list.push_back(k);
  });
  side.SortByForm(list, true);
}

// The keepers of the sheet groups not used, then the fit bench players not
// used who are no keepers, each to play in goal. Only the one who comes on
// is moved there (by ComeOnInGoal): the others would go back to their own
// positions in the ResetPositions that always follows, which puts back a
// copy away from his own code whether or not he was moved. A footballer
// whose own position is no code is moved at once, as putting him back
// leaves the goalkeeper's skill groups.
void KeeperCandidates(MatchSide& side, std::vector<int>& list) {
  list.clear();
  for (const std::vector<int>* group : SheetGroups(side.club))
    for (int k : *group)
      if (k >= 0 && k < side.MemberCount() && side.IsKeeper(k) && !side.IsUsed(k)) list.push_back(k);
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (!side.IsFitBench(k) || side.IsKeeper(k) || side.IsUsed(k)) continue;
    if (Position::CodeIndex(side.Footballer(k).position.position1) < 0) side.PlayAt(k, Position::Codes()[Position::kGK]);
    list.push_back(k);
  }
  RemoveRepeats(list);
}

// The keeper candidate C about to come on plays in goal.
void ComeOnInGoal(MatchSide& side, int C) {
  if (!side.IsKeeper(C)) side.PlayAt(C, Position::Codes()[Position::kGK]);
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
  Lists& lists = Scratch();
  std::vector<int>& outfield = lists.outfield;
  std::vector<int>& keepers = lists.keepers;
  while (side.budget >= 1) {
    const Member& gone = side.Record(G);
    const bool sentOff = gone.redCard >= 1;
    const int m = sentOff ? gone.redCardTime : gone.injuryTime;
    if (sentOff)
      OutfieldStarters(side, m, outfield);
    else
      outfield.clear();
    KeeperCandidates(side, keepers);
    if (keepers.empty() || (sentOff && outfield.empty())) {
      side.ResetPositions();
      fc::Log::Write("门将替换: 没有可上场的门将或可换下的球员, 第" + std::to_string(side.side) + "队不换人");
      return;
    }
    const int C = keepers.front();
    ComeOnInGoal(side, C);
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

// The rotation players who are no keepers, in member order. Those already
// used are left out: they are passed over whenever they come up, and the
// order of the others does not depend on them.
void RotationBench(MatchSide& side, std::vector<int>& list) {
  list.clear();
  const int n = side.MemberCount();
  for (int k : side.club.rotationTeamMembers)
    if (k >= 0 && k < n && !side.IsKeeper(k) && !side.IsUsed(k)) list.push_back(k);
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

// Brings c on for s at L - g; false when that is the final whistle. When he
// is injured in turn, the chain of replacements that follows takes its
// candidates from the rotation bench in its whole order, asked of
// `wholeBench()` then.
template <typename WholeBench>
bool Swap(MatchSide& side, WholeBench wholeBench, int s, int c, int g) {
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
    // The rotation bench, then the substitutes, prospects and reserves, who
    // fit the slot (member 0 never), then the fit bench.
    const std::array<const std::vector<int>*, 4> groups = {
        &wholeBench(), &side.club.substituteTeamMember, &side.club.potentialTeamMember, &side.club.ReserveTeamMember};
    side.InjuryChainForSlot(groups, 1, side.Copy(s).position.position2, c, in.injuryTime);
    side.ResetPositions();
  }
  return true;
}

// The starters who are no keepers and not used when the form substitutions
// begin, in the order in which a rotation player looks for one to come on
// for: worst form first, as SortByForm orders them (form, rating, reputation,
// fans, then member order). A player takes the first one he fits who is not
// used, or the next after one sent off; only those few are asked for, so the
// order is not made whole: each one is the least of the fitting starters
// after the last one taken, and a rating is read only to tell apart two of
// one form. `sorted` makes the whole order by SortByForm and walks it (a
// check of the other way).
class StarterWalk {
 public:
  StarterWalk(MatchSide& side, bool sorted) : side_(side), sorted_(sorted), lists_(Scratch()) {
    std::vector<int>& starters = lists_.starters;
    starters.clear();
    side.ForEachStarter([&side, &starters](int k) {
      if (!side.IsKeeper(k) && !side.IsUsed(k)) starters.push_back(k);
    });
    if (sorted) side.SortByForm(starters, true);
    const size_t n = starters.size();
    lists_.starterKeys.resize(n);
    lists_.slotCodes.resize(n);
    byPlaces_ = !sorted && n <= 64;
    fitPlaces_.fill(0);
    for (size_t i = 0; i < n; ++i) {
      const Character& copy = side.Copy(starters[i]);
      lists_.starterKeys[i] = {MatchSide::StateSort(copy.state), copy.reputation, copy.fansNumber, false, 0.0};
      const unsigned codes = MatchSide::SlotCodes(copy.position.position2);
      lists_.slotCodes[i] = codes;
      if (byPlaces_)
        for (unsigned rest = codes; rest != 0; rest &= rest - 1)
          fitPlaces_[static_cast<size_t>(std::countr_zero(rest))] |= uint64_t{1} << i;
    }
  }
  int Starter(int place) const { return lists_.starters[static_cast<size_t>(place)]; }
  // The place of the first starter after place `after` (-1: the first of
  // all) who is not used and whom c, whose PositionPair is `pair`, fits; -1
  // when there is none.
  int Next(int c, int pair, int after) {
    const int n = static_cast<int>(lists_.starters.size());
    int best = -1;
    const auto consider = [&](int i) {
      if (side_.IsUsed(Starter(i))) return;
      if (after >= 0 && !Before(after, i)) return;
      if (best < 0 || Before(i, best)) best = i;
    };
    if (byPlaces_ && pair >= 0) {
      // The places whose slot holds his code, read as bits.
      for (uint64_t rest = fitPlaces_[static_cast<size_t>(pair)]; rest != 0; rest &= rest - 1)
        consider(std::countr_zero(rest));
      return best;
    }
    for (int i = sorted_ ? after + 1 : 0; i < n; ++i) {
      if (!side_.FitsAs(pair, c, side_.Copy(Starter(i)).position.position2, lists_.slotCodes[static_cast<size_t>(i)]))
        continue;
      if (sorted_) {
        if (!side_.IsUsed(Starter(i))) return i;
        continue;
      }
      consider(i);
    }
    return best;
  }

 private:
  double Rating(int i) {
    Lists::StarterKeys& k = lists_.starterKeys[static_cast<size_t>(i)];
    if (!k.rated) {
      const int s = Starter(i);
      k.rating = CompetitionSystem::CopyRating(side_.Copy(s), side_.Record(s), false);
      k.rated = true;
    }
    return k.rating;
  }
  // Whether the starter at place i comes before the one at place j.
  bool Before(int i, int j) {
    const Lists::StarterKeys& a = lists_.starterKeys[static_cast<size_t>(i)];
    const Lists::StarterKeys& b = lists_.starterKeys[static_cast<size_t>(j)];
    if (a.form != b.form) return a.form < b.form;
    const double ra = Rating(i), rb = Rating(j);
    if (ra < rb) return true;
    if (rb < ra) return false;
    if (a.reputation != b.reputation) return a.reputation < b.reputation;
    if (a.fans != b.fans) return a.fans < b.fans;
    return i < j;
  }
  MatchSide& side_;
  const bool sorted_;
  Lists& lists_;
  // Whether the places are read as bits (64 starters or fewer, not sorted):
  // bit i of fitPlaces_[c] is set when the slot at place i holds code c.
  bool byPlaces_ = false;
  std::array<uint64_t, Position::kCount> fitPlaces_;
};

// Whether the turn of rotation player c, were it now, would change nothing:
// he is used; or no starter he fits is left; or the first one is one whose
// form and cards leave him on the pitch to the end (he is at the end
// already, and c's record is the zero one), so that c is blocked. Until a
// chain of injury replacements moves the bench players, such a turn stays
// idle: starters only get used, and a blocking starter never is.
bool IdleTurn(MatchSide& side, int c, StarterWalk& walk) {
  if (side.IsUsed(c)) return true;
  const int first = walk.Next(c, side.PositionPair(c), -1);
  if (first < 0) return true;
  const int s = walk.Starter(first);
  const Member& m = side.Record(s);
  const int form = MatchTables::FormIndex(side.Copy(s).state);
  const bool blocks = m.redCard == 0 && m.yellowCard == 0 && (form < 2 || form > 5) && m.endTime == side.FullLength();
  const Member& in = side.Record(c);
  return blocks && in.startTime == 0 && in.endTime == 0;
}

// `wholeOrder`: every turn is taken, in the whole order, and the starters
// are sorted whole (a check of the shortened ways).
void RotateByForm(MatchSide& side, fc::Random& rng, bool wholeOrder) {
  Lists& lists = Scratch();
  std::vector<int>& bench = lists.bench;
  RotationBench(side, bench);
  if (bench.empty()) return;
  StarterWalk walk(side, wholeOrder);

  // The rotation players take their turns best form first. An idle turn
  // changes nothing wherever it comes, so the players whose turns are idle
  // are left out of the order, and the others sorted alone: the ratings
  // decide only between those of one form. A chain of injury replacements
  // can end that (it moves bench players): the whole bench is sorted then,
  // before the chain, and the turns go on from the swapped player's place
  // in it (the idle ones before him were idle when they came).
  std::vector<int>& active = lists.active;
  active.clear();
  if (!wholeOrder)
    for (int c : bench)
      if (!IdleTurn(side, c, walk)) active.push_back(c);
  side.SortByForm(active, false);
  bool whole = false;
  const auto wholeBench = [&side, &bench, &whole]() -> const std::vector<int>& {
    if (!whole) side.SortByForm(bench, false);
    whole = true;
    return bench;
  };

  const std::vector<int>* order = wholeOrder ? &wholeBench() : &active;
  for (size_t at = 0; at < order->size(); ++at) {
    const int c = (*order)[at];
    if (side.budget <= 0) return;
    if (side.IsUsed(c)) continue;
    // His position stays as it is until he is swapped.
    const int pair = side.PositionPair(c);
    for (int i = walk.Next(c, pair, -1); i >= 0; i = walk.Next(c, pair, i)) {
      const int s = walk.Starter(i);
      int g = 0;
      if (!PlanStarterOff(side, rng, s, g)) continue;
      Swap(side, wholeBench, s, c, g);
      break;  // swapped, or blocked by a starter in top form: next candidate
    }
    if (whole && order != &bench) {
      order = &bench;
      at = static_cast<size_t>(std::find(bench.begin(), bench.end(), c) - bench.begin());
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
    const int k = side->FirstStarter([side](int k) { return side->Record(k).redCard > 0 && side->IsKeeper(k); });
    if (k >= 0) ReplaceKeeper(*side, k);
  }
}

void substitutions::NormalRotation(MatchSide& home, MatchSide& away, bool wholeOrder) {
  fc::Random rng;
  RotateByForm(home, rng, wholeOrder);
  RotateByForm(away, rng, wholeOrder);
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
  WithBothSides(teams, competitionInformationIndex, team1Index, team2Index,
                [](MatchSide& home, MatchSide& away) { substitutions::NormalRotation(home, away); });
}
