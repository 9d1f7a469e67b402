#pragma once
// One side of a league match being computed: its club, member records,
// substitution budget and events, with the rules the substitution steps share
// (card cuts, the used marker, position fit, placing a player for a slot).
#include <string>
#include <vector>

#include "club/Team.h"
#include "footballer/Character.h"
#include "match/CompetitionSystem.h"

namespace fc {
class Random;
}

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

  bool IsStarter(int k) const { return (Flags().at(k) & kStarter) != 0; }
  // Neither a starter nor kept out (absent, injured, suspended, story).
  bool IsFitBench(int k) const { return (Flags().at(k) & kFitBench) != 0; }
  bool IsKeeper(int k) const {
#ifdef NDEBUG
    if (Noted(k)) return (Flags()[k] & kKeeper) != 0;
#endif
    return CopyIsKeeper(k);
  }
  bool IsUsed(int k) const {
#ifdef NDEBUG
    if (Noted(k)) return (Flags()[k] & kUsedFlag) != 0;
#endif
    return CopyIsUsed(k);
  }
  void MarkUsed(int k);
  // The slot text names the first two letters of k's match-day position.
  bool Fits(int k, const std::string& slotText) const;
  // Plays k's copy at `code` (its skill groups follow).
  void PlayAt(int k, const std::string& code);

  // The side's statistics operation for member k.
  void Generate(int k);
  void AddEvent(const char* type, int member1, int member2, int member3, int time);

  // Plays k at the code among the slot's codes where he grades best.
  void PlaceAtBestPosition(int k, const std::string& slotText);
  // The same, put off until k comes on in InjuryChain: a placed player who
  // never comes on goes back to his own position in ResetPositions, so only
  // the ones who come on are placed.
  void PlaceOnEntry(int k, const std::string& slotText);
  // Non-starters not used go back to their own positions (no placing is
  // left pending).
  void ResetPositions();

  // Form value of a letter, "S" 6 .. "E" 1; any other text 0 (worst).
  static int StateSort(const std::string& state);
  // Minutes before the end at which a starter in this form is taken off.
  int FormOffset(fc::Random& rng, const std::string& state) const;
  // Member indexes sorted by form, grade, reputation and fans of the copies:
  // best first, or worst first when `worstFirst`.
  void SortByForm(std::vector<int>& list, bool worstFirst) const;
  // The four sheet groups in order: rotation, substitutes, prospects, reserves.
  std::vector<int> SheetGroups() const;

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

 private:
  // Each member's role read once from his sheet text (it stays as it is
  // while a match is computed), with what the steps ask of his copy: used
  // (the copy's marker, read once and kept in step by MarkUsed), keeper
  // (kept in step with the copy's position by PlayAt, the only way the steps
  // move a copy) and at home (his copy back at his own position by
  // ResetPositions and not moved since).
  static constexpr unsigned char kStarter = 1;
  static constexpr unsigned char kFitBench = 2;
  static constexpr unsigned char kUsedFlag = 4;
  static constexpr unsigned char kKeeper = 8;
  static constexpr unsigned char kAtHome = 16;
  std::vector<unsigned char>& Flags() const { return sameClub_ != nullptr ? sameClub_->ownFlags_ : ownFlags_; }
  // After k's copy moved: his keeper flag anew, no longer at home.
  void NoteMoved(int k);
  // Whether k's used, keeper and at-home flags are noted (a member with a
  // role and a copy, on a side of steps made together).
  bool Noted(int k) const {
    return noting_ && k >= 0 && static_cast<size_t>(k) < Flags().size() && Copies() > static_cast<size_t>(k) &&
           HasCopy(k);
  }
  size_t Copies() const { return club.cloneCharacter.size(); }
  bool HasCopy(int k) const { return club.cloneCharacter[k] != nullptr; }
  // The copy's own answers (Debug builds check a noted flag against them).
  bool CopyIsKeeper(int k) const;
  bool CopyIsUsed(int k) const;
  // Debug builds stop where the noted flag `flag` of member k is not `copy`,
  // what his copy says, logging `difference`.
  void CheckNote(int k, unsigned char flag, bool copy, const char* difference) const;
  bool noting_ = false;
  mutable std::vector<unsigned char> ownFlags_;
  MatchSide* sameClub_;
  std::vector<int> placeOnEntry_;  // members, in the order they were put off
  std::string placeSlot_;
};

// The substitution steps on sides already made, so that one match's steps
// share them (and the roles they read once).
namespace substitutions {
void InjuryRotation(MatchSide& home, MatchSide& away);
void KeeperRedCards(MatchSide& home, MatchSide& away);
void NormalRotation(MatchSide& home, MatchSide& away);
}  // namespace substitutions
