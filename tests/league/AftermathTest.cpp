/*
 * Runs the steps that follow a league match one at a time on hand-written match lines:
 * suspensions, injuries, ratings, the head coach's trust, stamina, fame, the best players,
 * experience and news. A test fills in minutes and counts, calls a step and reads the result from
 * the line or from the footballer with the same index. Order matters where one step reads
 * another's output, as trust reads the ratings. The match records and the news list are static, so
 * they are reset before use. A long random test holds the combined steps to the results of the
 * separate ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "LeagueFixture.h"
#include "career/HotNewsInterface.h"
#include "footballer/EXPSystem.h"
#include "platform/Random.h"
#include "game/LoadPlayer.h"

using leaguetest::LeagueFixture;
using leaguetest::Member;

namespace {

// Club 1 (the user's) at home against club 2 in slot 0; nobody has played yet.
class AftermathFixture : public ::testing::Test, public LeagueFixture {
 public:
  // Each side gets one line per footballer, so an index means the same member in the lines, in
  // characters and in cloneCharacter. The two halves with their allowances add up to 45 + 2 + 45 +
  // 2 = 94 minutes, the full match length that the trust and stamina tests use.
  AftermathFixture() {
    CompetitionSystem::competitionInformation.assign(8, {});
    auto& match = Match();
    match.team1 = 1;
    match.team2 = 2;
    match.team1Members.assign(clubs()[0]->characters.size(), Member{});
    match.team2Members.assign(clubs()[1]->characters.size(), Member{});
    match.firstHalf = match.secondHalf = 45;
    match.firstHalfAllowance = match.secondHalfAllowance = 2;
  }
  static CompetitionSystem::CompetitionInformation& Match() { return CompetitionSystem::competitionInformation[0]; }
  static Member& Home(int k) { return Match().team1Members.at(k); }
  static Member& Away(int k) { return Match().team2Members.at(k); }
  Character& HomeFootballer(int k) const { return *clubs()[0]->characters.at(k); }
  Character& HomeCopy(int k) const { return *clubs()[0]->cloneCharacter.at(k); }
  // A member index of the home club whose copy plays in `zone`.
  int InZone(int zone) const {
    // The zone is read from the match-day copy, not from the footballer himself. The result is -1
    // when nobody plays there, so callers assert on it before using it as an index.
    for (size_t k = 0; k < clubs()[0]->cloneCharacter.size(); ++k)
      if (HomeCopy(static_cast<int>(k)).AreasOnTheFootballField() == zone) return static_cast<int>(k);
    return -1;
  }
  // The member starts at kick-off, so his end time equals his minutes. Lines that never go through
  // here keep no playing time and count as not having played.
  static void Play(Member& m, int minutes) {
    m.startTime = 0;
    m.endTime = m.playingTime = minutes;
  }
};

}  // namespace

TEST_F(AftermathFixture, CardsBookSuspensionsOnlyForThoseWhoPlayed) {
  struct Case {
    int yellow, red, currentBefore;
    int currentAfter, yellowTotal, redTotal, suspensions;
  };
  // In the first row 4 + 1 makes five yellows, so the running count returns to 0 and one match is
  // missed. The third row adds both yellows to the total but none to the red total. In the fourth
  // the straight red counts as the red, its yellow is dropped from the total, and two matches are
  // missed.
  const Case cases[] = {
      {1, 0, 4, 0, 1, 0, 1},  // the fifth yellow
      {1, 0, 1, 2, 1, 0, 0},
      {2, 1, 1, 0, 2, 0, 1},  // a second yellow: the two do not count towards five
      {1, 1, 0, 0, 0, 1, 2},  // a straight red after a yellow
      {0, 0, 3, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Character& f = HomeFootballer(0);
    f.currentYellowCard = c.currentBefore;
    // The counters add up over calls, so each case starts them at zero and also replaces the line,
    // or cards of the case before would leak in.
    f.yellowCard = f.redCard = f.numberOfSuspensions = 0;
    Home(0) = Member{};
    Play(Home(0), 90);
    Home(0).yellowCard = c.yellow;
    Home(0).redCard = c.red;
    CompetitionSystem::GetSuspension(clubs(), 0, 0, 1);
    EXPECT_EQ(f.currentYellowCard, c.currentAfter) << c.yellow << c.red << c.currentBefore;
    EXPECT_EQ(f.yellowCard, c.yellowTotal) << c.yellow << c.red << c.currentBefore;
    EXPECT_EQ(f.redCard, c.redTotal) << c.yellow << c.red << c.currentBefore;
    EXPECT_EQ(f.numberOfSuspensions, c.suspensions) << c.yellow << c.red << c.currentBefore;
  }
  Home(1).redCard = 1;  // never on the pitch
  CompetitionSystem::GetSuspension(clubs(), 0, 0, 1);
  EXPECT_EQ(HomeFootballer(1).numberOfSuspensions, 0);
}

TEST_F(AftermathFixture, StoryDateGivesTheUserTheStoryInjuryOnly) {
  // Day 0 is 1 August, so day 40 is 10 September. The asserts on the date below stop the test if
  // the clock helper lands elsewhere, since the story injury hangs on that day.
  SetClockToDayOfYear(2022, 40, 1);  // 10 September 2022
  ASSERT_EQ(GameDate::month, 9);
  ASSERT_EQ(GameDate::day, 10);
  Team& club = *clubs()[0];
  const int userIndex = static_cast<int>(club.characters.size()) - 1;
  ASSERT_EQ(club.characters[userIndex], LoadPlayer::playerCharacter);
  // An ordinary member is hurt along with the user in the same call. He must still get a named
  // injury, while the user's has to be of grade 2 or more and last some time.
  for (int k : {0, userIndex}) {
    Play(Home(k), 90);
    Home(k).isInjury = true;
  }
  CompetitionSystem::SetInjury(clubs(), 0, 0, 1);
  EXPECT_GE(LoadPlayer::playerCharacter->injury.injuryGrade, 2);
  EXPECT_GT(LoadPlayer::playerCharacter->injury.injuryTime, 0);
  EXPECT_FALSE(club.characters[0]->injury.injuryName.empty());
}

TEST_F(AftermathFixture, RatingsFromCountsThenConcededGoalsAndClamp) {
  // The zones differ because a clean sheet is worth a different amount in each: below, the keeper
  // gains 3, the back 1.5 and the forward nothing.
  const int keeper = InZone(3), forward = InZone(0), back = InZone(2);
  ASSERT_GE(keeper, 0);
  ASSERT_GE(forward, 0);
  ASSERT_GE(back, 0);
  for (int k : {keeper, forward, back}) Play(Home(k), 90);
  Home(back).penaltyGoalsCount = 1;      // +4
  Home(back).freeGoals = 1;              // +3
  Home(back).creatingPenaltyCount = 1;   // +0.8
  Home(back).yellowCard = 1;             // -1
  Home(back).redCard = 1;                // -2
  // Three assists with no minutes must not earn a rating: the line stays at 0 instead of starting
  // from 7.
  Play(Home(1), 0);
  Home(1).assistCount = 3;
  Play(Away(0), 90);
  Away(0).possessionLost = 20;  // far below 3
  CompetitionSystem::SetCompetitionGrade(0);
  EXPECT_DOUBLE_EQ(Home(keeper).competitionGrade, 7.0);
  // From the starting 7.0: 7 + 4 + 3 + 0.8 - 1 - 2 = 11.8. The clean sheet later lifts it to 13.3,
  // so ratings are not capped at 10.
  EXPECT_DOUBLE_EQ(Home(back).competitionGrade, 11.8);
  EXPECT_DOUBLE_EQ(Home(1).competitionGrade, 0);
  Match().team1Goals = 0;
  Match().team2Goals = 0;  // a clean sheet for the home side
  CompetitionSystem::SetCompetitionGradeCompensation(clubs(), 0, 0, 1);
  EXPECT_DOUBLE_EQ(Home(keeper).competitionGrade, 10.0);
  EXPECT_DOUBLE_EQ(Home(forward).competitionGrade, 7.0);
  EXPECT_DOUBLE_EQ(Home(back).competitionGrade, 13.3);
  EXPECT_DOUBLE_EQ(Away(0).competitionGrade, 3.0);
}

TEST_F(AftermathFixture, TwoYellowsCostTwoAndConcedingTwoChangesNothing) {
  const int keeper = InZone(3);
  Play(Home(keeper), 90);
  Home(keeper).yellowCard = 2;
  Home(keeper).redCard = 1;
  CompetitionSystem::SetCompetitionGrade(0);
  // The red that follows a second yellow is not charged on top: 7 - 1 - 1 = 5, where counting the
  // red as well would give 3.
  EXPECT_DOUBLE_EQ(Home(keeper).competitionGrade, 5.0);
  Match().team2Goals = 2;
  CompetitionSystem::SetCompetitionGradeCompensation(clubs(), 0, 0, 1);
  EXPECT_DOUBLE_EQ(Home(keeper).competitionGrade, 5.0);
}

TEST_F(AftermathFixture, TrustMovesBeyondTwoFromTheMean) {
  // Ratings 10.0 and 4.0 around eight of 7.0: mean 7.0 (10 members, 70 / 10).
  const int L = 94;
  struct Case {
    double rating;
    int minutes;
    int change;
  };
  // With full minutes each tenth beyond the distance of two moves trust by one point: 9.5 is 2.5
  // above the mean, which gives 5, and 4.5 is as far below, which gives -5. Exactly two away, as
  // 9.0 is, changes nothing. Little playing time shrinks the change, so 11.0 in 10 minutes brings
  // only 1.
  const Case cases[] = {{10.0, 94, 10}, {9.5, 94, 5}, {9.0, 94, 0}, {9.1, 94, 1}, {11.0, 10, 1}, {4.5, 94, -5}};
  for (const Case& c : cases) {
    // Only ten lines have minutes. The other members did not play and must stay out of the mean.
    for (int k = 0; k < 10; ++k) {
      Home(k) = Member{};
      Play(Home(k), L);
      Home(k).competitionGrade = 7.0;
    }
    Home(0).competitionGrade = c.rating;
    Home(0).playingTime = c.minutes;
    // With 10.0 for the first member the second gets 4.0, so the pair always adds 14 and all ten
    // add 70.
    Home(1).competitionGrade = 14.0 - c.rating;  // keeps the mean at 7.0
    Character& f = HomeFootballer(0);
    f.trustValueOfHeadCoach = 50;
    CompetitionSystem::SetCompetitionTrustValueOfHeadCoach(clubs(), 0, 0, 1);
    EXPECT_EQ(f.trustValueOfHeadCoach, 50 + c.change) << c.rating << " " << c.minutes;
  }
}

TEST_F(AftermathFixture, StaminaByMinutesAndTheUsersDressingRoom) {
  Team& club = *clubs()[0];
  const int userIndex = static_cast<int>(club.characters.size()) - 1;
  for (int k : {0, 1, userIndex}) {
    club.characters[k]->brawn = 100;
    Play(Home(k), 94);
  }
  Play(Home(1), 47);
  CompetitionSystem::SetSubBrawn(clubs(), 0, 0, 1);
  // The loss does not simply follow the minutes: 47 minutes take 47 points, but 94 take 75. The
  // user loses 79 for the same 94 minutes because of his dressing room's rank.
  EXPECT_EQ(club.characters[0]->brawn, 100 - 75);
  EXPECT_EQ(club.characters[1]->brawn, 100 - 47);
  EXPECT_EQ(club.characters[userIndex]->brawn, 100 - 79);  // grade "E"
}

TEST_F(AftermathFixture, FameMvpAndDeterminacy) {
  Character& keeper = HomeFootballer(0);
  keeper.reputation = keeper.fansNumber = 0;
  Play(Home(0), 90);
  Home(0).saveCount = 6;
  Character& scorer = HomeFootballer(1);
  scorer.reputation = scorer.fansNumber = 0;
  Play(Home(1), 90);
  Home(1).numberOfSnatchGoals = 3;
  Home(1).penaltyGoalsCount = 2;
  CompetitionSystem::SetAddFansNumberAndReputation(clubs(), 0, 0, 1);
  EXPECT_EQ(keeper.reputation, 3);
  EXPECT_EQ(keeper.fansNumber, 60000);
  EXPECT_EQ(scorer.reputation, 60);
  EXPECT_EQ(scorer.fansNumber, 250000);

  // Equal ratings: more goals decide.
  Home(0).competitionGrade = Home(1).competitionGrade = 9.0;
  // He is the only one of his side to play, so he is its best player even without a rating. Each
  // side has its own MVP.
  Play(Away(0), 30);
  CompetitionSystem::SetCompetitionMVP(clubs(), 0, 0, 1);
  EXPECT_TRUE(Home(1).isMVP);
  EXPECT_FALSE(Home(0).isMVP);
  EXPECT_TRUE(Away(0).isMVP);

  // Member 2 has no minutes, which makes him the control: his experience must stay put while the
  // scorer's rises.
  const int before = HomeFootballer(2).mentality.determinacyEXP;
  const int playedBefore = scorer.mentality.determinacyEXP;
  CompetitionSystem::GetIncome(clubs(), 0, 0, 1);
  EXPECT_EQ(HomeFootballer(2).mentality.determinacyEXP, before);
  EXPECT_GT(scorer.mentality.determinacyEXP, playedBefore);
}

// The round's one-pass ratings and effects leave the lines and the
// footballers as the separate steps do, over many drawn matches.
TEST_F(AftermathFixture, OnePassStepsEqualTheSeparateSteps) {
  fc::Random rng;
  const std::vector<Team*> sides = {clubs()[0], clubs()[1]};
  auto footballers = [&] {
    std::vector<std::array<int, 6>> state;
    for (const Team* club : sides)
      for (const Character* f : club->characters)
        state.push_back({f->trustValueOfHeadCoach, f->brawn, f->reputation, f->fansNumber, f->mentality.determinacy,
                         f->mentality.determinacyEXP});
    return state;
  };
  // Must walk clubs and members in the same order as the snapshot above, since `i` alone ties a
  // saved row to its footballer.
  auto restore = [&](const std::vector<std::array<int, 6>>& state) {
    size_t i = 0;
    for (const Team* club : sides)
      for (Character* f : club->characters) {
        const auto& s = state[i++];
        f->trustValueOfHeadCoach = s[0];
        f->brawn = s[1];
        f->reputation = s[2];
        f->fansNumber = s[3];
        f->mentality.determinacy = s[4];
        f->mentality.determinacyEXP = s[5];
      }
  };
  auto grades = [] {
    std::vector<double> g;
    for (const auto* members : {&Match().team1Members, &Match().team2Members})
      for (const Member& m : *members) g.push_back(m.competitionGrade);
    return g;
  };
  for (int round = 0; round < 40; ++round) {
    for (auto* members : {&Match().team1Members, &Match().team2Members})
      for (Member& m : *members) {
        m = Member{};
        if (rng.Next(0, 3) == 0) continue;  // did not play
        Play(m, rng.Next(1, 97));
        m.numberOfSnatchShoot = rng.Next(0, 5);
        // Each draw is bounded by the one before it, shots then shots on target then goals, so the
        // lines stay plausible.
        m.numberOfSnatchShootsOnTarget = rng.Next(0, m.numberOfSnatchShoot + 1);
        m.numberOfSnatchGoals = rng.Next(0, m.numberOfSnatchShootsOnTarget + 1);
        m.shortPassCount = rng.Next(0, 120);
        m.killerPassCount = rng.Next(0, 4);
        m.assistCount = rng.Next(0, 3);
        m.possessionLost = rng.Next(0, 12);
        m.interceptionCount = rng.Next(0, 5);
        m.saveCount = rng.Next(0, 7);
        m.foulCount = rng.Next(0, 4);
        m.yellowCard = rng.Next(0, 3);
        // Two yellows always bring a red, and now and then a straight red comes without them, so
        // both ways of being sent off occur.
        m.redCard = m.yellowCard == 2 || rng.Next(0, 20) == 0;
      }
    // The totals have to match the drawn lines before rating starts, because the compensation step
    // depends on the goals conceded.
    Match().team1Goals = CompetitionSystem::SideGoals(Match().team1Members);
    Match().team2Goals = CompetitionSystem::SideGoals(Match().team2Members);
    for (const Team* club : sides)
      for (Character* f : club->characters) {
        f->brawn = rng.Next(0, 120);
        f->trustValueOfHeadCoach = rng.Next(0, 101);
        // Experience starts a little below the threshold of the current level, so the match's gain
        // carries some footballers over it and leaves others short.
        f->mentality.determinacyEXP = EXPSystem::EXPPhase[f->mentality.determinacy] - rng.Next(0, 400);
      }
    const auto start = footballers();
    const auto lines1 = Match().team1Members;
    const auto lines2 = Match().team2Members;
    // Ratings and their compensation come first, since the trust step works from the finished
    // ratings.
    CompetitionSystem::SetCompetitionGrade(0);
    CompetitionSystem::SetCompetitionGradeCompensation(clubs(), 0, 0, 1);
    CompetitionSystem::SetCompetitionTrustValueOfHeadCoach(clubs(), 0, 0, 1);
    CompetitionSystem::SetSubBrawn(clubs(), 0, 0, 1);
    CompetitionSystem::SetAddFansNumberAndReputation(clubs(), 0, 0, 1);
    CompetitionSystem::GetIncome(clubs(), 0, 0, 1);
    const auto separate = footballers();
    const auto separateGrades = grades();
    // If the steps changed nobody, the comparison below would hold for no reason.
    ASSERT_NE(separate, start);
    restore(start);
    // The lines go back as well as the footballers, because the separate steps have written their
    // ratings into them.
    Match().team1Members = lines1;
    Match().team2Members = lines2;
    CompetitionSystem::RateMatch(clubs(), 0, 0, 1);
    CompetitionSystem::SetMatchEffects(clubs(), 0, 0, 1);
    // Ratings are compared as exact doubles, so the one-pass version may not differ even by a
    // rounding step.
    ASSERT_EQ(grades(), separateGrades) << "round " << round;
    ASSERT_EQ(footballers(), separate) << "round " << round;
  }
}

TEST_F(AftermathFixture, ScorerNewsAndWinningRuns) {
  HotNewsInterface::hotNews.clear();
  Play(Home(3), 90);
  Home(3).numberOfSnatchGoals = 1;
  Home(3).penaltyGoalsCount = 1;  // penalties count towards the two
  Play(Away(4), 90);
  Away(4).freeGoals = 3;
  Team& home = *clubs()[0];
  Team& away = *clubs()[1];
  // The away side wins 3-2, so its run grows from 2 to 3 and makes news, while the home side's run
  // of 4 falls to 0.
  home.winnerCount = 4;
  away.winnerCount = 2;
  CompetitionSystem::GetHotNews(clubs(), 0, 0, 1);
  ASSERT_EQ(HotNewsInterface::hotNews.size(), 3u);  // two scorers, the away club's third win
  int lose = 0, win = 0, streak = 0;
  for (const auto& n : HotNewsInterface::hotNews) {
    lose += n.type == "Goals2Lose";
    win += n.type == "Goals2Win";
    streak += n.type == "WinningStreak3";
    if (n.type == "Goals2Lose") {
      // The club's counter is still 0 here, and the text counts rounds from 1.
      EXPECT_NE(n.context.find("联赛第1轮"), std::string::npos);
      EXPECT_NE(n.context.find("本轮没有获取到积分"), std::string::npos);
      EXPECT_EQ(n.title, home.characters[3]->country + "青训营联赛");
    }
    if (n.type == "Goals2Win") {
      // The winner's own goals come first in his text, though his club played away.
      EXPECT_NE(n.context.find("<color=red>3</color>-<color=red>2</color>"), std::string::npos);
    }
    if (n.type == "WinningStreak3") {
      EXPECT_EQ(n.titlecontext, "<color=red>" + away.teamName + "</color>已经取得了3连胜，如今的他们正气势高昂。");
    }
  }
  // An item has one type at most, so with three items in the list a sum of three means that none
  // is of another type.
  EXPECT_EQ(lose + win + streak, 3);
  EXPECT_EQ(home.winnerCount, 0);
  EXPECT_EQ(away.winnerCount, 3);
  // A brace left in the text would be a placeholder that was never filled in.
  for (const auto& n : HotNewsInterface::hotNews) EXPECT_EQ(n.context.find('{'), std::string::npos);
}
