// The shared rules of the substitution steps, for one side of a match.
#include "league/MatchSide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/MatchTables.h"
#include "match/PositionText.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ShortCompare.h"

namespace {

// The order in which a slot's codes are tried when a player is placed.
constexpr std::array<const char*, 13> kPlacingOrder = {
    "ST(中锋)", "LW(左边锋)", "RW(右边锋)", "CF(影锋)", "AM(前腰)", "LM(左前卫)", "RM(右前卫)",
    "CM(中卫)", "DM(后腰)", "LB(左边后卫)", "RB(右边后卫)", "CD(中后卫)", "GK(门将)"};

// The placing order's code indexes.
constexpr std::array<int, kPlacingOrder.size()> kPlacingCodes = {
    Position::kST, Position::kLW, Position::kRW, Position::kCF, Position::kAM, Position::kLM, Position::kRM,
    Position::kCM, Position::kDM, Position::kLB, Position::kRB, Position::kCD, Position::kGK};

constexpr bool PlacingCodesMatch() {
  for (size_t c = 0; c < kPlacingOrder.size(); ++c)
    if (Position::kCodeTexts[kPlacingCodes[c]] != std::string_view(kPlacingOrder[c])) return false;
  return true;
}
static_assert(PlacingCodesMatch(), "the placing order's indexes name its codes");

constexpr const char* kUsed = "True";

bool RoleHas(const Character& footballer, const char* part) {
  return PositionText::Contains(footballer.teamPosition, part);
}

uint64_t Load8(const char* p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Position::CodeIndex by the first two letters' cell: the index of the code
// equal to `text`, or -1.
int CodeOf(std::string_view text) {
  if (text.size() < 2) return -1;
  const int c = MatchSide::PairCode(text[0], text[1]);
  if (c < 0) return -1;
  // Every code is 8 to 16 bytes long: its first and its last eight bytes
  // cover it.
  const std::string_view code = Position::kCodeTexts[c];
  const size_t n = code.size();
  if (text.size() != n) return -1;
  return Load8(text.data()) == Load8(code.data()) && Load8(text.data() + n - 8) == Load8(code.data() + n - 8) ? c
                                                                                                           : -1;
}

// The copy holds the footballer's position and the skill groups that
// playing him there writes (a text that is no code writes none).
bool AtOwnPosition(const Character& copy, const Character& footballer) {
  const std::string& code = copy.position.position1;
  const std::string& own = footballer.position.position1;
  if (!fc::SameText(code, own)) return false;
  const int index = CodeOf(code);
  return index < 0 || copy.characterSkill.HoldsGroupsOf(index);
}

// Whether the word holds the byte 'G'.
bool HasG(uint64_t word) {
  const uint64_t x = word ^ 0x4747474747474747ull;
  return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}

[[gnu::always_inline]] inline bool PlaysInGoal(const Character& copy) {
  const std::string& code = copy.position.position1;
  const size_t n = code.size();
  // A text of 8 to 16 bytes without a 'G' holds no "GK" (every code is one).
  if (n >= 8 && n <= 16 && !HasG(Load8(code.data())) && !HasG(Load8(code.data() + n - 8))) return false;
  return PositionText::Contains(code, "GK");
}

bool MarkedUsed(const Character& copy) {
  const std::string& marker = copy.position.position3;
  return marker.size() == 4 && std::memcmp(marker.data(), kUsed, 4) == 0;
}

// The role bits of MatchSide's member flags.
constexpr unsigned char kStarterRole = 1;
constexpr unsigned char kFitBenchRole = 2;
// Not a flag: the sheet's rotation role, whose keepers (like the starters')
// the steps always ask for.
constexpr unsigned char kRotationRole = 128;

// A six-byte text (two Chinese characters) as one word.
constexpr uint64_t Word6(const char (&text)[7]) {
  uint64_t word = 0;
  for (int i = 5; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(text[i]);
  return word;
}

uint64_t Word6(const std::string& text) {
  static_assert(std::endian::native == std::endian::little, "the first byte is the word's lowest");
  uint64_t word = 0;
  std::memcpy(&word, text.data(), 6);
  return word;
}

unsigned char RolesOf(const Character& f) {
  // The sheet's own role texts are matched whole first.
  const std::string& role = f.teamPosition;
  if (role.empty()) return kFitBenchRole;
  if (role.size() == 6) {
    const uint64_t word = Word6(role);
    if (word == Word6("主力") || word == Word6("核心")) return kStarterRole;
    if (word == Word6("轮换")) return kFitBenchRole | kRotationRole;
    if (word == Word6("替补") || word == Word6("潜力")) return kFitBenchRole;
    if (word == Word6("伤病") || word == Word6("禁赛") || word == Word6("旷工")) return 0;  // kept out
  } else if (role.size() == 9 && std::memcmp(role.data(), "预备队", 9) == 0) {
    return kFitBenchRole;
  } else if (role.size() == 15 && std::memcmp(role.data(), "剧情不上场", 15) == 0) {
    return 0;
  }
  if (RoleText::Starter(role)) return kStarterRole;
  if (RoleText::SheetNonStarter(role)) return kFitBenchRole;
  for (const char* part : {"旷工", "伤病", "禁赛", "剧情不上场"})
    if (RoleHas(f, part)) return 0;
  return kFitBenchRole;
}

// A form entry of SortByForm: the keys in their order, then the member.
struct FormEntry {
  int form;
  double rating;
  int reputation;
  int fans;
  int member;
};

// Whether a's keys come before b's, compared in turn.
bool KeysBefore(const FormEntry& a, const FormEntry& b) {
  if (a.form != b.form) return a.form < b.form;
  if (a.rating < b.rating) return true;
  if (b.rating < a.rating) return false;
  if (a.reputation != b.reputation) return a.reputation < b.reputation;
  return a.fans < b.fans;
}

}  // namespace

MatchSide::MatchSide(const std::vector<Team*>& teams, int slot, int teamIndex, int side)
    : MatchSide(Steps::kTogether, teams, slot, teamIndex, side) {
  // This side asks the copies: nothing is noted.
  for (size_t k = 0; k < flagCount_; ++k) flags_[k] = static_cast<unsigned char>(flags_[k] & ~kNoted);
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
      sameClub_(sameClub != nullptr && sameClub->sameClub_ != nullptr ? sameClub->sameClub_ : sameClub) {
  if (sameClub_ != nullptr) {
    flagCount_ = sameClub_->flagCount_;
    flags_ = sameClub_->flags_;
    starterBits_ = sameClub_->starterBits_;
    return;
  }
  const size_t n = club.characters.size();
  flagCount_ = n;
  flags_ = inlineFlags_.data();
  if (n > kInlineFlags) {
    heapFlags_.resize(n);
    flags_ = heapFlags_.data();
  }
  // Read into locals: the flags' bytes could alias anything, so the members'
  // arrays would be read again after every store.
  Character* const* const footballers = club.characters.data();
  Character* const* const clones = club.cloneCharacter.data();
  const size_t copies = club.cloneCharacter.size();
  unsigned char* const flags = flags_;
  uint64_t starters = 0;
  for (size_t k = 0; k < n; ++k) {
    unsigned char f = RolesOf(*footballers[k]);
    if (k < copies && clones[k] != nullptr) {
      const Character& copy = *clones[k];
      f |= kNoted;
      if (MarkedUsed(copy)) f |= kUsedFlag;
      // The starters' and the rotation's keepers are read at once (the steps
      // ask for them every match), anyone else's when first asked for.
      if ((f & (kStarterRole | kRotationRole)) != 0) f |= PlaysInGoal(copy) ? kKeeper | kKeeperRead : kKeeperRead;
    }
    flags[k] = static_cast<unsigned char>(f & ~kRotationRole);
    if (k < 64) starters |= static_cast<uint64_t>(f & kStarter) << k;
  }
  starterBits_ = starters;
}

MatchSide::MatchSide(const MatchSide& other)
    : teams(other.teams),
      slot(other.slot),
      teamIndex(other.teamIndex),
      side(other.side),
      club(other.club),
      match(other.match),
      members(other.members),
      budget(other.budget),
      events(other.events),
      sameClub_(other.sameClub_),
      flagCount_(other.flagCount_),
      flags_(other.flags_),
      inlineFlags_(other.inlineFlags_),
      starterBits_(other.starterBits_),
      heapFlags_(other.heapFlags_) {
  if (sameClub_ == nullptr) flags_ = flagCount_ <= kInlineFlags ? inlineFlags_.data() : heapFlags_.data();
}

void MatchSide::NoMember(int k) { throw std::out_of_range("MatchSide: no member " + std::to_string(k)); }

bool MatchSide::ReadKeeper(int k) const {
  const bool keeper = PlaysInGoal(Copy(k));
  unsigned char& f = FlagData()[k];
  f = static_cast<unsigned char>((keeper ? f | kKeeper : f & ~kKeeper) | kKeeperRead);
  return keeper;
}

bool MatchSide::CopyIsKeeper(int k) const {
  const bool keeper = PlaysInGoal(Copy(k));
  // Debug builds note a flag not read yet, and check one read.
  if (Noted(k) && (FlagData()[k] & kKeeperRead) == 0) return ReadKeeper(k);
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
  if (Noted(k) && ((FlagData()[k] & flag) != 0) != copy) {
    fc::Log::Write(std::string("MatchSide: ") + difference);
    std::abort();
  }
#endif
}

void MatchSide::MarkUsed(int k) {
  Copy(k).position.position3 = kUsed;
  if (Noted(k)) FlagData()[k] |= kUsedFlag;
}

void MatchSide::NoteMoved(int k) {
  if (!Noted(k)) return;
  unsigned char& flags = FlagData()[k];
  flags = static_cast<unsigned char>((PlaysInGoal(Copy(k)) ? flags | kKeeper : flags & ~kKeeper) | kKeeperRead);
  flags = static_cast<unsigned char>(flags & ~kAtHome);
}

void MatchSide::PlayAt(int k, const std::string& code) {
  const int index = CodeOf(code);
  if (index >= 0) return PlayAtCode(k, index);
  Character& copy = Copy(k);
  copy.position.position1 = code;
  copy.characterSkill.GetSkillProp(copy);
  NoteMoved(k);
}

namespace {
constexpr bool OnlyTheGoalkeepersCodeHoldsGK() {
  for (int c = 0; c < Position::kCount; ++c)
    if ((Position::kCodeTexts[c].find("GK") != std::string_view::npos) != (c == Position::kGK)) return false;
  return true;
}
static_assert(OnlyTheGoalkeepersCodeHoldsGK(), "a copy at a code plays in goal at the goalkeeper's alone");
}  // namespace

void MatchSide::PlayAtCode(int k, int code) {
  Character& copy = Copy(k);
  fc::AssignText(copy.position.position1, Position::Codes()[code]);
  // The code's skill groups, as GetSkillProp writes them, where they differ.
  Skill& skill = copy.characterSkill;
  if (!skill.HoldsGroupsOf(code)) {
    const auto groups = Skill::GroupsOf(code);
    skill.skillProp1 = *groups[0];
    skill.skillProp2 = *groups[1];
    skill.skillProp3 = *groups[2];
  }
  if (!Noted(k)) return;
  unsigned char& flags = FlagData()[k];
  flags = static_cast<unsigned char>((code == Position::kGK ? flags | kKeeper : flags & ~kKeeper) | kKeeperRead);
  flags = static_cast<unsigned char>(flags & ~kAtHome);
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
  const unsigned codes = SlotCodes(slotText);
  std::array<double, kPlacingOrder.size()> grades{};
  for (size_t c = 0; c < kPlacingOrder.size(); ++c) {
    if ((codes >> kPlacingCodes[c] & 1u) == 0) continue;
    // The rating he would have there, without writing the code's groups.
    grades[c] = Character::GradeFrom(parts, kPlacingCodes[c]);
  }
  const size_t best = std::max_element(grades.begin(), grades.end()) - grades.begin();
  PlayAtCode(k, kPlacingCodes[best]);
}

void MatchSide::ResetPositions() {
  unsigned char* flags = FlagData();
  const int n = MemberCount();
  for (int k = 0; k < n; ++k) {
    const unsigned char f = flags[k];
    if ((f & kStarter) != 0 || UsedBy(f, k)) continue;
    if ((f & (kNoted | kAtHome)) == (kNoted | kAtHome)) {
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
    if ((f & kNoted) != 0) flags[k] |= kAtHome;
  }
}

int MatchSide::StateSort(const std::string& state) {
  const int form = MatchTables::FormIndex(state);  // "S" 0 .. "E" 5
  return form < 0 ? 0 : 6 - form;
}

int MatchSide::FormOffset(fc::Random& rng, const std::string& state) const {
  switch (MatchTables::FormIndex(state)) {
    case 2: return rng.Next(7, 16);   // "B"
    case 3: return rng.Next(15, 26);  // "C"
    case 4: return rng.Next(25, 36);  // "D"
    case 5: return match.secondHalf + match.secondHalfAllowance;  // "E"
    default: return 0;
  }
}

void MatchSide::SortByForm(std::vector<int>& list, bool worstFirst) const {
  const size_t n = list.size();
  if (n < 2) return;  // nothing to order (and no rating decides)
  // A squad's list is keyed in place; a longer one in a buffer of the thread.
  std::array<FormEntry, 48> local;
  thread_local std::vector<FormEntry> spare;
  FormEntry* keyed = local.data();
  if (n > local.size()) {
    spare.resize(n);
    keyed = spare.data();
  }
  std::array<int, 7> inForm{};
  for (size_t i = 0; i < n; ++i) {
    const int k = list[i];
    const Character& c = Copy(k);
    const int form = StateSort(c.state);
    keyed[i] = {form, 0.0, c.reputation, c.fansNumber, k};
    ++inForm[form];
  }
  // The rating (a whole rating of the copy) only decides between members in
  // the same form: it is worked out for those alone.
  for (size_t i = 0; i < n; ++i)
    if (inForm[keyed[i].form] > 1)
      keyed[i].rating = CompetitionSystem::CopyRating(Copy(keyed[i].member), members.at(keyed[i].member), false);
  // A stable insertion sort: members equal on every key keep their order.
  const auto before = [worstFirst](const FormEntry& a, const FormEntry& b) {
    return worstFirst ? KeysBefore(a, b) : KeysBefore(b, a);
  };
  for (size_t i = 1; i < n; ++i) {
    if (!before(keyed[i], keyed[i - 1])) continue;
    const FormEntry moving = keyed[i];
    size_t j = i;
    for (; j > 0 && before(moving, keyed[j - 1]); --j) keyed[j] = keyed[j - 1];
    keyed[j] = moving;
  }
  for (size_t i = 0; i < n; ++i) list[i] = keyed[i].member;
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

template <typename Next>
int MatchSide::Chain(Next next, const std::string* slotText, int firstOff, int minute) {
  const int L = FullLength();
  int off = firstOff;
  int last = -1;
  for (;;) {
    if (budget < 1) break;
    int r = -1;
    bool place = false;
    if (!next(r, place)) {
      // No one left to bring on: the side plays short and the round goes on.
      fc::Log::Write("伤病替补人数不够: " + club.teamName + " 少一人比赛");
      break;
    }
    if (place) PlaceAtBestPosition(r, *slotText);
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

int MatchSide::InjuryChain(const std::vector<int>& list, int firstOff, int minute) {
  size_t j = 0;
  return Chain(
      [&list, &j](int& r, bool&) {
        if (j >= list.size()) return false;
        r = list[j++];
        return true;
      },
      nullptr, firstOff, minute);
}

int MatchSide::InjuryChainForSlot(std::span<const std::vector<int>* const> groups, int firstMember,
                                  const std::string& slotText, int firstOff, int minute) {
  const unsigned codes = SlotCodes(slotText);
  const int n = MemberCount();
  // The candidates taken: members 0..127 by bit, any other in a list.
  uint64_t seen[2] = {0, 0};
  std::vector<int> others;
  const auto taken = [&seen, &others](int k) {
    if (k >= 0 && k < 128) return (seen[k >> 6] >> (k & 63) & 1u) != 0;
    return std::find(others.begin(), others.end(), k) != others.end();
  };
  size_t group = 0, at = 0;
  int member = 0;
  return Chain(
      [&](int& r, bool& place) {
        for (;;) {
          if (group < groups.size()) {
            const std::vector<int>& list = *groups[group];
            if (at >= list.size()) {
              ++group;
              at = 0;
              continue;
            }
            const int k = list[at++];
            if (k < firstMember || k >= n || taken(k) || !Fits(k, slotText, codes) || IsUsed(k)) continue;
            r = k;
          } else {
            while (member < n && (!IsFitBench(member) || IsUsed(member) || taken(member))) ++member;
            if (member >= n) return false;
            r = member++;
          }
          break;
        }
        if (r >= 0 && r < 128)
          seen[r >> 6] |= uint64_t{1} << (r & 63);
        else
          others.push_back(r);
        // Everyone the chain has brought on is taken: one not used now was
        // not used when it began.
        place = IsFitBench(r) && !IsUsed(r);
        return true;
      },
      &slotText, firstOff, minute);
}
