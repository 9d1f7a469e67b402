// The match-day team sheet of a club: unavailable members, the zone cores,
// the goalkeepers, the slot starters and the bench, in one build.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "calendar/GameDate.h"
#include "club/Team.h"
#include "club/TeamSheetOrder.h"
#include "footballer/Character.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ShortCompare.h"
#include "platform/Node.h"
#include "platform/Random.h"
#include "world/WorldState.h"

namespace {

constexpr int kFront = 0, kMiddle = 1, kBack = 2;

// A record as its constructor makes it.
const Character& BlankRecord() {
  static const Character blank;
  return blank;
}

// to = from, without work when they are equal; the blank record's texts and
// groups are empty, which makes clearing enough.
template <class T>
void AssignIfDifferent(T& to, const T& from) {
  if (from.empty()) {
    to.clear();
  } else if (!(to == from)) {
    to = from;
  }
}

// Makes an existing copy what member.Clone() would make, in place, so that a
// build need not allocate new records. Since its making or its last refresh
// only team sheets and matches have changed the copy: they set its positions
// and skill groups, and the match day boosts its skill, body and mentality
// levels, which the member's carried data writes again. Every other field is
// still the constructor's. Its position1 and skill groups are left as they
// are: the build counts them as a fresh copy's (empty) and writes them when
// it ends, mostly as they already stand.
void LightRefreshCopy(Character& copy, const Character& member) {
  const Character& blank = BlankRecord();
  AssignIfDifferent(copy.position.position2, blank.position.position2);
  AssignIfDifferent(copy.position.position3, blank.position.position3);
  member.CarryInto(copy);
}

#ifndef NDEBUG
// Whether two values are the same, doubles bit for bit; on a difference
// `path` names the first field that differs.
template <class T>
bool SameValue(const T& a, const T& b, std::string& path) {
  if constexpr (fc::SavedRecord<T>) {
    bool same = true;
    std::apply(
        [&](const auto&... field) {
          (
              [&](const auto& f) {
                if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(f)>, fc::FieldEnd>) {
                  if (same && !SameValue(a.*(f.member), b.*(f.member), path)) {
                    path = std::string(f.name) + (path.empty() ? "" : "." + path);
                    same = false;
                  }
                }
              }(field),
              ...);
        },
        fc::kFieldsOf<T>);
    return same;
  } else if constexpr (fc::IsVector<T>::value || fc::IsStdArray<T>::value) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameValue(a[i], b[i], path)) {
        path = "[" + std::to_string(i) + "]" + path;
        return false;
      }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

// Debug builds (the sanitizer suite) check every light refresh against a
// record made as Clone() makes one, and stop at once on a difference: a field
// that a match or a team sheet starts to change on a copy must join
// LightRefreshCopy.
void CheckLightRefresh(const Character& copy, const Character& member) {
  Character fresh;
  member.CarryInto(fresh);
  // Written when the build ends (see LightRefreshCopy).
  fresh.position.position1 = copy.position.position1;
  fresh.characterSkill.skillProp1 = copy.characterSkill.skillProp1;
  fresh.characterSkill.skillProp2 = copy.characterSkill.skillProp2;
  fresh.characterSkill.skillProp3 = copy.characterSkill.skillProp3;
  std::string path;
  if (SameValue(copy, fresh, path)) return;
  std::fprintf(stderr, "Team: the light refresh of the copy of \"%s\" left field %s as it was\n",
               member.characterName.c_str(), path.c_str());
  std::abort();
}
#endif

}  // namespace

void Team::CreateTeamPositioning(bool isAbsenteeism) {
  readMembers_ = 0;  // roles are written for the members read
  // The copies' ratings by code hold until the build ends (however it ends).
  struct BuildScope {
    Team& team;
    ~BuildScope() {
      team.sheetBuild_ = false;
      team.WriteRoles();
      team.WriteCopies();
    }
  } scope{*this};
  // One copy per member: the build's records are sized by the members.
  const size_t count = characters.size();
  copyCode_.assign(count, -1);  // fresh copies hold no code's groups
  copyText_.assign(count, kEmptyText);  // and an empty position1
  // Every rating unknown (NaN), each record filled in place.
  const double unknown = std::numeric_limits<double>::quiet_NaN();
  copyGrade_.resize(count);
  copyGKGrade_.resize(count);
  for (auto& grades : copyGrade_) grades.fill(unknown);
  for (auto& grades : copyGKGrade_) grades.fill(unknown);
  copyParts_.resize(count);
  sheet_.resize(count);
  codeMask_.resize(count);
  for (std::vector<int>& members : proficientAt_) members.clear();
  for (std::vector<int>& members : ownAt_) members.clear();
  MakeFreshCopies();  // and reads every member
  sheetBuild_ = true;
  MarkUnavailable(isAbsenteeism);
  BuildZoneLists();
  GetLineupOrder();
  NewSheetArrays();
  // A club without enough fit members still gets a sheet: the errors are
  // logged and the places nobody can take stay -1, so the caller's action
  // (a league day, a date jump, a new season, the club choice) completes.
  if (!PlaceCores()) fc::Log::Write("人数都不够核心阵容，错误");
  std::vector<int>& picks = picks_;
  picks.clear();
  PlaceStartingGoalkeeper(picks);
  PlaceRotationGoalkeeper();
  PlaceSlotStarters(picks);
  if (rotationTeamMembers[0] == -1) fc::Log::Write("轮换GK错误");
  FillKeyTeamMembers(picks);
  ResetUnplacedCopies();
  PlaceRotationPlayers();
  PlaceBench();
  WriteSheetTrace();
}

void Team::MakeFreshCopies() {
  // The copies of the last build, each still beside its member, are made
  // fresh in place; otherwise they are destroyed and made anew. Each member
  // is read for the sheet right after his copy, while his record is at hand.
  vectors_ = fc::Random::Vectors();
  bool reusable = cloneCharacter.size() == characters.size();
  for (size_t i = 0; reusable && i < characters.size(); ++i)
    reusable = cloneCharacter[i] && cloneCharacter[i] != characters[i] &&
               cloneCharacter[i]->node() == characters[i]->node() && characters[i]->node();
  if (reusable) {
    for (size_t i = 0; i < characters.size(); ++i) {
      // The member's skill groups and main position text, which his read
      // compares, live on the heap: asked for while his copy is refreshed.
      const Character& member = *characters[i];
      __builtin_prefetch(member.characterSkill.skillProp1.data());
      __builtin_prefetch(member.characterSkill.skillProp2.data());
      __builtin_prefetch(member.characterSkill.skillProp3.data());
      __builtin_prefetch(member.position.position1.data());
      LightRefreshCopy(*cloneCharacter[i], *characters[i]);
#ifndef NDEBUG
      CheckLightRefresh(*cloneCharacter[i], *characters[i]);
#endif
      ReadMember(i);
    }
  } else {
    for (Character* copy : cloneCharacter)
      if (copy && copy->node()) copy->node()->DestroyComponent(copy);
    cloneCharacter.clear();
    cloneCharacter.reserve(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
      cloneCharacter.push_back(characters[i]->Clone());
      ReadMember(i);
    }
  }
}

void Team::MarkUnavailable(bool isAbsenteeism) {
  Character* user = world::playerCharacter;
  const bool userHere = user && user->youthTrainingCampTeamNumber == teamNumber;
  const int count = static_cast<int>(characters.size());
  auto markUser = [&](const char* mark) {
    for (int i = 0; i < count; ++i)
      if (characters[i] == user) SetRole(i, mark);
  };
  if (isAbsenteeism && userHere) markUser("旷工");
  for (int i = 0; i < count; ++i) {
    const Character& member = *characters[i];
    if (member.injury.injuryTime >= 1 && member.injury.injuryGrade >= 2) SetRole(i, "伤病");
    if (member.numberOfSuspensions >= 1) SetRole(i, "禁赛");
  }
  if (userHere && GameDate::year == 2022 && GameDate::month == 8 && GameDate::day == 13) markUser("剧情不上场");
}

void Team::BuildZoneLists() {
  // Each list is written in place at its full length and cut to what it holds.
  const size_t count = characters.size();
  std::vector<int>* const lists[3] = {&frontCourt, &middleCourt, &backCourt};
  int* out[3];
  size_t sizes[3] = {0, 0, 0};
  for (int zone = 0; zone < 3; ++zone) {
    lists[zone]->resize(count);
    out[zone] = lists[zone]->data();
  }
  for (size_t i = 0; i < count; ++i) {
    const unsigned area = static_cast<unsigned>(sheet_[i].area);
    if (area < 3) out[area][sizes[area]++] = static_cast<int>(i);
  }
  for (int zone = 0; zone < 3; ++zone) lists[zone]->resize(sizes[zone]);
}

void Team::NewSheetArrays() {
  coreTeamMember.assign(3, -1);
  keyTeamMember.assign(8, -1);
  rotationTeamMembers.assign(7, -1);
  substituteTeamMember.assign(6, -1);
  potentialTeamMember.assign(2, -1);
  ReserveTeamMember.clear();
}

namespace {

// The core list of a member of this field zone: goalkeepers count with the back zone.
int CoreZone(int area) { return area == 3 ? kBack : area; }

}  // namespace

bool Team::PlaceCores() {
  std::array<std::vector<int>, 3>& coreLists = coreLists_;
  for (std::vector<int>& list : coreLists) list.clear();
  const int count = static_cast<int>(characters.size());
  coreNoted_.resize(9 * characters.size());
  // A zone's list takes the unplaced fit members of the zone trusted 90 or
  // more; a zone without any takes those trusted 70 or more, then those
  // trusted 0 or more. The members are noted by zone and trust class in one
  // pass: a zone's list is its highest class that holds anyone.
  std::array<std::array<int, 3>, 3> classSize{};  // [zone][class: 90+, 70+, 0+]
  int* const noted = coreNoted_.data();
  const size_t stride = static_cast<size_t>(count);
  for (int i = 0; i < count; ++i) {
    const SheetMember& m = sheet_[i];
    if (m.placed || m.brawn < 90 || m.trust < 0) continue;
    const int zone = CoreZone(m.area);
    if (zone < 0) continue;
    const int trustClass = m.trust >= 90 ? 0 : m.trust >= 70 ? 1 : 2;
    noted[(zone * 3 + trustClass) * stride + classSize[zone][trustClass]++] = i;
  }
  for (int zone = 0; zone < 3; ++zone)
    for (int trustClass = 0; trustClass < 3; ++trustClass) {
      if (classSize[zone][trustClass] == 0) continue;
      const int* const first = noted + (zone * 3 + trustClass) * stride;
      coreLists[zone].assign(first, first + classSize[zone][trustClass]);
      break;
    }
  auto coreOrder = [&](int m) {
    const SheetMember& c = sheet_[m];
    return std::tuple(c.grade, c.trust, c.reputation, c.fans);
  };
  auto backCoreOrder = [&](int m) {
    const SheetMember& c = sheet_[m];
    return std::tuple(c.ownRating, c.trust, c.reputation, c.fans);
  };
  auto available = [&](int m) { return Unplaced(m) && Fit(m); };

  for (int zone : {kFront, kMiddle, kBack}) {
    if (coreLists[zone].empty()) {
      if (!PlaceCoreByFallback(zone, coreLists[zone])) return false;
      continue;
    }
    // The first available member of the list in its order (a fallback core
    // of an earlier zone may stand in it).
    const int i = zone == kBack ? FirstInOrder(coreLists[zone], backCoreOrder, available)
                                : FirstInOrder(coreLists[zone], coreOrder, available);
    if (i < 0) continue;
    SetRole(i, "核心");
    coreTeamMember[zone] = i;
    SubIndex(sheet_[i].ownCode, i);
    RestoreCopy(i);
  }
  return true;
}

bool Team::PlaceCoreByFallback(int zone, std::vector<int>& coreList) {
  const int count = static_cast<int>(characters.size());
  for (int i = 0; i < count; ++i)
    if (Unplaced(i) && Fit(i)) coreList.push_back(i);

  auto atLeastOne = [](std::initializer_list<int> counters) {
    for (int c : counters)
      if (c >= 1) return true;
    return false;
  };
  for (int i : coreList) {
    // Each position of the zone is rated where the formation still has a place for it.
    auto rate = [&](int code, bool open) { return open ? RateCopyAs(i, code) : 0.0; };
    using P = Position;
    int chosen = -1;
    if (zone == kFront) {
      const double st = rate(P::kST, ST_CF >= 1), cf = rate(P::kCF, ST_CF >= 1), rw = rate(P::kRW, RW >= 1),
                   lw = rate(P::kLW, LW >= 1);
      if (st >= cf && st >= rw && st >= lw)
        chosen = P::kST;
      else if (cf >= st && cf >= rw && cf >= lw)
        chosen = P::kCF;
      else if (rw >= st && rw >= cf && rw >= lw)
        chosen = P::kRW;
      else
        chosen = P::kLW;
    } else if (zone == kMiddle) {
      const double am = rate(P::kAM, atLeastOne({AM, CM_AM, RM_AM, LM_AM, CM_AM_RM, CM_AM_LM}));
      const double cm = rate(P::kCM, atLeastOne({CM, CM_DM, CM_AM, CM_AM_RM, CM_AM_LM}));
      const double rm = rate(P::kRM, atLeastOne({RM, RM_AM, CM_AM_RM}));
      const double lm = rate(P::kLM, atLeastOne({LM, LM_AM, CM_AM_LM}));
      const double dm = rate(P::kDM, atLeastOne({DM, CM_DM}));
      if (am >= cm && am >= rm && am >= lm && am >= dm)
        chosen = P::kAM;
      else if (cm >= am && cm >= rm && cm >= dm && cm > lm)
        chosen = P::kCM;
      else if (rm >= am && rm >= cm && rm >= lm && rm >= dm)
        chosen = P::kRM;
      else if (lm >= am && lm >= cm && lm >= rm && lm >= dm)
        chosen = P::kLM;
      else
        chosen = P::kDM;
    } else {
      const double cd = rate(P::kCD, CD >= 1), rb = rate(P::kRB, RB >= 1), lb = rate(P::kLB, LB >= 1),
                   gk = rate(P::kGK, GK >= 1);
      if (cd >= rb && cd >= lb && cd >= gk)
        chosen = P::kCD;
      else if (rb >= cd && rb >= lb && rb >= gk)
        chosen = P::kRB;
      else if (lb >= cd && lb >= rb && lb >= gk)
        chosen = P::kLB;
      else
        chosen = P::kGK;
    }
    Rerate(i, chosen);
  }

  auto coreOrder = [&](int m) {
    const SheetMember& c = sheet_[m];
    return std::tuple(zone == kBack ? c.ownRating : c.grade, c.trust, c.reputation, c.fans);
  };
  SortMembersDescending(coreList, coreOrder);
  if (coreList.empty()) return false;

  const int core = coreList.front();
  SetRole(core, "核心");
  coreTeamMember[zone] = core;
  SubIndex(CopyCode(core), core);
  if (zone == kFront) fc::Log::Write("前场体力值大于90的人数为0，中场，后场球员进行了替补，错误");
  if (zone == kMiddle) fc::Log::Write("中场体力值大于90的人数为0，前场，后场球员进行了替补，错误");
  for (int i = 0; i < count; ++i)
    if (Unplaced(i)) RestoreCopy(i);
  return true;
}

int Team::TakeGoalkeeperFrom(std::vector<int>& candidates, bool starting, const char* trace) {
  for (int i : candidates)
    if (Unplaced(i) && Fit(i)) Rerate(i, Position::kGK);
  // Sorted in place (stable) by the copies' ratings in goal, reputation and fans.
  if (candidates.size() >= 2) {
    struct Keyed {
      double rating;
      int reputation;
      int fans;
      int member;
    };
    thread_local std::vector<Keyed> keyed;
    keyed.resize(candidates.size());
    for (size_t k = 0; k < candidates.size(); ++k) {
      const int m = candidates[k];
      keyed[k] = {CopyGKGrade(m), sheet_[m].reputation, sheet_[m].fans, m};
    }
    StableInsertionSort(keyed.data(), keyed.data() + keyed.size(),
                        [](const Keyed& a, const Keyed& b) { return sheet_order::ByRatingReputationFans(a, b); });
    for (size_t k = 0; k < candidates.size(); ++k) candidates[k] = keyed[k].member;
  }
  int taken = -1;
  for (int i : candidates) {
    if (!Unplaced(i) || !Fit(i)) continue;
    if (starting) cloneCharacter[i]->position.position2 = "GK";
    Rerate(i, Position::kGK);
    SetRole(i, starting ? "主力" : "轮换");
    if (!starting) rotationTeamMembers[0] = i;
    if (fc::Log::Tracing()) fc::Log::Write(teamName + characters[i]->characterName + std::to_string(i) + trace);
    taken = i;
    break;
  }
  for (int i : candidates)
    if (Unplaced(i)) RestoreCopy(i);
  return taken;
}

void Team::PlaceStartingGoalkeeper(std::vector<int>& picks) {
  if (GK < 1) return;
  for (int i : GKList) {
    if (!Trusted(i) || !Unplaced(i) || !Fit(i)) continue;
    picks.push_back(i);
    cloneCharacter[i]->position.position2 = "GK";
    Rerate(i, Position::kGK);
    SetRole(i, "主力");
    GK -= 1;
    return;
  }
  const char* trace = "进行了首发位置GK补位";
  int keeper = TakeGoalkeeperFrom(backCourt, true, trace);
  if (keeper < 0) {
    std::vector<int>& anyMember = anyMember_;
    anyMember.clear();
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
      if (Unplaced(i) && Fit(i)) anyMember.push_back(i);
    keeper = TakeGoalkeeperFrom(anyMember, true, trace);
  }
  if (keeper >= 0) {
    picks.push_back(keeper);
    GK -= 1;
  }
}

void Team::PlaceRotationGoalkeeper() {
  for (int i : GKList) {
    if (!Unplaced(i) || !Fit(i)) continue;
    SetRole(i, "轮换");
    rotationTeamMembers[0] = i;
    Rerate(i, Position::kGK);
    return;
  }
  if (TakeGoalkeeperFrom(backCourt, false, "进行了相同类型轮换位置GK补位") >= 0) return;
  std::vector<int>& anyMember = anyMember_;
  anyMember.clear();
  for (int i = 0; i < static_cast<int>(characters.size()); ++i)
    if (Unplaced(i) && Fit(i)) anyMember.push_back(i);
  TakeGoalkeeperFrom(anyMember, false, "进行了其他类型轮换位置GK补位");
}

void Team::PlaceSlotStarters(std::vector<int>& picks) {
  using P = Position;
  GetMember(picks, RB, RBList, P::kRB, backCourt);
  GetMember(picks, LB, LBList, P::kLB, backCourt);
  GetMember(picks, CD, CDList, P::kCD, backCourt);
  GetMember(picks, RM, RMList, P::kRM, middleCourt);
  GetMember(picks, LM, LMList, P::kLM, middleCourt);
  GetMember(picks, AM, AMList, P::kAM, middleCourt);
  GetMember(picks, DM, DMList, P::kDM, middleCourt);
  GetMember(picks, CM, CMList, P::kCM, middleCourt);
  GetMember(picks, RW, RWList, P::kRW, frontCourt);
  GetMember(picks, LW, LWList, P::kLW, frontCourt);
  GetMember(picks, ST_CF, ST_CFList, ST_CFPositionList, frontCourt, P::kST, P::kCF);
  GetMember(picks, CM_DM, CM_DMList, CM_DMPositionList, middleCourt, P::kCM, P::kDM);
  GetMember(picks, CM_AM, CM_AMList, CM_AMPositionList, middleCourt, P::kCM, P::kAM);
  GetMember(picks, RM_AM, RM_AMList, RM_AMPositionList, middleCourt, P::kRM, P::kAM);
  GetMember(picks, LM_AM, LM_AMList, LM_AMPositionList, middleCourt, P::kLM, P::kAM);
  GetMember(picks, CM_AM_RM, CM_AM_RMList, CM_AM_RMPositionList, middleCourt, P::kCM, P::kAM, P::kRM);
  GetMember(picks, CM_AM_LM, CM_AM_LMList, CM_AM_LMPositionList, middleCourt, P::kCM, P::kAM, P::kLM);
}

void Team::FillKeyTeamMembers(const std::vector<int>& picks) {
  size_t place = 0;
  for (int i : picks) {
    if (!fc::SameText(sheet_[i].role, "主力")) continue;
    if (place < keyTeamMember.size()) {
      keyTeamMember[place++] = i;
    } else {
      // No ninth starter's place: he goes on to the rotation and the bench.
      SetRole(i, "");
      cloneCharacter[i]->position.position2.clear();
    }
  }
  int starters = 0;
  for (int i : coreTeamMember) starters += i != -1;
  for (int i : keyTeamMember) starters += i != -1;
  if (starters != 11) fc::Log::Write("因为伤病禁赛，体力值大于90人数不足11人，错误");
}

void Team::ResetUnplacedCopies() {
  for (int i = 0; i < static_cast<int>(characters.size()); ++i)
    if (Unplaced(i)) {
      if (sheet_[i].ownCode >= 0) {
        copyText_[i] = sheet_[i].ownCode;  // position1 only: the groups stay
      } else {
        SetCopyPosition(i, characters[i]->position.position1);
      }
    }
}

void Team::PlaceRotationPlayers() {
  auto rotationOrder = [&](int m) {
    const SheetMember& c = sheet_[m];
    return std::tuple(c.ownRating, c.reputation, c.fans);
  };
  auto candidate = [&](int i) {
    const SheetMember& c = sheet_[i];
    return Unplaced(i) && c.brawn >= 60 && !c.goalkeeper;
  };
  const int count = static_cast<int>(characters.size());
  // The places after the goalkeeper's go to the candidates trusted 50 or
  // more in their order, then to the others in theirs: only the first of
  // each group are looked for.
  const size_t places = rotationTeamMembers.empty() ? 0 : rotationTeamMembers.size() - 1;
  struct Ranked {
    double rating;
    int reputation;
    int fans;
    int member;
  };
  // rotationOrder's comparison
  auto before = [](const Ranked& a, const Ranked& b) { return sheet_order::ByRatingReputationFans(a, b); };
  constexpr size_t kMostPlaces = 8;
  Ranked top[2][kMostPlaces];  // the trusted, the others
  size_t size[2] = {0, 0};
  bool ordered = places <= kMostPlaces;
  for (int i = 0; i < count && ordered; ++i) {
    if (!candidate(i)) continue;
    const SheetMember& c = sheet_[i];
    const Ranked r{c.ownRating, c.reputation, c.fans, i};
    ordered = r.rating == r.rating;
    const int group = c.trust >= 50 ? 0 : 1;
    OfferTop(top[group], size[group], places, r, before);
  }
  if (ordered) {
    size_t place = 1;
    for (int group = 0; group < 2; ++group)
      for (size_t k = 0; k < size[group]; ++k) {
        if (place >= rotationTeamMembers.size()) return;
        SetRole(top[group][k].member, "轮换");
        rotationTeamMembers[place++] = top[group][k].member;
      }
    return;
  }
  // An unordered rating (or more places than kept): the whole list is sorted.
  std::vector<int>& trustedList = firstList_;
  std::vector<int>& anyList = secondList_;
  trustedList.clear();
  anyList.clear();
  for (int i = 0; i < count; ++i)
    if (candidate(i)) anyList.push_back(i);
  // The sort is stable: the trusted members' order is theirs in the whole list.
  SortMembersDescending(anyList, rotationOrder);
  for (int i : anyList)
    if (sheet_[i].trust >= 50) trustedList.push_back(i);
  // Each rotation place holds a different member: the second list skips
  // those the first list already placed.
  size_t place = 1;
  for (const auto* list : {&trustedList, &anyList}) {
    for (int i : *list) {
      if (place >= rotationTeamMembers.size()) return;
      if (!Unplaced(i)) continue;
      SetRole(i, "轮换");
      rotationTeamMembers[place++] = i;
    }
  }
}

void Team::PlaceBench() {
  // Every member still unplaced, sorted once by trust, rating, reputation
  // and fans: the sort is stable, so the substitutes', the prospects' and
  // the reserves' orders are theirs in it.
  struct Benched {
    int trust;
    double rating;
    int reputation;
    int fans;
    int member;
  };
  // The tuples' comparison written out (see sheet_order::Greater).
  auto before = [](const Benched& a, const Benched& b) {
    if (a.trust != b.trust) return a.trust > b.trust;
    if (a.rating > b.rating) return true;
    if (!(a.rating == b.rating)) return false;
    if (a.reputation != b.reputation) return a.reputation > b.reputation;
    return a.fans > b.fans;
  };
  const int count = static_cast<int>(characters.size());
  thread_local std::vector<Benched> benched;
  benched.resize(characters.size());
  size_t unplaced = 0;
  for (int i = 0; i < count; ++i) {
    const SheetMember& c = sheet_[i];
    if (!c.placed) benched[unplaced++] = {c.trust, c.ownRating, c.reputation, c.fans, i};
  }
  StableInsertionSort(benched.data(), benched.data() + unplaced, before);
  std::vector<int>& pool = firstList_;
  pool.resize(unplaced);
  for (size_t k = 0; k < unplaced; ++k) pool[k] = benched[k].member;
  size_t k = 0;
  for (int i : pool) {
    if (k == substituteTeamMember.size()) break;
    if (sheet_[i].brawn < 50) continue;
    SetRole(i, "替补");
    substituteTeamMember[k++] = i;
  }
  // The ages are read in member order, as a list of the unplaced would.
  std::vector<int>& young = secondList_;
  young.assign(count, 0);
  for (int i = 0; i < count; ++i)
    if (Unplaced(i)) young[i] = characters[i]->GetAge() <= 22;
  k = 0;
  for (int i : pool) {
    if (k == potentialTeamMember.size()) break;
    if (!Unplaced(i) || !young[i]) continue;
    SetRole(i, "潜力");
    potentialTeamMember[k++] = i;
  }
  for (int i : pool) {
    if (!Unplaced(i)) continue;
    SetRole(i, "预备队");
    ReserveTeamMember.push_back(i);
  }
}

void Team::WriteSheetTrace() const {
  if (!fc::Log::Tracing()) return;
  fc::Log::Write(teamName);
  for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
    const Character& copy = *cloneCharacter[i];
    std::string line = "\t" + std::to_string(i) + characters[i]->characterName + "\t" +
                       characters[i]->position.position1 + "\t克隆球员位置\t" + CopyPosition(i);
    if (!copy.position.position2.empty()) line += "\t场上位置\t" + copy.position.position2;
    fc::Log::Write(line);
  }
}
