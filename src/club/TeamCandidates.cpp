// The team sheet's candidate lists per formation slot, picking a slot's
// starters, and the slot counters.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>

#include "club/MemberRating.h"
#include "club/Team.h"
#include "club/TeamSheetOrder.h"
#include "footballer/Character.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ShortCompare.h"

namespace {

// The slot label of a slot of at most three position codes: their two-letter
// codes joined by "_" (at most 8 letters).
struct SlotLabel {
  char text[9] = {};
  size_t size = 0;
  explicit SlotLabel(std::span<const int> codes) {
    char* at = text;
    for (size_t k = 0; k < codes.size() && k < 3; ++k) {
      if (k > 0) *at++ = '_';
      *at++ = Position::kCodeTexts[codes[k]][0];
      *at++ = Position::kCodeTexts[codes[k]][1];
    }
    size = static_cast<size_t>(at - text);
  }
  std::string_view view() const { return {text, size}; }
};

}  // namespace

namespace {

// A fresh copy's position1.
const std::string& BlankText() {
  static const std::string blank;
  return blank;
}

// Skill::GroupsOf of every code, looked up once.
const std::array<std::array<const std::vector<int>*, 3>, Position::kCount>& CodeGroups() {
  static const auto kGroups = [] {
    std::array<std::array<const std::vector<int>*, 3>, Position::kCount> groups;
    for (int k = 0; k < Position::kCount; ++k) groups[k] = Skill::GroupsOf(k);
    return groups;
  }();
  return kGroups;
}

}  // namespace

void Team::ReadMember(size_t i) {
  Character& member = *characters[i];
  SheetMember& m = sheet_[i];
  m.role = {};
  readMembers_ = i + 1;
  // A fresh copy carries every level a rating reads: its parts are its
  // member's, and its levels do not change while the sheet is built.
  Character::RatingParts& parts = copyParts_[i];
  member.ReadRatingParts(parts);
#ifndef NDEBUG
  const Character::RatingParts own = cloneCharacter[i]->ReadRatingParts();
  if (std::memcmp(&own, &parts, sizeof parts) != 0) {
    std::fprintf(stderr, "Team: the copy of \"%s\" rates unlike its member\n", member.characterName.c_str());
    std::abort();
  }
#endif
  const int code = Position::CodeIndex(member.position.position1);
  m.ownCode = code;
  // A code's text holds "GK" only for the goalkeeper's code.
  m.goalkeeper = code >= 0 ? code == Position::kGoalkeeperIndex : MemberRating::IsGoalkeeper(member);
  // Groups that are his code's own (as GetSkillProp writes them) rate as
  // that code does, which is also his copy's rating there.
  const Skill& skill = member.characterSkill;
  const bool codeGroups = code >= 0 && skill.HoldsGroupsOf(code, vectors_);
  if (codeGroups) {
    m.grade = copyGrade_[i][code] = Character::GradeFrom(parts, code);
  } else {
    m.grade = member.OwnGradeFrom(parts);
  }
  // The own rating is the same rating for all but goalkeepers.
  m.ownRating = m.grade;
  if (m.goalkeeper)
    m.ownRating = codeGroups ? (copyGKGrade_[i][code] = Character::GKGradeFrom(parts, code)) : member.OwnGKGradeFrom(parts);
  m.trust = member.trustValueOfHeadCoach;
  m.brawn = member.brawn;
  m.reputation = member.reputation;
  m.fans = member.fansNumber;
  m.area = code >= 0 ? Position::kZoneOfCode[code] : member.AreasOnTheFootballField();
  m.placed = false;  // his role was cleared above
  if (code >= 0) ownAt_[code].push_back(static_cast<int>(i));
  m.proficient = member.position.ProficientCodes();
  codeMask_[i] = m.proficient | (code >= 0 ? 1u << code : 0u);
  for (unsigned bits = m.proficient; bits != 0; bits &= bits - 1)
    proficientAt_[std::countr_zero(bits)].push_back(static_cast<int>(i));
}

void Team::WriteRoles() {
  // Mostly the role of the last build: written only when it differs.
  for (size_t i = 0; i < readMembers_ && i < characters.size(); ++i) {
    std::string& text = characters[i]->teamPosition;
    const std::string_view role = sheet_[i].role;
    if (!fc::SameText(text, role)) text.assign(role.data(), role.size());
  }
}

double Team::RateCopyAs(int i, int code) {
  Rerate(i, code);
  return CopyGrade(i);
}

void Team::RerateAt(int i, int code, const std::string& position) {
  if (code >= 0) {
    Rerate(i, code);
  } else {
    Rerate(i, position);
  }
}

void Team::RestoreCopy(int i) { RerateAt(i, sheet_[i].ownCode, characters[i]->position.position1); }

void Team::Rerate(int i, const std::string& position) {
  SetCopyPosition(i, position);
  RegroupCopy(i);
}

void Team::Rerate(int i, int code) {
  if (!sheetBuild_) {
    Rerate(i, Position::Codes()[code]);
    return;
  }
  copyText_[i] = code;
  copyCode_[i] = code;
}

void Team::SetCopyPosition(int i, const std::string& position) {
  if (sheetBuild_) {
    // A code's text is noted by its index; WriteCopies writes it.
    const int code = Position::CodeIndex(position);
    if (code >= 0) {
      copyText_[i] = code;
      return;
    }
    copyText_[i] = -1;
  }
  cloneCharacter[i]->position.position1 = position;
}

const std::string& Team::CopyPosition(int i) const {
  if (sheetBuild_ && copyText_[i] >= 0) return Position::Codes()[copyText_[i]];
  if (sheetBuild_ && copyText_[i] == kEmptyText) return BlankText();
  return cloneCharacter[i]->position.position1;
}

int Team::CopyCode(int i) const {
  if (sheetBuild_ && copyText_[i] >= 0) return copyText_[i];
  if (sheetBuild_ && copyText_[i] == kEmptyText) return -1;
  return Position::CodeIndex(cloneCharacter[i]->position.position1);
}

void Team::RegroupCopy(int i) {
  Character& copy = *cloneCharacter[i];
  if (!sheetBuild_) {
    copy.characterSkill.GetSkillProp(copy);
    return;
  }
  // During a build the groups are only noted; WriteCopies writes them at
  // its end. Another text leaves the groups as they are (GetSkillProp writes
  // nothing for it).
  const int code = CopyCode(i);
  if (code >= 0) copyCode_[i] = code;
}

void Team::WriteCopies() {
  const auto& codes = Position::Codes();
  const auto& codeGroups = CodeGroups();
  const bool vectors = fc::Random::Vectors();
  const size_t count = std::min({copyText_.size(), copyCode_.size(), cloneCharacter.size()});
  for (size_t i = 0; i < count; ++i) {
    Character& copy = *cloneCharacter[i];
    // Mostly the text and the groups the last build left: written only
    // where they differ.
    std::string& text = copy.position.position1;
    if (const int code = copyText_[i]; code >= 0) {
      if (!Position::IsCode(text, code)) text = codes[code];
    } else if (code == kEmptyText) {
      text.clear();
    }
    copyText_[i] = -1;
    // A copy of no code's groups has a fresh copy's, none.
    Skill& skill = copy.characterSkill;
    const int code = copyCode_[i];
    if (code < 0) {
      skill.skillProp1.clear();
      skill.skillProp2.clear();
      skill.skillProp3.clear();
      continue;
    }
    if (skill.HoldsGroupsOf(code, vectors)) continue;
    const auto& groups = codeGroups[code];
    skill.skillProp1 = *groups[0];
    skill.skillProp2 = *groups[1];
    skill.skillProp3 = *groups[2];
  }
}

double Team::WorkOutCopyGrade(int i) {
  if (!sheetBuild_) return cloneCharacter[i]->GetGrade();
  const int code = copyCode_[i];
  // A copy of no code's groups rates as a fresh copy, with none.
  if (code < 0) return Character::UngroupedGradeFrom(CopyParts(i));
  double& grade = copyGrade_[i][code];
  if (std::isnan(grade)) grade = Character::GradeFrom(CopyParts(i), code);
  return grade;
}

double Team::WorkOutCopyGKGrade(int i) {
  if (!sheetBuild_) return cloneCharacter[i]->GetGKGrade();
  const int code = copyCode_[i];
  if (code < 0) return Character::UngroupedGradeFrom(CopyParts(i));
  double& grade = copyGKGrade_[i][code];
  if (std::isnan(grade)) grade = Character::GKGradeFrom(CopyParts(i), code);
  return grade;
}

const Character::RatingParts& Team::CopyParts(int i) { return copyParts_[i]; }

void Team::SubIndex(int code, int index) {
  // The slots a position code can take, in the order they are tried; the
  // single-code positions take their own slot even with no place left.
  struct Slot {
    std::string_view name;
    int Team::*counter;
  };
  struct Row {
    std::array<Slot, 6> slots;
    int count;
    bool always;
  };
  static constexpr Slot kCM_DM{"CM_DM", &Team::CM_DM}, kCM_AM{"CM_AM", &Team::CM_AM},
      kCM_AM_RM{"CM_AM_RM", &Team::CM_AM_RM}, kCM_AM_LM{"CM_AM_LM", &Team::CM_AM_LM},
      kRM_AM{"RM_AM", &Team::RM_AM}, kLM_AM{"LM_AM", &Team::LM_AM}, kST_CF{"ST_CF", &Team::ST_CF};
  // By code index: ST, CF, RW, LW, AM, CM, RM, LM, DM, CD, RB, LB, GK.
  static constexpr Row kRows[Position::kCount] = {
      {{kST_CF}, 1, true},
      {{kST_CF}, 1, true},
      {{Slot{"RW", &Team::RW}}, 1, true},
      {{Slot{"LW", &Team::LW}}, 1, true},
      {{Slot{"AM", &Team::AM}, kCM_AM, kRM_AM, kLM_AM, kCM_AM_RM, kCM_AM_LM}, 6, false},
      {{Slot{"CM", &Team::CM}, kCM_DM, kCM_AM, kCM_AM_RM, kCM_AM_LM}, 5, false},
      {{Slot{"RM", &Team::RM}, kRM_AM, kCM_AM_RM}, 3, false},
      {{Slot{"LM", &Team::LM}, kLM_AM, kCM_AM_LM}, 3, false},
      {{Slot{"DM", &Team::DM}, kCM_DM}, 2, false},
      {{Slot{"CD", &Team::CD}}, 1, true},
      {{Slot{"RB", &Team::RB}}, 1, true},
      {{Slot{"LB", &Team::LB}}, 1, true},
      {{Slot{"GK", &Team::GK}}, 1, true},
  };
  if (code < 0) return;  // no code: no slot
  const Row& row = kRows[code];
  for (int k = 0; k < row.count; ++k) {
    int& counter = this->*row.slots[k].counter;
    if (row.always || counter >= 1) {
      counter -= 1;
      cloneCharacter[index]->position.position2.assign(row.slots[k].name.data(), row.slots[k].name.size());
      return;
    }
  }
}

void Team::GetLineupOrder() {
  const Lineup& lineup = coach.lineup;
  RB = lineup.RB, LB = lineup.LB, CD = lineup.CD, CM_DM = lineup.CM_DM, RM = lineup.RM, LM = lineup.LM;
  AM = lineup.AM, ST_CF = lineup.ST_CF, CM = lineup.CM, RW = lineup.RW, LW = lineup.LW, DM = lineup.DM;
  CM_AM_RM = lineup.CM_AM_RM, CM_AM_LM = lineup.CM_AM_LM, CM_AM = lineup.CM_AM, RM_AM = lineup.RM_AM;
  LM_AM = lineup.LM_AM;
  GK = 1;

  // The members of each code, as bits.
  const size_t count = codeMask_.size();
  memberWords_ = (count + 63) / 64;
  membersAt_.assign(Position::kCount * memberWords_, 0);
  for (size_t i = 0; i < count; ++i)
    for (unsigned bits = codeMask_[i]; bits != 0; bits &= bits - 1)
      membersAt_[std::countr_zero(bits) * memberWords_ + i / 64] |= uint64_t{1} << (i % 64);
  // A list holds a member at most once.
  if (trustedEntries_.size() < count) {
    trustedEntries_.resize(count);
    otherEntries_.resize(count);
  }

  using P = Position;
  // The build order decides as what each copy is left re-rated.
  GetListOrder(RBList, P::kRB);
  GetListOrder(GKList, P::kGK);
  GetListOrder(LBList, P::kLB);
  GetListOrder(CDList, P::kCD);
  GetListOrder(RMList, P::kRM);
  GetListOrder(LMList, P::kLM);
  GetListOrder(AMList, P::kAM);
  GetListOrder(CMList, P::kCM);
  GetListOrder(RWList, P::kRW);
  GetListOrder(LWList, P::kLW);
  GetListOrder(DMList, P::kDM);
  static constexpr int kCM_DM[] = {P::kCM, P::kDM}, kST_CF[] = {P::kST, P::kCF}, kCM_AM[] = {P::kCM, P::kAM},
                       kRM_AM[] = {P::kRM, P::kAM}, kLM_AM[] = {P::kLM, P::kAM},
                       kCM_AM_RM[] = {P::kCM, P::kAM, P::kRM}, kCM_AM_LM[] = {P::kCM, P::kAM, P::kLM};
  GetListOrder(CM_DMList, CM_DMPositionList, kCM_DM);
  GetListOrder(ST_CFList, ST_CFPositionList, kST_CF);
  GetListOrder(CM_AMList, CM_AMPositionList, kCM_AM);
  GetListOrder(RM_AMList, RM_AMPositionList, kRM_AM);
  GetListOrder(LM_AMList, LM_AMPositionList, kLM_AM);
  GetListOrder(CM_AM_RMList, CM_AM_RMPositionList, kCM_AM_RM);
  GetListOrder(CM_AM_LMList, CM_AM_LMPositionList, kCM_AM_LM);
}

// Order A: the copy's rating, then reputation, then fans.
auto Team::OrderA() {
  return [this](int m) { return std::tuple(CopyGrade(m), sheet_[m].reputation, sheet_[m].fans); };
}

namespace {

// Sorts entries [first, last) descending (stable) by rating, reputation and
// fans, or by rating only, and writes their members from `out` on; returns
// the end of what it wrote. The comparisons of the tuples (rating,
// reputation, fans) or of the ratings alone are written out (see
// sheet_order::Greater).
template <class Entry>
int* SortedMembers(Entry* first, Entry* last, bool ratingOnly, int* out) {
  auto byKeys = [](const Entry& a, const Entry& b) { return sheet_order::ByRatingReputationFans(a, b); };
  auto byRating = [](const Entry& a, const Entry& b) { return a.rating > b.rating; };
  if (ratingOnly) {
    StableInsertionSort(first, last, byRating);
  } else {
    StableInsertionSort(first, last, byKeys);
  }
  for (const Entry* e = first; e != last; ++e) *out++ = e->member;
  return out;
}

// Whether `text` is the code text of index `code` (as Position::CodeIndex
// would find it).
bool IsCodeText(const std::string& text, int code) { return fc::SameText(text, Position::kCodeTexts[code]); }

}  // namespace

namespace {

// The lists are a stage of the build: re-rating a copy at a code only notes
// the code as its position and its groups (Team::Rerate), and its rating
// there is worked out once. The records are reached through pointers held
// for the whole list, which its stores leave as they are.
struct ListCopies {
  int* texts;   // copyText_
  int* groups;  // copyCode_
  const Character::RatingParts* parts;
  std::array<double, Position::kCount>* grades;  // copyGrade_
  std::array<double, Position::kCount>* gkGrades;  // copyGKGrade_
  void Rerate(int i, int code) const {
    texts[i] = code;
    groups[i] = code;
  }
  double GradeAt(int i, int code) const {
    double& grade = grades[i][code];
    if (grade != grade) [[unlikely]]
      grade = Character::GradeFrom(parts[i], code);
    return grade;
  }
  double GKGradeAt(int i, int code) const {
    double& grade = gkGrades[i][code];
    if (grade != grade) [[unlikely]]
      grade = Character::GKGradeFrom(parts[i], code);
    return grade;
  }
};

// A list's entries as they are noted, in two parts: the trusted members'
// and the others'.
template <class Entry>
struct NotedList {
  Entry* trusted;
  Entry* others;
  size_t nTrusted = 0, nOthers = 0;
  void Note(bool isTrusted, const Entry& e) {
    if (isTrusted) {
      trusted[nTrusted++] = e;
    } else {
      others[nOthers++] = e;
    }
  }
  // The members into `list`, the trusted first, each part sorted.
  void WriteSorted(std::vector<int>& list, bool ratingOnly) {
    list.resize(nTrusted + nOthers);
    int* const out = SortedMembers(trusted, trusted + nTrusted, ratingOnly, list.data());
    SortedMembers(others, others + nOthers, ratingOnly, out);
  }
};

}  // namespace

void Team::GetListOrder(std::vector<int>& list, int code) {
  assert(sheetBuild_);
  const ListCopies copies{copyText_.data(), copyCode_.data(), copyParts_.data(), copyGrade_.data(),
                          copyGKGrade_.data()};
  const SheetMember* const sheet = sheet_.data();
  NotedList<ListEntry> noted{trustedEntries_.data(), otherEntries_.data()};
  const bool inGoal = code == Position::kGoalkeeperIndex;
  for (int i : proficientAt_[code]) {
    copies.Rerate(i, code);
    const double rating = inGoal ? copies.GKGradeAt(i, code) : copies.GradeAt(i, code);
    const SheetMember& m = sheet[i];
    noted.Note(m.trust >= 70, {rating, m.reputation, m.fans, i, code});  // Trusted(i)
  }
  noted.WriteSorted(list, false);
}

void Team::GetListOrder(std::vector<int>& list, std::vector<std::string>& positionList,
                        std::span<const int> codes) {
  assert(sheetBuild_);
  const ListCopies copies{copyText_.data(), copyCode_.data(), copyParts_.data(), copyGrade_.data(),
                          copyGKGrade_.data()};
  const SheetMember* const sheet = sheet_.data();
  NotedList<ListEntry> noted{trustedEntries_.data(), otherEntries_.data()};
  const bool three = codes.size() == 3;
  const int code1 = codes[0], code2 = codes[1], code3 = three ? codes[2] : -1;
  const unsigned bit1 = 1u << code1, bit2 = 1u << code2, bit3 = three ? 1u << code3 : 0u;
  const uint64_t* const at1 = &membersAt_[code1 * memberWords_];
  const uint64_t* const at2 = &membersAt_[code2 * memberWords_];
  const uint64_t* const at3 = three ? &membersAt_[code3 * memberWords_] : nullptr;
  // Any other member is neither at his own code nor proficient at these.
  for (size_t w = 0; w < memberWords_; ++w) {
    for (uint64_t bits = at1[w] | at2[w] | (three ? at3[w] : 0); bits != 0; bits &= bits - 1) {
      const int i = static_cast<int>(w * 64 + std::countr_zero(bits));
      const SheetMember& m = sheet[i];
      const int own = m.ownCode;
      int at;
      if (own == code1 || own == code2 || (three && own == code3)) {
        at = own;
      } else {
        // Rated at each of the codes he is proficient at; his copy stays at
        // the last of them when he is not listed.
        double r1 = 0, r2 = 0, r3 = 0;
        if (m.proficient & bit1) {
          copies.Rerate(i, code1);
          r1 = copies.GradeAt(i, code1);
        }
        if (m.proficient & bit2) {
          copies.Rerate(i, code2);
          r2 = copies.GradeAt(i, code2);
        }
        if (m.proficient & bit3) {
          copies.Rerate(i, code3);
          r3 = copies.GradeAt(i, code3);
        }
        if (r1 == 0 && r2 == 0) continue;
        if (!three) {
          at = r1 >= r2 ? code1 : code2;
        } else if (r1 >= r2) {
          at = r3 > r1 ? code3 : code1;
        } else {
          at = r3 > r2 ? code3 : code2;
        }
      }
      copies.Rerate(i, at);
      noted.Note(m.trust >= 70, {copies.GradeAt(i, at), m.reputation, m.fans, i, at});  // Trusted(i)
    }
  }
  noted.WriteSorted(list, three);  // three codes: by the rating alone
  // Each name is written over in place: its texts keep their buffers. A
  // name already the code's text (as the last build left it) stays.
  positionList.resize(list.size());
  for (size_t k = 0; k < list.size(); ++k) {
    const int code = copies.texts[list[k]];
    if (!IsCodeText(positionList[k], code)) positionList[k] = Position::Codes()[code];
  }
}

void Team::GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list, int position,
                     std::vector<int>& teamPosition) {
  const int codes[] = {position};
  FillSlot(teamMember, index, list, nullptr, teamPosition, codes);
}

void Team::GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list,
                     std::vector<std::string>& positionList, std::vector<int>& teamPosition, int position1,
                     int position2) {
  const int codes[] = {position1, position2};
  FillSlot(teamMember, index, list, &positionList, teamPosition, codes);
}

void Team::GetMember(std::vector<int>& teamMember, int index, std::vector<int>& list,
                     std::vector<std::string>& positionList, std::vector<int>& teamPosition, int position1,
                     int position2, int position3) {
  const int codes[] = {position1, position2, position3};
  FillSlot(teamMember, index, list, &positionList, teamPosition, codes);
}

void Team::RerateForSlot(int i, std::span<const int> codes) {
  if (codes.size() == 1) {
    Rerate(i, codes[0]);
    return;
  }
  const double r1 = RateCopyAs(i, codes[0]);
  const double r2 = RateCopyAs(i, codes[1]);
  if (codes.size() == 2) {
    Rerate(i, r1 >= r2 ? codes[0] : codes[1]);
    return;
  }
  const double r3 = RateCopyAs(i, codes[2]);
  Rerate(i, r1 >= r2 ? (r1 >= r3 ? codes[0] : codes[2]) : (r2 >= r3 ? codes[1] : codes[2]));
}

void Team::PickMember(std::vector<int>& teamMember, int i, int code, const std::string* position,
                      std::string_view label) {
  teamMember.push_back(i);
  cloneCharacter[i]->position.position2.assign(label.data(), label.size());
  // A code: the copy takes it and its groups.
  if (code >= 0 && sheetBuild_) {
    copyText_[i] = code;
    copyCode_[i] = code;
  } else {
    if (code >= 0) {
      SetCopyPosition(i, Position::Codes()[code]);
    } else if (position) {
      SetCopyPosition(i, *position);
    }
    RegroupCopy(i);
  }
  SetRole(i, "主力");
}

void Team::FillSlot(std::vector<int>& teamMember, int index, std::vector<int>& list,
                    const std::vector<std::string>* positionList, std::vector<int>& teamPosition,
                    std::span<const int> codes) {
  if (index < 1) return;
  const SlotLabel slotLabel(codes);
  const std::string_view label = slotLabel.view();
  int picked = 0;

  // Passes 1 and 2: the trusted candidates, then every candidate, in list order.
  for (bool trustedOnly : {true, false}) {
    for (size_t k = 0; k < list.size(); ++k) {
      const int i = list[k];
      if (trustedOnly && !Trusted(i)) {
        // A list holds its trusted candidates first: no trusted one follows.
        assert(std::none_of(list.begin() + static_cast<std::ptrdiff_t>(k), list.end(),
                            [&](int m) { return Trusted(m); }));
        break;
      }
      if (!Unplaced(i) || !Fit(i)) continue;
      // The name the list gives him, or the slot's code.
      const std::string* const name = positionList && k < positionList->size() ? &(*positionList)[k] : nullptr;
      const int code = name ? Position::CodeIndex(*name) : codes[0];
      PickMember(teamMember, i, code, name, label);
      if (++picked == index) return;
    }
  }

  // Passes 3 and 4: members of the slot's zone, then any member, by their
  // rating at the slot.
  auto logPick = [&](int i, bool sameZone) {
    if (!fc::Log::Tracing()) return;
    const auto& texts = Position::Codes();
    std::string line = teamName;
    if (codes.size() == 1) {
      line += characters[i]->characterName + std::to_string(i) + (sameZone ? "进行了相同球员类型" : "进行了其他球员类型") +
              texts[codes[0]] + "补位";
    } else {
      line += std::to_string(i) + (sameZone ? "进行了相同球员类型补位" : "进行了其他球员类型补位") +
              std::to_string(codes.size());
    }
    fc::Log::Write(line);
  };
  std::vector<int>& anyMember = anyMember_;
  anyMember.clear();
  for (int pass = 3; pass <= 4; ++pass) {
    std::vector<int>& pool = pass == 3 ? teamPosition : anyMember;
    if (pass == 4)
      for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (Unplaced(i)) pool.push_back(i);
    for (int i : pool)
      if (Unplaced(i)) RerateForSlot(i, codes);
    SortMembersDescending(pool, OrderA());
    for (int i : pool) {
      if (!Unplaced(i) || !Fit(i)) continue;
      PickMember(teamMember, i, -1, nullptr, label);
      logPick(i, pass == 3);
      if (++picked == index) {
        for (int other : pool)
          if (Unplaced(other)) RestoreCopy(other);
        return;
      }
    }
  }
}
