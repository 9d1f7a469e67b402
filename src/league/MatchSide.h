#pragma once
// One side of a league match being computed: its club, member records,
// substitution budget and events, with the rules the substitution steps share
// (card cuts, the used marker, position fit, placing a player for a slot).
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"
#include "match/PositionText.h"

namespace fc {
class Random;
}

// The cells of MatchSide::PairCode: each code's first two letters at the
// place (2 * first + second) mod 64.
namespace match_side_detail {
struct PairCell {
  unsigned pair = 0;  // the first two letters, the first as the high byte
  int code = -1;
};
constexpr std::array<PairCell, 64> PairCells() {
  std::array<PairCell, 64> cells{};
  for (int c = 0; c < Position::kCount; ++c) {
    const unsigned first = static_cast<unsigned char>(Position::kCodeTexts[c][0]);
    const unsigned second = static_cast<unsigned char>(Position::kCodeTexts[c][1]);
    PairCell& cell = cells[(2 * first + second) & 63];
    // Two codes meeting, or a code's letters holding the slots' separator
    // '_' (SlotCodes skips it): the table is refused below.
    if (cell.code >= 0 || first == '_' || second == '_') return {};
    cell = {first << 8 | second, c};
  }
  return cells;
}
inline constexpr std::array<PairCell, 64> kPairCells = PairCells();
static_assert(kPairCells[(2 * 'G' + 'K') & 63].code == Position::kGK, "each code has a cell of its own");
}  // namespace match_side_detail

class MatchSide {
 public:
  using Member = CompetitionSystem::TeamMemberInformation;

  // `side` is 1 for the home club, 2 for the away club of match slot `slot`.
  // A side asks the copies whether a member is used or in goal; the sides of
  // one step made together (Steps) note it instead, as they alone change it
  // then. `sameClub` is the other side when both are one club: they share
  // what they note of its members.
  MatchSide(const std::vector<Team*>& teams, int slot, int teamIndex, int side);
  enum class Steps { kTogether };
  MatchSide(Steps, const std::vector<Team*>& teams, int slot, int teamIndex, int side, MatchSide* sameClub = nullptr);
  // A copy holds a copy of the flags (or shares its holder's, as the side did).
  MatchSide(const MatchSide& other);
  MatchSide& operator=(const MatchSide&) = delete;

  const std::vector<Team*>& teams;
  const int slot;
  const int teamIndex;
  const int side;
  Team& club;
  CompetitionSystem::CompetitionInformation& match;
  std::vector<Member>& members;
  int& budget;
  std::vector<CompetitionSystem::CompetitionInformationText>& events;

  int MemberCount() const { return static_cast<int>(club.characters.size()); }
  // The match's full length: both halves with their stoppage time.
  int FullLength() const {
    return match.firstHalf + match.firstHalfAllowance + match.secondHalf + match.secondHalfAllowance;
  }
  Member& Record(int k) { return members.at(k); }
  Character& Copy(int k) const { return *club.cloneCharacter.at(k); }
  Character& Footballer(int k) const { return *club.characters.at(k); }

  bool IsStarter(int k) const { return (FlagAt(k) & kStarter) != 0; }
  // The first starter k in member order for whom found(k) holds, or -1.
  template <typename Found>
  int FirstStarter(Found found) const {
    if (flagCount_ <= 64) {
      for (uint64_t rest = starterBits_; rest != 0; rest &= rest - 1) {
        const int k = std::countr_zero(rest);
        if (found(k)) return k;
      }
      return -1;
    }
    for (size_t k = 0; k < flagCount_; ++k)
      if ((flags_[k] & kStarter) != 0 && found(static_cast<int>(k))) return static_cast<int>(k);
    return -1;
  }
  // Calls visit(k) for each starter k, in member order.
  template <typename Visit>
  void ForEachStarter(Visit visit) const {
    FirstStarter([&visit](int k) {
      visit(k);
      return false;
    });
  }
  // Neither a starter nor kept out (absent, injured, suspended, story).
  bool IsFitBench(int k) const { return (FlagAt(k) & kFitBench) != 0; }
  bool IsKeeper(int k) const {
#ifdef NDEBUG
    if (Noted(k)) {
      const unsigned char f = flags_[k];
      return (f & kKeeperRead) != 0 ? (f & kKeeper) != 0 : ReadKeeper(k);
    }
#endif
    return CopyIsKeeper(k);
  }
  bool IsUsed(int k) const {
#ifdef NDEBUG
    if (Noted(k)) return (flags_[k] & kUsedFlag) != 0;
#endif
    return CopyIsUsed(k);
  }
  void MarkUsed(int k);
  // The slot text names the first two letters of k's match-day position.
  bool Fits(int k, const std::string& slotText) const { return Fits(k, slotText, SlotCodes(slotText)); }
  // The same with the slot's codes (SlotCodes) worked out once for many
  // members.
  bool Fits(int k, const std::string& slotText, unsigned slotCodes) const {
    return FitsAs(PositionPair(k), k, slotText, slotCodes);
  }
  // The code of the first two letters of k's match-day position (PairCode),
  // or kNoPair when it is shorter than two letters.
  static constexpr int kNoPair = -2;
  int PositionPair(int k) const {
    const std::string& code = Copy(k).position.position1;
    return code.size() < 2 ? kNoPair : PairCode(code[0], code[1]);
  }
  // Fits with k's PositionPair read before.
  bool FitsAs(int pair, int k, const std::string& slotText, unsigned slotCodes) const {
    if (pair >= 0) return (slotCodes >> pair & 1u) != 0;
    if (pair == kNoPair) return false;
    return PositionText::Contains(slotText, std::string_view(Copy(k).position.position1.data(), 2));
  }
  // Bit c is set when the text holds the first two letters of the code of
  // index c (the codes' first two letters differ from each other).
  static unsigned SlotCodes(std::string_view slotText) {
    unsigned codes = 0;
    for (size_t i = 1; i < slotText.size(); ++i) {
      // No code's letters hold a '_' (the slots' separator): neither pair
      // that holds it is a code.
      if (slotText[i] == '_') {
        ++i;
        continue;
      }
      const int pair = PairCode(slotText[i - 1], slotText[i]);
      if (pair >= 0) codes |= 1u << pair;
    }
    return codes;
  }
  // The index of the code whose first two letters are a and b, or -1: the
  // pair's place in a table of 64, where no two codes meet.
  static int PairCode(char a, char b) {
    const unsigned first = static_cast<unsigned char>(a);
    const unsigned second = static_cast<unsigned char>(b);
    const match_side_detail::PairCell cell = match_side_detail::kPairCells[(2 * first + second) & 63];
    return cell.pair == (first << 8 | second) ? cell.code : -1;
  }
  // Plays k's copy at `code` (its skill groups follow).
  void PlayAt(int k, const std::string& code);
  // The same at the code of index `code` (0..12).
  void PlayAtCode(int k, int code);

  // The side's statistics operation for member k.
  void Generate(int k);
  void AddEvent(const char* type, int member1, int member2, int member3, int time);

  // Plays k at the code among the slot's codes where he grades best.
  void PlaceAtBestPosition(int k, const std::string& slotText);
  // Non-starters not used go back to their own positions.
  void ResetPositions();

  // Form value of a letter, "S" 6 .. "E" 1; any other text 0 (worst).
  static int StateSort(const std::string& state);
  // Minutes before the end at which a starter in this form is taken off.
  int FormOffset(fc::Random& rng, const std::string& state) const;
  // Member indexes sorted by form, grade, reputation and fans of the copies:
  // best first, or worst first when `worstFirst`.
  void SortByForm(std::vector<int>& list, bool worstFirst) const;

  // Card cuts against a record's time on the pitch (the open interval from
  // startTime to endTime).
  static bool Outside(const Member& m, int minute) { return minute <= m.startTime || minute >= m.endTime; }
  static void OneYellowCut(Member& m);
  static void TwoYellowCut(Member& m);
  static void WindowCut(Member& m);
  // A starter's end of the match (he starts at 0) from his own red card and
  // injury, whichever came first; cards after an earlier injury never came.
  static void CutStarter(Member& m, int fullLength);
  // Where a footballer brought on at startTime ends, by what is left of his
  // red card and injury; true when he is still injured (to be replaced).
  static bool SettleEntry(Member& m, int fullLength, bool cutYellowWhenInjuryVoid = true);

  // Replaces the injured `firstOff` at `minute` from `list`, in a chain while
  // each replacement is injured in turn and the budget lasts; when the list
  // runs out the side plays short (a log line says so). The last one brought
  // on, or -1.
  int InjuryChain(const std::vector<int>& list, int firstOff, int minute);
  // The same for a slot: the candidates are the members of `groups` in turn
  // who fit the slot and are not used (none below `firstMember`), each once,
  // then every fit bench player not used who was not one of them, in member
  // order; a fit bench player not used comes on at the code among the slot's
  // codes where he grades best. The chain mostly takes the first candidate,
  // so they are found one at a time as it goes on (who it brought on is
  // used and taken; nobody else changes meanwhile); and only those who come
  // on are placed: a placed player who never came on would go back to his
  // own position in the ResetPositions that follows, which puts him back
  // whether he was moved or not.
  int InjuryChainForSlot(std::span<const std::vector<int>* const> groups, int firstMember, const std::string& slotText,
                         int firstOff, int minute);

 private:
  // Each member's role read once from his sheet text (it stays as it is
  // while a match is computed), with what the steps ask of his copy: used
  // (the copy's marker, read once and kept in step by MarkUsed), keeper
  // (read when first asked for, then kept in step with the copy's position
  // by PlayAt, the only way the steps move a copy) and at home (his copy back at his own position by
  // ResetPositions and not moved since).
  static constexpr unsigned char kStarter = 1;
  static constexpr unsigned char kFitBench = 2;
  static constexpr unsigned char kUsedFlag = 4;
  static constexpr unsigned char kKeeper = 8;
  static constexpr unsigned char kAtHome = 16;
  // The keeper flag is read (from the copy, when first asked for: many
  // members are never asked).
  static constexpr unsigned char kKeeperRead = 32;
  // The used, keeper and at-home flags are noted (see Noted).
  static constexpr unsigned char kNoted = 64;
  // The flags of the side that holds them (this one or sameClub_): a
  // squad's worth in place, a larger club's in a vector.
  static constexpr size_t kInlineFlags = 64;
  size_t FlagCount() const { return flagCount_; }
  unsigned char* FlagData() const { return flags_; }
  unsigned char FlagAt(int k) const {
    if (static_cast<size_t>(k) >= flagCount_) NoMember(k);
    return flags_[k];
  }
  [[noreturn]] static void NoMember(int k);
  // IsUsed of member k whose flags are f.
  bool UsedBy([[maybe_unused]] unsigned char f, int k) const {
#ifdef NDEBUG
    if ((f & kNoted) != 0) return (f & kUsedFlag) != 0;
#endif
    return CopyIsUsed(k);
  }
  // Notes and answers noted member k's keeper flag from his copy.
  bool ReadKeeper(int k) const;
  // After k's copy moved: his keeper flag anew, no longer at home.
  void NoteMoved(int k);
  // Whether k's used, keeper and at-home flags are noted (a member with a
  // role and a copy, on a side of steps made together).
  bool Noted(int k) const {
    return static_cast<size_t>(k) < flagCount_ && (flags_[k] & kNoted) != 0;
  }
  // InjuryChain with the candidates of next(r, place): false when there is
  // none left, else r comes on, placed for `slotText` when `place`.
  template <typename Next>
  int Chain(Next next, const std::string* slotText, int firstOff, int minute);
  // The copy's own answers (Debug builds check a noted flag against them).
  bool CopyIsKeeper(int k) const;
  bool CopyIsUsed(int k) const;
  // Debug builds stop where the noted flag `flag` of member k is not `copy`,
  // what his copy says, logging `difference`.
  void CheckNote(int k, unsigned char flag, bool copy, const char* difference) const;
  MatchSide* sameClub_;
  // The flags: this side's own (in place, or in a vector for a larger club),
  // or its holder's, sameClub_'s.
  size_t flagCount_ = 0;
  unsigned char* flags_ = nullptr;
  std::array<unsigned char, kInlineFlags> inlineFlags_;
  uint64_t starterBits_ = 0;  // bit k: member k starts (a club of 64 or fewer)
  std::vector<unsigned char> heapFlags_;
};

// The substitution steps on sides already made, so that one match's steps
// share them (and the roles they read once).
namespace substitutions {
void InjuryRotation(MatchSide& home, MatchSide& away);
void KeeperRedCards(MatchSide& home, MatchSide& away);
// The rotation players take their turns in order of form, leaving out the
// turns that would change nothing; `wholeOrder` takes every turn, against the
// starters sorted whole (the same outcome, as a check).
void NormalRotation(MatchSide& home, MatchSide& away, bool wholeOrder = false);
}  // namespace substitutions
