/*
 * Plays injury, sent-off-keeper and form substitutions on one prepared league match and checks who
 * leaves, who comes on, in which minute and at what cost in budget. The match lives in the static
 * CompetitionSystem::competitionInformation, and a MatchSide is a view on it: tests write records,
 * forms and budget through a side, run a step, then read events, records and copies back. Forms
 * and playing positions belong to the clubs' cloneCharacter copies, while role, injury grade and
 * own position belong to the characters. Sides built with Steps::kTogether work from notes about
 * the members, so a test prepares the club before building one. Several tests compare a quick path
 * with a plain calculation of the same answer, and those that repeat a step in a loop restore or
 * reset the state between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "LeagueFixture.h"
#include "league/MatchSide.h"
#include "match/PositionText.h"
#include "platform/Log.h"
#include "platform/Random.h"

using leaguetest::LeagueFixture;
using leaguetest::Member;

namespace {

// The user's club at home against club 2 in slot 0, starters on the pitch for
// the whole match and nobody booked: the state the substitution steps meet.
class SubstitutionFixture : public ::testing::Test, public LeagueFixture {
 public:
  SubstitutionFixture() {
    auto& records = CompetitionSystem::competitionInformation;
    // Assigning fresh entries drops whatever an earlier test left in the static list, so each test
    // starts from empty event texts and records.
    records.assign(8, {});
    auto& match = Match();
    match.team1 = 1;
    match.team2 = 2;
    // The record lists must be as long as the clubs' member lists before a MatchSide is built
    // below, because Record(k) is indexed by member.
    for (auto [club, members] : {std::pair{&home(), &match.team1Members}, {&away(), &match.team2Members}}) {
      members->assign(club->characters.size(), Member{});
    }
    match.firstHalf = match.secondHalf = 45;
    match.firstHalfAllowance = match.secondHalfAllowance = 3;
    match.team1RotationCount = match.team2RotationCount = 5;
    match.team1_BallControlRate = match.team2_BallControlRate = 0.5;
    // Side numbers run from 1 and club indexes from 0, hence side - 1 next to side. Starters get
    // the full 96 minutes; bench members keep the default record, which is how a player who never
    // came on looks.
    for (int side : {1, 2}) {
      MatchSide s(clubs(), 0, side - 1, side);
      for (int k = 0; k < s.MemberCount(); ++k)
        if (s.IsStarter(k)) s.Record(k).endTime = kL;
    }
  }
  // Full match length with the allowances set above: 45 + 3 + 45 + 3 = 96. The first half
  // therefore ends at minute 48.
  static constexpr int kL = 96;
  static CompetitionSystem::CompetitionInformation& Match() { return CompetitionSystem::competitionInformation[0]; }
  Team& home() const { return *clubs()[0]; }
  Team& away() const { return *clubs()[1]; }
  // Builds a new view on every call. References obtained through it, such as Home().Record(k),
  // outlive the temporary because the records are stored in the match.
  MatchSide Home() const { return MatchSide(clubs(), 0, 0, 1); }

  // Home outfield starters, and one who plays in the slot that `code` fits.
  std::vector<int> OutfieldStarters() const {
    MatchSide s = Home();
    std::vector<int> list;
    for (int k = 0; k < s.MemberCount(); ++k)
      if (s.IsStarter(k) && !s.IsKeeper(k)) list.push_back(k);
    return list;
  }
  // Gives -1 when no starter is a keeper. The tests pass the result straight to Record, so they
  // rely on the home club having a starting keeper.
  int StartingKeeper() const {
    MatchSide s = Home();
    for (int k = 0; k < s.MemberCount(); ++k)
      if (s.IsStarter(k) && s.IsKeeper(k)) return k;
    return -1;
  }
  // Writes to the copies, which is where the substitution steps read form, and leaves the
  // characters themselves unchanged.
  void SetHomeStates(const std::string& state) {
    for (Character* copy : home().cloneCharacter) copy->state = state;
  }
};

// What every substitution must leave true, whatever the incoming lines drew.
void ExpectConsistentSide(MatchSide side, int budgetBefore) {
  int broughtOn = 0;
  // A player who comes on and is later replaced appears as member2 in one event and as member1 in
  // a later one. Both checks still hold for him: his start is the first event's minute and his end
  // the second's.
  for (const auto& e : side.events) {
    const Member& in = side.Record(e.member2);
    EXPECT_EQ(in.startTime, e.time) << e.type;
    EXPECT_TRUE(side.IsUsed(e.member1));
    EXPECT_TRUE(side.IsUsed(e.member2));
    EXPECT_EQ(side.Record(e.member1).endTime, e.time) << e.type;
    ++broughtOn;
  }
  // Every event costs exactly one substitution, so the budget passed in must be the one from
  // before the first event in the list, not from before the latest step.
  EXPECT_EQ(side.budget, budgetBefore - broughtOn);
  EXPECT_GE(side.budget, 0);
  for (int k = 0; k < side.MemberCount(); ++k) {
    const Member& m = side.Record(k);
    // Bench members who stayed off have 0 - 0 = 0 minutes and are skipped, as are starters. What
    // remains are incoming players, whose drawn cards and injuries must agree with the minutes
    // they really played.
    if (m.endTime - m.startTime <= 0 || side.IsStarter(k)) continue;
    EXPECT_TRUE(m.yellowCard != 1 || !MatchSide::Outside(m, m.yellowCardTime1)) << k;
    EXPECT_TRUE(m.redCard != 1 || m.redCardTime <= m.endTime) << k;
    // An injury that still stands must be the reason he left, so its minute equals his last one.
    // An injury that did not end his match has to be cleared.
    EXPECT_TRUE(!m.isInjury || m.injuryTime == m.endTime) << k;
  }
}

}  // namespace

TEST(StarterCut, RedCardsInjuriesAndWithdrawnCards) {
  // The fields up to injuryAt are the record before the cut, and the rest is what CutStarter must
  // leave.
  struct Case {
    int yellow, y1, y2, red, redAt;
    bool injured;
    int injuryAt;
    int endTime, yellowAfter, redAfter;
    bool injuredAfter;
  };
  // The earliest of red card and injury ends the match, and later entries are void. In the third
  // row the injury at 50 comes before the second yellow and the red at 70, so he ends at 50 with
  // one yellow and no red. The fifth and sixth rows fix the boundary: with an injury at 40, a
  // yellow at 40 goes and one at 39 stays.
  const Case cases[] = {
      {0, 0, 0, 1, 30, true, 60, 30, 0, 1, false},  // sent off first: the injury is void
      {0, 0, 0, 1, 60, true, 30, 30, 0, 0, true},   // injured first: the red card is void
      {2, 20, 70, 1, 70, true, 50, 50, 1, 0, true}, // the second yellow after the injury goes
      {2, 60, 70, 1, 70, true, 50, 50, 0, 0, true}, // both yellows after the injury go
      {1, 40, 0, 0, 0, true, 40, 40, 0, 0, true},   // a yellow in the injury minute goes
      {1, 39, 0, 0, 0, true, 40, 40, 1, 0, true},
      {1, 20, 0, 1, 50, false, 0, 50, 1, 1, false},
      {0, 0, 0, 0, 0, false, 0, 97, 0, 0, false},   // the full length
  };
  for (const Case& c : cases) {
    Member m;
    m.yellowCard = c.yellow;
    m.yellowCardTime1 = c.y1;
    m.yellowCardTime2 = c.y2;
    m.redCard = c.red;
    m.redCardTime = c.redAt;
    m.isInjury = c.injured;
    m.injuryTime = c.injuryAt;
    // The second argument is the match length, used as the end when neither a red card nor an
    // injury comes first. The last row shows it by ending at 97.
    MatchSide::CutStarter(m, 97);
    EXPECT_EQ(m.startTime, 0);
    EXPECT_EQ(m.endTime, c.endTime) << c.y1 << "/" << c.redAt << "/" << c.injuryAt;
    EXPECT_EQ(m.yellowCard, c.yellowAfter) << c.y1 << "/" << c.redAt << "/" << c.injuryAt;
    EXPECT_EQ(m.redCard, c.redAfter) << c.y1 << "/" << c.redAt << "/" << c.injuryAt;
    EXPECT_EQ(m.isInjury, c.injuredAfter) << c.y1 << "/" << c.redAt << "/" << c.injuryAt;
  }
}

// An incoming player's record is settled in two calls: WindowCut removes a red card or injury
// outside his minutes, then SettleEntry fixes his real end. SettleEntry returns true when an
// injury takes him off, so that he needs a replacement himself.
TEST(EntryCuts, CardsAndInjuryOutsideTheWindowAreTakenBack) {
  Member m;
  m.startTime = 60;
  m.endTime = 96;
  m.yellowCard = 1;
  m.yellowCardTime1 = 30;
  m.redCard = 1;
  m.redCardTime = 60;  // at his first minute
  m.isInjury = true;
  m.injuryTime = 96;  // at the final whistle
  // The window here is 60 to 96 and both edges count as outside: a red card in minute 60 and an
  // injury in minute 96 are removed. With neither left he plays to the end, and the yellow from
  // minute 30, before he came on, is gone once SettleEntry has run.
  MatchSide::WindowCut(m);
  EXPECT_EQ(m.redCard, 0);
  EXPECT_FALSE(m.isInjury);
  EXPECT_FALSE(MatchSide::SettleEntry(m, 96));
  EXPECT_EQ(m.endTime, 96);
  EXPECT_EQ(m.yellowCard, 0);

  Member sentOffThenHurt;  // sent off in 60, injured in 75: the red card stands
  sentOffThenHurt.startTime = 40;
  sentOffThenHurt.endTime = 96;
  sentOffThenHurt.redCard = 1;
  sentOffThenHurt.redCardTime = 60;
  sentOffThenHurt.isInjury = true;
  sentOffThenHurt.injuryTime = 75;
  MatchSide::WindowCut(sentOffThenHurt);
  // False although he leaves early: a player who is sent off is not replaced. The red card at 60
  // becomes his end, and the injury at 75 can no longer happen.
  EXPECT_FALSE(MatchSide::SettleEntry(sentOffThenHurt, 96));
  EXPECT_EQ(sentOffThenHurt.endTime, 60);
  EXPECT_EQ(sentOffThenHurt.redCard, 1);
  EXPECT_FALSE(sentOffThenHurt.isInjury);

  Member hurtThenSentOff;  // two yellows, the second after the injury: replaced again
  hurtThenSentOff.startTime = 40;
  hurtThenSentOff.endTime = 96;
  hurtThenSentOff.yellowCard = 2;
  hurtThenSentOff.yellowCardTime1 = 50;
  hurtThenSentOff.yellowCardTime2 = 80;
  hurtThenSentOff.redCard = 1;
  hurtThenSentOff.redCardTime = 80;
  hurtThenSentOff.isInjury = true;
  hurtThenSentOff.injuryTime = 70;
  MatchSide::WindowCut(hurtThenSentOff);
  // The injury at 70 precedes the second yellow at 80, so the dismissal is undone: one yellow from
  // minute 50 remains, the red is cleared and he ends at 70.
  EXPECT_TRUE(MatchSide::SettleEntry(hurtThenSentOff, 96));
  EXPECT_EQ(hurtThenSentOff.endTime, 70);
  EXPECT_EQ(hurtThenSentOff.yellowCard, 1);
  EXPECT_EQ(hurtThenSentOff.redCard, 0);
}

TEST_F(SubstitutionFixture, InjuredStarterInTopFormLeavesAtHisInjury) {
  SetHomeStates("S");
  const int s = OutfieldStarters().front();
  // The reference is kept across the step on purpose of the shared record; setting the injury also
  // means setting endTime, since the step expects a starter's end to be settled already.
  Member& off = Home().Record(s);
  off.isInjury = true;
  off.injuryTime = 30;
  off.endTime = 30;
  CompetitionSystem::GetInjuryRotation(clubs(), 0, 1, 0);
  MatchSide side = Home();
  // Not a check for exactly one event: the incoming player's own match is drawn, and an injury
  // there can bring on a further substitute.
  ASSERT_FALSE(side.events.empty());
  EXPECT_EQ(side.events[0].type, "InjuruRotation");
  EXPECT_EQ(side.events[0].member1, s);
  EXPECT_EQ(side.events[0].time, 30);
  EXPECT_TRUE(side.Record(s).isInjury);
  EXPECT_TRUE(side.Fits(side.events[0].member2, side.Copy(s).position.position2));
  ExpectConsistentSide(side, 5);
  // The call covers both sides of the match, so the away side, with nobody injured, must come out
  // with no events and its whole budget.
  EXPECT_TRUE(Match().team2Text.empty());
  EXPECT_EQ(Match().team2RotationCount, 5);
}

TEST_F(SubstitutionFixture, InjuryLaterThanAnEFormChangeIsVoid) {
  SetHomeStates("E");
  const int s = OutfieldStarters().front();
  Member& off = Home().Record(s);
  off.isInjury = true;
  off.injuryTime = 60;
  // With every home copy in form E, a change is due at the end of the first half, minute 48. That
  // comes before the injury at 60, so the player leaves at 48 unhurt and the injury must be
  // cleared from his record.
  off.endTime = 60;
  CompetitionSystem::GetInjuryRotation(clubs(), 0, 1, 0);
  MatchSide side = Home();
  ASSERT_FALSE(side.events.empty());
  EXPECT_EQ(side.events[0].time, 45 + 3);  // the end of the first half
  EXPECT_FALSE(side.Record(s).isInjury);
  ExpectConsistentSide(side, 5);
}

TEST_F(SubstitutionFixture, WorseInjuryIsReplacedFirstAndBudgetLimitsTheRest) {
  const std::vector<int> starters = OutfieldStarters();
  // The lighter injury is given to the lower member index and both happen in minute 40, so neither
  // member order nor time can put the heavy one first. Only the grade, 3 against 1, decides.
  const int light = starters[0], heavy = starters[1];
  for (int k : {light, heavy}) {
    Member& m = Home().Record(k);
    m.isInjury = true;
    m.injuryTime = m.endTime = 40;
  }
  home().characters[light]->injury.injuryGrade = 1;
  home().characters[heavy]->injury.injuryGrade = 3;
  SetHomeStates("S");
  Match().team1RotationCount = 1;
  CompetitionSystem::GetInjuryRotation(clubs(), 0, 1, 0);
  MatchSide side = Home();
  // Exactly one event can be asserted here because the budget of 1 is spent, even if the incoming
  // player is drawn injured.
  ASSERT_EQ(side.events.size(), 1u);
  EXPECT_EQ(side.events[0].member1, heavy);
  EXPECT_EQ(side.budget, 0);
  // The lightly injured player was not replaced, so he must not carry the used mark either.
  EXPECT_FALSE(side.IsUsed(light));
}

TEST_F(SubstitutionFixture, NoBudgetOrNoInjuryChangesNothing) {
  // First case: budget is available, but there is no injury and no sent-off keeper, so neither
  // step has anything to do.
  CompetitionSystem::GetInjuryRotation(clubs(), 0, 1, 0);
  CompetitionSystem::GKRedCard(clubs(), 0, 0, 1);
  EXPECT_TRUE(Match().team1Text.empty());
  // Second case: a sent-off keeper and starters in form E both call for a change, but with a
  // budget of 0 both steps must leave the match alone.
  Match().team1RotationCount = 0;
  const int gk = StartingKeeper();
  Home().Record(gk).redCard = 1;
  Home().Record(gk).redCardTime = Home().Record(gk).endTime = 50;
  CompetitionSystem::GKRedCard(clubs(), 0, 0, 1);
  SetHomeStates("E");
  CompetitionSystem::GetNormalRotation(clubs(), 0, 1, 0);
  EXPECT_TRUE(Match().team1Text.empty());
  // position3 holds the used mark as the text "True". Checking it on the copies catches a step
  // that marks a player before noticing that the budget is empty.
  for (Character* copy : home().cloneCharacter) EXPECT_NE(copy->position.position3, "True");
}

TEST_F(SubstitutionFixture, SentOffKeeperReplacedByRotationKeeperForTheWorstStarter) {
  SetHomeStates("S");
  const std::vector<int> starters = OutfieldStarters();
  const int worst = starters[2];
  // The rest of the team is in form S, so this D makes him the clear choice to give up his place
  // for the new keeper.
  home().cloneCharacter[worst]->state = "D";
  Member& o = Home().Record(worst);
  // His record reaches past minute 50, when the keeper is sent off. Taken off at 50, he keeps the
  // yellow from 20 and loses the second yellow and red at 70 and the injury at 80.
  o.yellowCard = 2;
  o.yellowCardTime1 = 20;
  o.yellowCardTime2 = 70;
  o.redCard = 1;
  o.redCardTime = 70;
  o.isInjury = true;
  o.injuryTime = 80;
  o.endTime = 70;
  const int gk = StartingKeeper();
  Home().Record(gk).redCard = 1;
  Home().Record(gk).redCardTime = Home().Record(gk).endTime = 50;
  Match().team1RotationCount = 1;
  CompetitionSystem::GKRedCard(clubs(), 0, 0, 1);
  MatchSide side = Home();
  ASSERT_EQ(side.events.size(), 1u);
  const auto& e = side.events[0];
  EXPECT_EQ(e.type, "GKRedCardRotation");
  EXPECT_EQ(e.member1, worst);
  EXPECT_EQ(e.member2, home().rotationTeamMembers[0]);
  // This event names three members: the outfield player who makes way, the keeper who comes on
  // and, in member3, the keeper who was sent off.
  EXPECT_EQ(e.member3, gk);
  EXPECT_EQ(e.time, 50);
  EXPECT_EQ(o.endTime, 50);
  EXPECT_EQ(o.yellowCard, 1);
  EXPECT_EQ(o.redCard, 0);
  EXPECT_FALSE(o.isInjury);
  EXPECT_EQ(side.budget, 0);
}

TEST_F(SubstitutionFixture, OutfieldPlayerGoesInGoalWhenNoKeeperIsLeft) {
  SetHomeStates("S");
  MatchSide side = Home();
  // Marking the bench keepers as used takes them out of the choice without changing their role or
  // position.
  for (int k = 0; k < side.MemberCount(); ++k)
    if (!side.IsStarter(k) && side.IsKeeper(k)) side.MarkUsed(k);
  int firstFit = -1;
  // The first unused fit outfield bench player in member order is the one expected in goal. The
  // loop stops at the first hit through firstFit < 0.
  for (int k = 0; k < side.MemberCount() && firstFit < 0; ++k)
    if (side.IsFitBench(k) && !side.IsKeeper(k) && !side.IsUsed(k)) firstFit = k;
  ASSERT_GE(firstFit, 0);
  // One fit bench copy away from his own code, and one whose own position is
  // no code: the first goes back whole, the second keeps the goalkeeper's
  // skill groups (putting back a text that is no code writes none).
  std::vector<int> others;
  // The two special copies come from indexes after firstFit, so changing them cannot alter who is
  // first in order.
  for (int k = firstFit + 1; k < side.MemberCount(); ++k)
    if (side.IsFitBench(k) && !side.IsKeeper(k) && !side.IsUsed(k)) others.push_back(k);
  ASSERT_GE(others.size(), 2u);
  const int moved = others[0], noCode = others[1];
  // Picks a code that differs from his own whichever position he has, so that there is something
  // to put back.
  side.PlayAt(moved, side.Footballer(moved).position.position1 == "ST(中锋)" ? "CD(中后卫)" : "ST(中锋)");
  side.Footballer(noCode).position.position1 = side.Copy(noCode).position.position1 = "XY";
  const int gk = StartingKeeper();
  side.Record(gk).redCard = 1;
  side.Record(gk).redCardTime = side.Record(gk).endTime = 50;
  // budget and events are live views on the match: the value set here is what GKRedCard reads, and
  // the event it adds shows up in this same side.
  side.budget = 1;
  CompetitionSystem::GKRedCard(clubs(), 0, 0, 1);
  ASSERT_EQ(side.events.size(), 1u);
  EXPECT_EQ(side.events[0].member2, firstFit);
  EXPECT_EQ(side.Copy(firstFit).position.position1, "GK(门将)");
  // Bench players who were not chosen must be back at their own position with the matching three
  // skill groups. For noCode the position text returns but the groups stay those of kGK, as no
  // code is found for "XY".
  for (int k = 0; k < side.MemberCount(); ++k)
    if (k != firstFit && side.IsFitBench(k) && !side.IsUsed(k)) {
      const Character& copy = side.Copy(k);
      EXPECT_EQ(copy.position.position1, side.Footballer(k).position.position1);
      const int code = k == noCode ? Position::kGK : Position::CodeIndex(copy.position.position1);
      ASSERT_GE(code, 0) << k;
      const auto groups = Skill::GroupsOf(code);
      EXPECT_EQ(copy.characterSkill.skillProp1, *groups[0]) << k;
      EXPECT_EQ(copy.characterSkill.skillProp2, *groups[1]) << k;
      EXPECT_EQ(copy.characterSkill.skillProp3, *groups[2]) << k;
    }
}

TEST_F(SubstitutionFixture, TopFormStartersBlockFormSubstitutions) {
  SetHomeStates("S");
  // The bench is in form S as well, yet no starter is poor enough to be taken off early, so no
  // event is written and the budget stays at 5.
  CompetitionSystem::GetNormalRotation(clubs(), 0, 1, 0);
  EXPECT_TRUE(Match().team1Text.empty());
  EXPECT_EQ(Match().team1RotationCount, 5);
  // The candidates whose minute was the final whistle never came on: their
  // records hold zeros, like everyone else's off the pitch.
  MatchSide side = Home();
  for (int k = 0; k < side.MemberCount(); ++k) {
    if (side.IsStarter(k)) continue;
    EXPECT_EQ(side.Record(k).startTime, 0) << k;
    EXPECT_EQ(side.Record(k).endTime, 0) << k;
  }
}

TEST_F(SubstitutionFixture, AnInjuryChainWithNoOneLeftPlaysShortAndGoesOn) {
  // Capture must start before the chain runs and stop after the text is looked up.
  fc::Log::StartCapture();
  MatchSide side = Home();
  const int s = OutfieldStarters().front();
  side.Record(s).isInjury = true;
  side.Record(s).injuryTime = side.Record(s).endTime = 30;
  // With no groups to choose from the chain returns -1 and charges nothing, and the injured
  // player's end stays at 30. InjuryChainForSlot differs here: it falls back to the fit bench when
  // its groups give nobody.
  EXPECT_EQ(side.InjuryChain({}, s, 30), -1);
  EXPECT_TRUE(side.events.empty());
  EXPECT_EQ(side.budget, 5);
  EXPECT_EQ(side.Record(s).endTime, 30);
  EXPECT_TRUE(fc::Log::Contains("伤病替补人数不够"));
  fc::Log::StopCapture();
}

// An injury chain for a slot takes the members of its groups who fit the slot
// and are not used, each once, then the fit bench players not used in member
// order; a fit bench player comes on at one of the slot's codes, anyone else
// where he is.
TEST_F(SubstitutionFixture, SlotChainTakesItsGroupsThenTheFitBench) {
  MatchSide probe = Home();
  const std::vector<int> starters = OutfieldStarters();
  const int off = starters[0], other = starters[1];
  // The slot of the starter going off, and the code of another starter.
  const std::string slot = probe.Copy(off).position.position2 + "_" + probe.Copy(other).position.position1.substr(0, 2);
  std::vector<int> bench, fitting, unfitting;
  for (int k = 0; k < probe.MemberCount(); ++k) {
    if (!probe.IsFitBench(k)) continue;
    bench.push_back(k);
    (probe.Fits(k, slot) ? fitting : unfitting).push_back(k);
  }
  ASSERT_GE(bench.size(), 2u);
  ASSERT_FALSE(fitting.empty());
  ASSERT_FALSE(unfitting.empty());
  // x fits the slot and y does not, both from the fit bench. Putting y ahead of x in a group shows
  // that a member who does not fit is passed over.
  const int x = fitting.back(), y = unfitting.front();
  // The first bench player in member order other than x: the expected fallback once x is used.
  const int firstOther = bench[0] == x ? bench[1] : bench[0];
  struct Case {
    std::vector<std::vector<int>> groups;
    std::vector<int> used;
    int firstMember;
    int comesOn;
  };
  // The groups come first: {y, x, x} gives x, and when x is used the fallback is the first other
  // bench player, whether he fits or not. In the last case firstMember is x + 1, so x is skipped
  // within the group and other counts only if his index is higher. The bench fallback ignores that
  // limit, which is why bench[0] can still come on.
  const Case cases[] = {
      {{}, {}, 0, bench[0]},
      {{}, {bench[0]}, 0, bench[1]},
      {{{y, x, x}}, {}, 0, x},
      {{{y}, {other}}, {}, 0, other},
      {{{x}}, {x}, 0, firstOther},
      {{{x, other}}, {}, x + 1, other > x ? other : bench[0]},
  };
  // Saved by value, because each case moves copies and writes records. Without putting them back,
  // the used marks and positions of one case would decide the next.
  std::vector<Character> copies;
  for (Character* copy : home().cloneCharacter) copies.push_back(*copy);
  const auto records = Match().team1Members;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    // A new side for every case, built after the restore, so that its notes show nobody used. The
    // budget of 1 keeps it at one event even if the incoming player is drawn injured.
    MatchSide side(MatchSide::Steps::kTogether, clubs(), 0, 0, 1);
    side.budget = 1;
    for (int k : c.used) side.MarkUsed(k);
    // Has to be a copy of the text: the chain may rewrite position1, and a reference would then
    // compare the new value with itself.
    const std::string before = side.Copy(c.comesOn).position.position1;
    std::vector<const std::vector<int>*> groups;
    for (const std::vector<int>& group : c.groups) groups.push_back(&group);
    EXPECT_EQ(side.InjuryChainForSlot(groups, c.firstMember, slot, off, 30), c.comesOn);
    ASSERT_EQ(side.events.size(), 1u);
    EXPECT_EQ(side.events[0].member1, off);
    EXPECT_EQ(side.events[0].member2, c.comesOn);
    EXPECT_EQ(side.Record(c.comesOn).startTime, 30);
    const std::string& now = side.Copy(c.comesOn).position.position1;
    if (side.IsFitBench(c.comesOn)) {
      const int code = Position::CodeIndex(now);
      ASSERT_GE(code, 0) << now;
      // SlotCodes gives a bit mask with one bit per code index. Shifting by the player's new code
      // and testing the lowest bit tells whether the slot accepts it.
      EXPECT_NE(MatchSide::SlotCodes(slot) >> code & 1u, 0u) << now;
    } else {
      EXPECT_EQ(now, before);
    }
    side.events.clear();
    Match().team1Members = records;
    // Assigns into the existing objects rather than replacing the pointers, so the club's list
    // stays as it was.
    for (size_t k = 0; k < copies.size(); ++k) *home().cloneCharacter[k] = copies[k];
  }
}

TEST_F(SubstitutionFixture, EFormStarterLeavesAtHalfTime) {
  SetHomeStates("S");
  MatchSide side = Home();
  std::vector<int> bench;
  // Entries of rotationTeamMembers can be negative, meaning no member, and must be left out before
  // they are used as an index.
  for (int k : home().rotationTeamMembers)
    if (k >= 0 && !side.IsKeeper(k)) bench.push_back(k);
  ASSERT_FALSE(bench.empty());
  // The starter whose slot the first bench player in order fits; every bench
  // player is in top form, so the sort keeps grade order.
  side.SortByForm(bench, false);
  int target = -1;
  for (int s : OutfieldStarters())
    if (target < 0 && side.Fits(bench[0], side.Copy(s).position.position2)) target = s;
  ASSERT_GE(target, 0);
  // Set after the target is chosen, making him the one starter in poor form. With a budget of 1,
  // the single change must be bench[0] for him at 96 - 45 - 3 = 48.
  side.Copy(target).state = "E";
  side.budget = 1;
  CompetitionSystem::GetNormalRotation(clubs(), 0, 1, 0);
  ASSERT_EQ(side.events.size(), 1u);
  EXPECT_EQ(side.events[0].type, "NormalRotation");
  EXPECT_EQ(side.events[0].member1, target);
  EXPECT_EQ(side.events[0].member2, bench[0]);
  EXPECT_EQ(side.events[0].time, kL - 45 - 3);
  ExpectConsistentSide(side, 1);
}

TEST_F(SubstitutionFixture, WholeMatchesStayConsistentOverManySeeds) {
  for (int seed = 1; seed <= 40; ++seed) {
    fc::RandomSource::Seed(seed);
    // Used marks, events, budget and records all outlive a round in the shared match, so each seed
    // has to clear them or the later rounds would find a spent bench.
    for (Team* club : clubs())
      for (Character* copy : club->cloneCharacter) copy->position.position3.clear();
    SubstitutionFixture::Match().team1Text.clear();
    SubstitutionFixture::Match().team1RotationCount = 5;
    MatchSide side = Home();
    for (int k = 0; k < side.MemberCount(); ++k) {
      // Resets cards, injury and minutes through a default record but carries over the three prop
      // values, which are not results of the previous round.
      Member fresh;
      fresh.stabilityProp = side.Record(k).stabilityProp;
      fresh.reactionProp = side.Record(k).reactionProp;
      fresh.gradeProp = side.Record(k).gradeProp;
      side.Record(k) = fresh;
    }
    SetHomeStates(seed % 2 ? "C" : "D");
    for (int k : OutfieldStarters()) {
      Member& m = side.Record(k);
      m.endTime = kL;
      // About a quarter of the starters are injured, a different quarter as the seed changes, at
      // minutes 20 to 89. With seed 1 and k = 5, both remainders are 1 and the minute is 20 + 36 %
      // 70 = 56.
      if (k % 4 == seed % 4) {
        m.isInjury = true;
        m.injuryTime = m.endTime = 20 + (k * 7 + seed) % 70;
      }
    }
    CompetitionSystem::GetInjuryRotation(clubs(), 0, 1, 0);
    CompetitionSystem::GKRedCard(clubs(), 0, 0, 1);
    CompetitionSystem::GetNormalRotation(clubs(), 0, 1, 0);
    // One check after all three steps: events add up in the same list, so the budget is compared
    // with the 5 from before the first step.
    ExpectConsistentSide(Home(), 5);
  }
}

// The rotation players' turns in mixed forms, with booked and sent-off
// starters and budgets of 0 to 5: leaving out the turns that change nothing,
// and finding each one's starter without sorting them all, comes out as
// taking every turn in the whole order against the starters sorted whole (the
// same events, draws, records and copies).
TEST_F(SubstitutionFixture, FormTurnsLeftOutChangeNothing) {
  const char* states[] = {"S", "A", "B", "C", "D", "E", "X"};
  using Outcome = std::tuple<std::vector<std::tuple<std::string, int, int, int, int>>,
                             std::vector<std::tuple<int, int, int, int, bool, int>>, std::vector<std::string>, int>;
  int events = 0;
  for (int seed = 1; seed <= 80; ++seed) {
    SCOPED_TRACE(seed);
    for (int side = 1; side <= 2; ++side) {
      MatchSide s(clubs(), 0, side - 1, side);
      s.events.clear();
      // Runs through 0 to 5, and the two sides of a match always differ by one step in that cycle.
      s.budget = (seed + side) % 6;
      for (int k = 0; k < s.MemberCount(); ++k) {
        s.Copy(k).position.position3.clear();
        // seed % 7 + 1 sets how many forms are in play: seed 7 gives everybody S, while seed 6
        // draws on all seven, including the unknown "X".
        s.Copy(k).state = states[(k * 3 + seed + side) % (seed % 7 + 1)];
        Member& m = s.Record(k);
        m.yellowCard = m.redCard = 0;
        m.isInjury = false;
        m.startTime = 0;
        m.endTime = s.IsStarter(k) ? kL : 0;
        if (!s.IsStarter(k) || s.IsKeeper(k)) continue;
        if ((k + seed) % 5 == 0) {
          m.yellowCard = 1;
          m.yellowCardTime1 = 10 + (k * 13 + seed) % 80;
        }
        if ((k + seed) % 7 == 0) {
          m.redCard = 1;
          m.redCardTime = m.endTime = 15 + (k * 11 + seed) % 75;
        }
      }
    }
    // make_pair copies the lists, so these are snapshots that the steps below cannot change.
    const auto records = std::make_pair(Match().team1Members, Match().team2Members);
    const auto budgets = std::make_pair(Match().team1RotationCount, Match().team2RotationCount);
    std::vector<Character> copies;
    for (Team* club : {&home(), &away()})
      for (Character* copy : club->cloneCharacter) copies.push_back(*copy);
    // Both runs start from the same random seed and the same state, and the lambda undoes its own
    // changes before returning. The flag passed to NormalRotation is therefore the one difference
    // between them.
    const auto play = [&](bool wholeOrder) {
      fc::RandomSource::Seed(seed);
      MatchSide h(MatchSide::Steps::kTogether, clubs(), 0, 0, 1);
      MatchSide a(MatchSide::Steps::kTogether, clubs(), 0, 1, 2);
      substitutions::NormalRotation(h, a, wholeOrder);
      Outcome out;
      for (MatchSide* side : {&h, &a}) {
        for (const auto& e : side->events) std::get<0>(out).emplace_back(e.type, e.member1, e.member2, e.member3, e.time);
        for (const Member& m : side->members)
          std::get<1>(out).emplace_back(m.startTime, m.endTime, m.yellowCard, m.redCard, m.isInjury, m.injuryTime);
        for (int k = 0; k < side->MemberCount(); ++k)
          std::get<2>(out).push_back(side->Copy(k).position.position1 + side->Copy(k).position.position3);
      }
      // The next number drawn is part of the outcome: if one run had used more or fewer draws than
      // the other, this value would almost surely differ even where the events agree.
      std::get<3>(out) = fc::Random().Next(0, 1 << 30);
      // Back to the state before the step.
      std::tie(Match().team1Members, Match().team2Members) = records;
      std::tie(Match().team1RotationCount, Match().team2RotationCount) = budgets;
      // j runs on across both clubs, so they must be visited in the order in which the copies were
      // saved.
      size_t j = 0;
      for (Team* club : {&home(), &away()})
        for (Character* copy : club->cloneCharacter) *copy = copies[j++];
      h.events.clear();
      a.events.clear();
      return out;
    };
    const Outcome shortened = play(false);
    EXPECT_EQ(shortened, play(true));
    // Counts the swaps over all seeds, since equal but empty outcomes would prove nothing.
    events += static_cast<int>(std::get<0>(shortened).size());
  }
  EXPECT_GT(events, 40);  // the cases do swap players
}

// A role is read whole when it is one of the sheet's own texts and searched
// otherwise (a loaded save may hold any text): both ways give the same roles.
TEST_F(SubstitutionFixture, RoleTextsReadWholeOrSearchedGiveTheSameRoles) {
  struct Case {
    const char* role;
    bool starter;
    bool fitBench;
  };
  // In mixed texts a starter word wins over an injury word, but an injury word wins over a
  // rotation word: "伤病主力" is a starter and "轮换伤病" is not fit. An empty or unknown text counts as
  // fit bench.
  const Case cases[] = {
      {"主力", true, false},       {"核心", true, false},     {"轮换", false, true},   {"替补", false, true},
      {"潜力", false, true},       {"预备队", false, true},   {"", false, true},       {"伤病", false, false},
      {"禁赛", false, false},      {"旷工", false, false},    {"剧情不上场", false, false},
      {"核心主力", true, false},   {"伤病主力", true, false}, {"轮换伤病", false, false}, {"其他", false, true},
  };
  Character& footballer = *home().characters.at(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    footballer.teamPosition = c.role;
    EXPECT_EQ(RoleText::Starter(c.role), c.starter);
    // The sides are built after the role is set, one asking the member each time and one working
    // from notes, and both must agree with the table.
    for (const MatchSide& side : {MatchSide(clubs(), 0, 0, 1),
                                  MatchSide(MatchSide::Steps::kTogether, clubs(), 0, 0, 1)}) {
      EXPECT_EQ(side.IsStarter(3), c.starter);
      EXPECT_EQ(side.IsFitBench(3), c.fitBench);
    }
  }
}

// A slot's codes worked out once answer as the slot text searched for the
// first two letters of the copy's position, for codes and for other texts.
TEST_F(SubstitutionFixture, SlotCodesFitAsTheSlotTextSearched) {
  std::vector<std::string> positions(Position::kCodeTexts.begin(), Position::kCodeTexts.end());
  // Texts that are no codes, or carry a code in the wrong place. The first two letters are two
  // bytes, so "(中锋)ST" is searched by its bracket and the first byte after it, not by ST.
  for (const char* odd : {"", "G", "GK", "GKX", "XY(某)", "ST", "st(中锋)", "(中锋)ST", "CMDM", "XGK(门将)", "LG(左边锋)", "GGGGGGGGGGGGGGGK", "(门将)GK"}) positions.push_back(odd);
  // Includes slots without separators and with stray ones, where a plain search can match across
  // names: "STCF" contains "TC", while "G_K" does not contain "GK".
  std::vector<std::string> slots = {"GK", "", "C", "XY", "CM_DM_AM", "STCF", "RMLM", "GKST", "LBRBCD",
                                    "_", "GK_", "_GK", "G_K", "S__T", "CM__AM", "_RB_"};
  for (const char* name : {"RB", "LB", "CD", "CM_DM", "RM", "LM", "AM", "ST_CF", "CM", "RW", "LW", "DM", "CM_AM_RM",
                           "CM_AM_LM", "CM_AM", "RM_AM", "LM_AM"})
    slots.push_back(name);
  for (const std::string& code : Position::Codes()) slots.push_back(code);
  MatchSide side = Home();
  const int k = OutfieldStarters().front();
  for (const std::string& position : positions) {
    side.Copy(k).position.position1 = position;
    SCOPED_TRACE(position);
    // The keeper test looks for GK anywhere in the position, so "XGK(门将)" is a keeper here,
    // although its first two letters "XG" fit no GK slot.
    EXPECT_EQ(MatchSide(clubs(), 0, 0, 1).IsKeeper(k), PositionText::Contains(position, "GK"));
    for (const std::string& slot : slots) {
      // The length is checked first because the view reads two characters; an empty or one-letter
      // position fits no slot.
      const bool searched = position.size() >= 2 && PositionText::Contains(slot, std::string_view(position.data(), 2));
      EXPECT_EQ(side.Fits(k, slot), searched) << slot;
      // The form with precomputed codes must give the same answer even for positions no code bit
      // can stand for, such as "XY(某)" in the slot "XY".
      EXPECT_EQ(side.Fits(k, slot, MatchSide::SlotCodes(slot)), searched) << slot;
    }
  }
}

// Sorting by form rates only members who share a form with another; the order
// is the one of a stable sort by form, rating, reputation and fans.
TEST_F(SubstitutionFixture, FormOrderIsAStableSortByAllKeys) {
  MatchSide side = Home();
  std::vector<int> all;
  for (int k = 0; k < side.MemberCount(); ++k) all.push_back(k);
  const char* states[] = {"S", "A", "B", "C", "D", "E", "", "X"};
  for (int round = 0; round < 30; ++round) {
    for (int k : all) {
      Character& copy = side.Copy(k);
      // Between two and eight different forms per round, with few values of reputation and fans,
      // so that ties reach down to the last key.
      copy.state = states[(k * 7 + round * 3) % (2 + round % 7)];
      copy.reputation = (k * 5 + round) % 3;
      copy.fansNumber = (k + round) % 2;
    }
    std::vector<int> list;
    for (int k : all)
      if ((k + round) % (1 + round % 4) == 0) list.push_back(k);
    for (bool worstFirst : {false, true}) {
      // The keys in order of weight. StateSort must give lower numbers to worse forms, since
      // ascending order is used for worst first.
      auto key = [&](int k) {
        const Character& c = side.Copy(k);
        return std::make_tuple(MatchSide::StateSort(c.state), CompetitionSystem::CopyRating(c, side.Record(k), false),
                               c.reputation, c.fansNumber);
      };
      std::vector<int> expected = list;
      // Best first swaps the operands instead of reversing an ascending result. Members equal in
      // every key then keep their list order in both directions, where a reversal would turn them
      // round.
      std::stable_sort(expected.begin(), expected.end(),
                       [&](int a, int b) { return worstFirst ? key(a) < key(b) : key(b) < key(a); });
      std::vector<int> sorted = list;
      side.SortByForm(sorted, worstFirst);
      EXPECT_EQ(sorted, expected) << round << (worstFirst ? " worst first" : " best first");
    }
  }
}

// A bench copy whose position or skill groups differ from his own in any
// place is put back whole; one at his own position is left as he is.
TEST_F(SubstitutionFixture, ResetPositionsPutsBackAnyDifference) {
  MatchSide probe = Home();
  int k = -1;
  // Needs a fit bench outfield player whose own position is a real code, since GroupsOf below is
  // given that code's index.
  for (int m = 0; m < probe.MemberCount() && k < 0; ++m)
    if (probe.IsFitBench(m) && !probe.IsKeeper(m) && Position::CodeIndex(probe.Footballer(m).position.position1) >= 0)
      k = m;
  ASSERT_GE(k, 0);
  Character& copy = home().cloneCharacter[k][0];
  const std::string own = home().characters[k]->position.position1;
  const auto groups = Skill::GroupsOf(Position::CodeIndex(own));
  using Change = void (*)(Character&);
  // The first entry changes nothing and checks that a correct copy stays correct. The others alter
  // the start, middle or end of a group, its length, or the position text, so a comparison that
  // looks at only part of them would miss one.
  const Change changes[] = {
      [](Character&) {},
      [](Character& c) { c.characterSkill.skillProp1.front() += 1; },
      [](Character& c) { c.characterSkill.skillProp1.back() += 1; },
      [](Character& c) { c.characterSkill.skillProp2[c.characterSkill.skillProp2.size() / 2] += 1; },
      [](Character& c) { c.characterSkill.skillProp3.back() -= 1; },
      [](Character& c) { c.characterSkill.skillProp3.pop_back(); },
      [](Character& c) { c.characterSkill.skillProp2.push_back(0); },
      [](Character& c) { c.position.position1.back() = '?'; },
      [](Character& c) { c.position.position1.front() = '?'; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    copy.position.position1 = own;
    // Fills the skill groups from the position, so position1 must be restored first. Each change
    // then starts from a correct copy.
    copy.characterSkill.GetSkillProp(copy);
    changes[i](copy);
    // Built after the change, so that the side sees the altered copy.
    MatchSide side(MatchSide::Steps::kTogether, clubs(), 0, 0, 1);
    side.ResetPositions();
    EXPECT_EQ(copy.position.position1, own) << i;
    EXPECT_EQ(copy.characterSkill.skillProp1, *groups[0]) << i;
    EXPECT_EQ(copy.characterSkill.skillProp2, *groups[1]) << i;
    EXPECT_EQ(copy.characterSkill.skillProp3, *groups[2]) << i;
  }
}

// A side's notes held in place (up to 64 members) or in a vector (a larger
// club) answer as a side that asks the copies, and so does a copy of the
// side; the starters are visited in member order either way.
TEST_F(SubstitutionFixture, NotesOfSmallAndLargeClubsAnswerAsTheCopies) {
  Team& club = home();
  const size_t own = club.characters.size();
  for (size_t k = 0; k < own; k += 3) club.cloneCharacter[k]->position.position3 = "True";
  // 64 and 65 lie on either side of the limit for notes held in place, and the club's own size
  // comes first, before any member is repeated.
  for (size_t size : {own, size_t{64}, size_t{65}, size_t{70}}) {
    SCOPED_TRACE(size);
    // The larger clubs repeat the members (the same records under new indexes).
    while (club.characters.size() < size) {
      // The remainder walks through the original members again and again: with 25 of them, index
      // 25 repeats member 0 and index 26 member 1.
      const size_t from = club.characters.size() % own;
      club.characters.push_back(club.characters[from]);
      club.cloneCharacter.push_back(club.cloneCharacter[from]);
    }
    Match().team1Members.resize(club.characters.size());
    const MatchSide noted(MatchSide::Steps::kTogether, clubs(), 0, 0, 1);
    // Copied while the original still exists, and both are asked below, so notes that were not
    // carried over properly would give different answers.
    const MatchSide copied = noted;
    const MatchSide asking(clubs(), 0, 0, 1);
    std::vector<int> starters;
    for (int k = 0; k < asking.MemberCount(); ++k) {
      if (asking.IsStarter(k)) starters.push_back(k);
      for (const MatchSide* side : {&noted, &copied}) {
        EXPECT_EQ(side->IsStarter(k), asking.IsStarter(k)) << k;
        EXPECT_EQ(side->IsFitBench(k), asking.IsFitBench(k)) << k;
        EXPECT_EQ(side->IsKeeper(k), asking.IsKeeper(k)) << k;
        EXPECT_EQ(side->IsUsed(k), asking.IsUsed(k)) << k;
      }
    }
    // The index just past the last member must throw even where the fixed 64 places would have
    // room for it.
    EXPECT_THROW(noted.IsStarter(asking.MemberCount()), std::out_of_range);
    for (const MatchSide* side : {&noted, &copied}) {
      std::vector<int> visited;
      side->ForEachStarter([&visited](int k) { visited.push_back(k); });
      EXPECT_EQ(visited, starters);
    }
  }
  // The added entries are pointers to members already in the club, so the lists are cut back to
  // hold each one once, and the used marks set at the start are cleared.
  club.characters.resize(own);
  club.cloneCharacter.resize(own);
  Match().team1Members.resize(own);
  for (size_t k = 0; k < own; k += 3) club.cloneCharacter[k]->position.position3.clear();
}
