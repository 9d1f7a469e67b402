// The shared rules of the substitution steps, for one side of a match.
#include "league/MatchSide.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>

#include "club/Team.h"
#include "club/TeamSheetOrder.h"
#include "footballer/Character.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace {

// The order in which a slot's codes are tried when a player is placed.
constexpr std::array<const char*, 13> kPlacingOrder = {
    "ST(中锋)", "LW(左边锋)", "RW(右边锋)", "CF(影锋)", "AM(前腰)", "LM(左前卫)", "RM(右前卫)",
    "CM(中卫)", "DM(后腰)", "LB(左边后卫)", "RB(右边后卫)", "CD(中后卫)", "GK(门将)"};

constexpr const char* kUsed = "True";

bool RoleHas(const Character& footballer, const char* part) {
  return PositionText::Contains(footballer.teamPosition, part);
}

// The copy holds the footballer's position and the skill groups that
// playing him there writes (a text that is no code writes none).
bool AtOwnPosition(const Character& copy, const Character& footballer) {
  if (copy.position.position1 != footballer.position.position1) return false;
  const int code = Position::CodeIndex(copy.position.position1);
  if (code < 0) return true;
  const auto groups = Skill::GroupsOf(code);
  const Skill& skill = copy.characterSkill;
  return *groups[0] == skill.skillProp1 && *groups[1] == skill.skillProp2 && *groups[2] == skill.skillProp3;
}

bool PlaysInGoal(const Character& copy) { return PositionText::Contains(copy.position.position1, "GK"); }
bool MarkedUsed(const Character& copy) { return copy.position.position3 == std::string_view(kUsed); }

// The role bits of MatchSide's member flags.
constexpr unsigned char kStarterRole = 1;
constexpr unsigned char kFitBenchRole = 2;

unsigned char RolesOf(const Character& f) {
  // The sheet's own role texts are matched whole first.
  if (RoleText::Starter(f.teamPosition)) return kStarterRole;
  if (RoleText::SheetNonStarter(f.teamPosition)) return kFitBenchRole;
  for (const char* part : {"旷工", "伤病", "禁赛", "剧情不上场"})
    if (RoleHas(f, part)) return 0;
  return kFitBenchRole;
}

}  // namespace

MatchSide::MatchSide(const std::vector<Team*>& teams, int slot, int teamIndex, int side)
    : MatchSide(Steps::kTogether, teams, slot, teamIndex, side) {
  noting_ = false;
}

MatchSide::MatchSide(Steps, const std::vector<Team*>& teams, int slot, int teamIndex, int side, MatchSide* sameClub)
    : teams(teams),
      slot(slot),
      teamIndex(teamIndex),
      side(side),
      club(*teams.at(teamIndex)),
      match(CompetitionSystem::competitionInformation.at(slot)),
      members(side == 1 ? match.team1Members : match.team2Members),
      budget(side == 1 ? match.team1RotationCount : match.team2RotationCount),
      events(side == 1 ? match.team1Text : match.team2Text),
      noting_(true),
      sameClub_(sameClub != nullptr && sameClub->sameClub_ != nullptr ? sameClub->sameClub_ : sameClub) {
  if (sameClub != nullptr) return;
  ownFlags_.reserve(club.characters.size());
  for (size_t k = 0; k < club.characters.size(); ++k) {
    unsigned char flags = RolesOf(*club.characters[k]);
    if (noting_ && k < club.cloneCharacter.size() && club.cloneCharacter[k] != nullptr) {
      const Character& copy = *club.cloneCharacter[k];
      if (MarkedUsed(copy)) flags |= kUsedFlag;
      if (PlaysInGoal(copy)) flags |= kKeeper;
    }
    ownFlags_.push_back(flags);
  }
}

bool MatchSide::CopyIsKeeper(int k) const {
  const bool keeper = PlaysInGoal(Copy(k));
  CheckNote(k, kKeeper, keeper, "the keeper flag differs from the copy's position");
  return keeper;
}

bool MatchSide::CopyIsUsed(int k) const {
  const bool used = MarkedUsed(Copy(k));
  CheckNote(k, kUsedFlag, used, "the used flag differs from the copy's marker");
  return used;
}

void MatchSide::CheckNote([[maybe_unused]] int k, [[maybe_unused]] unsigned char flag, [[maybe_unused]] bool copy,
                          [[maybe_unused]] const char* difference) const {
#ifndef NDEBUG
  // Debug builds (the tests) check the noted flag against the copy.
  if (Noted(k) && ((Flags()[k] & flag) != 0) != copy) {
    fc::Log::Write(std::string("MatchSide: ") + difference);
    std::abort();
  }
#endif
}

void MatchSide::MarkUsed(int k) {
  Copy(k).position.position3 = kUsed;
  if (Noted(k)) Flags()[k] |= kUsedFlag;
}

void MatchSide::NoteMoved(int k) {
  if (!Noted(k)) return;
  unsigned char& flags = Flags()[k];
  flags = static_cast<unsigned char>(PlaysInGoal(Copy(k)) ? flags | kKeeper : flags & ~kKeeper);
  flags = static_cast<unsigned char>(flags & ~kAtHome);
}

void MatchSide::PlayAt(int k, const std::string& code) {
  Character& copy = Copy(k);
  copy.position.position1 = code;
  copy.characterSkill.GetSkillProp(copy);
  NoteMoved(k);
}

bool MatchSide::Fits(int k, const std::string& slotText) const {
  const std::string& code = Copy(k).position.position1;
  return code.size() >= 2 && PositionText::Contains(slotText, std::string_view(code.data(), 2));
}

void MatchSide::Generate(int k) {
  if (side == 1)
    CompetitionSystem::GetTeam1CompetitionData(teams, slot, teamIndex, k);
  else
    CompetitionSystem::GetTeam2CompetitionData(teams, slot, teamIndex, k);
}

void MatchSide::AddEvent(const char* type, int member1, int member2, int member3, int time) {
  events.push_back({type, member1, member2, member3, time});
}

void MatchSide::PlaceAtBestPosition(int k, const std::string& slotText) {
  Character& copy = Copy(k);
  const Character::RatingParts parts = copy.ReadRatingParts();
  std::array<double, kPlacingOrder.size()> grades{};
  for (size_t c = 0; c < kPlacingOrder.size(); ++c) {
    if (!PositionText::Contains(slotText, std::string_view(kPlacingOrder[c], 2))) continue;
    // The rating he would have there, without writing the code's groups.
    grades[c] = Character::GradeFrom(parts, Position::CodeIndex(kPlacingOrder[c]));
  }
  const size_t best = std::max_element(grades.begin(), grades.end()) - grades.begin();
  copy.position.position1 = kPlacingOrder[best];
  copy.characterSkill.GetSkillProp(copy);
  NoteMoved(k);
}

void MatchSide::PlaceOnEntry(int k, const std::string& slotText) {
  if (placeOnEntry_.empty()) placeSlot_ = slotText;
  if (slotText != placeSlot_) {
    // Another slot while some are pending: place them now, as it was asked.
    PlaceAtBestPosition(k, slotText);
    return;
  }
  placeOnEntry_.push_back(k);
}

void MatchSide::ResetPositions() {
  placeOnEntry_.clear();
  for (int k = 0; k < MemberCount(); ++k) {
    if (IsStarter(k) || IsUsed(k)) continue;
    if (Noted(k) && (Flags()[k] & kAtHome) != 0) {
#ifndef NDEBUG
      // Debug builds check that the copy is still at his own position.
      if (!AtOwnPosition(Copy(k), Footballer(k))) {
        fc::Log::Write("MatchSide: a copy noted at home was moved");
        std::abort();
      }
#endif
      continue;  // back at his own position already, and not moved since
    }
    // Putting back a copy that is at his own position changes nothing.
    if (!AtOwnPosition(Copy(k), Footballer(k))) PlayAt(k, Footballer(k).position.position1);
    if (Noted(k)) Flags()[k] |= kAtHome;
  }
}

int MatchSide::StateSort(const std::string& state) {
  const int form = MatchTables::FormIndex(state);  // "S" 0 .. "E" 5
  return form < 0 ? 0 : 6 - form;
}

int MatchSide::FormOffset(fc::Random& rng, const std::string& state) const {
  if (state == "B") return rng.Next(7, 16);
  if (state == "C") return rng.Next(15, 26);
  if (state == "D") return rng.Next(25, 36);
  if (state == "E") return match.secondHalf + match.secondHalfAllowance;
  return 0;
}

void MatchSide::SortByForm(std::vector<int>& list, bool worstFirst) const {
  using Key = std::tuple<int, double, int, int>;
  std::vector<std::pair<Key, int>> keyed;
  keyed.reserve(list.size());
  for (int k : list) {
    const Character& c = Copy(k);
    keyed.push_back({{StateSort(c.state), 0.0, c.reputation, c.fansNumber}, k});
  }
  // The rating (a whole rating of the copy) only decides between members in
  // the same form: it is worked out for those alone.
  for (auto& [key, k] : keyed)
    for (const auto& [other, m] : keyed)
      if (m != k && std::get<0>(other) == std::get<0>(key)) {
        std::get<1>(key) = CompetitionSystem::CopyRating(Copy(k), members.at(k), false);
        break;
      }
  StableInsertionSort(keyed, [worstFirst](const auto& a, const auto& b) {
    return worstFirst ? a.first < b.first : b.first < a.first;
  });
  for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

std::vector<int> MatchSide::SheetGroups() const {
  std::vector<int> all;
  all.reserve(club.rotationTeamMembers.size() + club.substituteTeamMember.size() + club.potentialTeamMember.size() +
              club.ReserveTeamMember.size());
  for (const std::vector<int>* group :
       {&club.rotationTeamMembers, &club.substituteTeamMember, &club.potentialTeamMember, &club.ReserveTeamMember})
    all.insert(all.end(), group->begin(), group->end());
  return all;
}

void MatchSide::OneYellowCut(Member& m) {
  if (m.yellowCard == 1 && Outside(m, m.yellowCardTime1)) m.yellowCard -= 1;
}

void MatchSide::TwoYellowCut(Member& m) {
  for (int minute : {m.yellowCardTime1, m.yellowCardTime2}) {
    if (!Outside(m, minute)) continue;
    m.redCard = 0;
    m.yellowCard -= 1;
  }
}

void MatchSide::WindowCut(Member& m) {
  if (m.redCard >= 1) {
    if (m.yellowCard == 2)
      TwoYellowCut(m);
    else if (Outside(m, m.redCardTime))
      m.redCard = 0;
  }
  if (m.isInjury && Outside(m, m.injuryTime)) m.isInjury = false;
}

void MatchSide::CutStarter(Member& m, int fullLength) {
  if (m.redCard > 0 && m.isInjury) {
    if (m.injuryTime < m.redCardTime) {
      // Injured first: the cards after the injury never happened.
      if (m.yellowCard == 2) {
        for (int minute : {m.yellowCardTime1, m.yellowCardTime2}) {
          if (minute < m.injuryTime) continue;
          m.yellowCard -= 1;
          m.redCard = 0;
        }
      } else {
        m.redCard = 0;
        if (m.yellowCard == 1 && m.yellowCardTime1 >= m.injuryTime) m.yellowCard -= 1;
      }
      m.endTime = m.injuryTime;
    } else {
      m.isInjury = false;
      m.endTime = m.redCardTime;
    }
  } else if (m.redCard > 0) {
    m.endTime = m.redCardTime;
  } else if (m.isInjury) {
    m.endTime = m.injuryTime;
    if (m.yellowCard == 1 && m.yellowCardTime1 >= m.injuryTime) m.yellowCard -= 1;
  } else {
    m.endTime = fullLength;
  }
  m.startTime = 0;
}

bool MatchSide::SettleEntry(Member& m, int fullLength, bool cutYellowWhenInjuryVoid) {
  if (m.redCard >= 1 && m.isInjury && m.injuryTime >= m.redCardTime) {
    m.isInjury = false;
    m.endTime = m.redCardTime;
    if (cutYellowWhenInjuryVoid) OneYellowCut(m);
    return false;
  }
  if (m.redCard >= 1 && m.isInjury) {  // injured before the red card: the card never comes
    m.endTime = m.injuryTime;
    if (m.yellowCard == 2) {
      TwoYellowCut(m);
    } else {
      m.redCard = 0;
      OneYellowCut(m);
    }
    return true;
  }
  if (m.redCard >= 1) {
    m.endTime = m.redCardTime;
    OneYellowCut(m);
    return false;
  }
  m.endTime = m.isInjury ? m.injuryTime : fullLength;
  OneYellowCut(m);
  return m.isInjury;
}

int MatchSide::InjuryChain(const std::vector<int>& list, int firstOff, int minute) {
  const int L = FullLength();
  int off = firstOff;
  int last = -1;
  for (size_t j = 0;; ++j) {
    if (budget < 1) break;
    if (j >= list.size()) {
      // No one left to bring on: the side plays short and the round goes on.
      fc::Log::Write("伤病替补人数不够: " + club.teamName + " 少一人比赛");
      break;
    }
    const int r = list[j];
    const auto pending = std::find(placeOnEntry_.begin(), placeOnEntry_.end(), r);
    if (pending != placeOnEntry_.end()) {
      placeOnEntry_.erase(pending);
      PlaceAtBestPosition(r, placeSlot_);
    }
    AddEvent("InjuruRotation", off, r, 0, minute);
    Generate(r);
    Member& m = Record(r);
    m.startTime = minute;
    m.endTime = L;
    WindowCut(m);
    const bool injured = SettleEntry(m, L);
    budget -= 1;
    MarkUsed(r);
    last = r;
    if (!injured) break;
    minute = m.injuryTime;
    off = r;
  }
  return last;
}
